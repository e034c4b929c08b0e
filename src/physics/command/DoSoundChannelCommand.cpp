/*
 * Routes a sound request by the notification's type to the proxy that keeps the playing channels;
 * other types are ignored. Without a proxy, adding and removing do nothing.
 */
#include "physics/command/DoSoundChannelCommand.h"

#include "physics/media/KVSoundChannel.h"
#include "physics/media/SoundConst.h"
#include "physics/model/SoundChannelProxy.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

using media::KVSoundChannel;
using media::SoundConst;
using model::SoundChannelProxy;

void DoSoundChannelCommand::execute(const platform::mvc::Notification& note) {
  const auto proxy = facade().retrieveProxyAs<SoundChannelProxy>(SoundChannelProxy::NAME);
  const QString& type = note.type();
  if (type == SoundConst::ADD) {
    if (proxy) proxy->addSoundChannel(note.objectAs<KVSoundChannel>());
  } else if (type == SoundConst::REMOVE) {
    if (proxy) proxy->removeSoundChannel(note.objectAs<KVSoundChannel>());
  } else if (type == SoundConst::SET_MUTE) {
    const bool muted = note.body().toBool();
    // The shared volume is set even when no proxy is registered, while the proxy is told
    // separately about its channels. Body 1 gives volume 0, body 0 gives volume 1.
    SoundConst::volume = muted ? 0 : 1;
    if (proxy) proxy->setMute(muted);
  }
}

}  // namespace physics::command
