/*
 * Wraps a platform channel and reports its start and end as notifications that carry the wrapper
 * itself. create() sends "add" and hooks the channel's end, which leads to soundComplete() and
 * "remove".
 */
#include "physics/media/KVSoundChannel.h"

#include "physics/AppStr.h"
#include "physics/media/SoundConst.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/sound/SoundChannel.h"

namespace physics::media {

using platform::mvc::Facade;
using platform::mvc::Notification;

namespace {

void send(const std::shared_ptr<KVSoundChannel>& channel, const QString& type) {
  Facade::getInstance().sendNotification(
      Notification::withObject(AppStr::DO_SOUND_CHANNEL_COMMAND, channel, type));
}

}  // namespace

KVSoundChannel::KVSoundChannel(Key, std::shared_ptr<platform::sound::SoundChannel> channel)
    : channel_(std::move(channel)) {
  if (channel_) volume_ = channel_->volume();
}

std::shared_ptr<KVSoundChannel> KVSoundChannel::create(
    std::shared_ptr<platform::sound::SoundChannel> channel) {
  auto wrapper = std::make_shared<KVSoundChannel>(Key(), std::move(channel));
  if (wrapper->channel_) {
    const std::weak_ptr<KVSoundChannel> weak = wrapper;
    // The callback holds only a weak pointer, so the channel does not keep its own wrapper alive.
    wrapper->channel_->onEnd(weak, [weak] {
      if (auto self = weak.lock()) self->soundComplete();
    });
  }
  send(wrapper, SoundConst::ADD);
  return wrapper;
}

void KVSoundChannel::dispose() {
  // Set before the channel stops, so soundComplete() sends no "remove" for a disposed wrapper.
  disposed_ = true;
  if (!channel_) return;
  // stop() also drops the end callbacks, so the end is no longer followed.
  const auto channel = std::move(channel_);
  channel_.reset();
  channel->stop();
}

bool KVSoundChannel::mute() const {
  return SoundConst::volume == 0;
}

void KVSoundChannel::setMute(bool value) {
  if (value) {
    // Read only when going from unmuted to muted: a channel at 0.8 stores 0.8, while a second mute
    // would read 0 and lose it.
    if (!muted_ && channel_) volume_ = channel_->volume();
    if (channel_) channel_->setVolume(0);
  } else if (channel_) {
    channel_->setVolume(volume_);
  }
  muted_ = value;
}

void KVSoundChannel::soundComplete() {
  if (disposed_) return;
  send(shared_from_this(), SoundConst::REMOVE);
}

}  // namespace physics::media
