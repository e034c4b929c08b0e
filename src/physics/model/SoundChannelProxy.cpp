/*
 * Registers each sound channel at most once, compared by pointer, and passes the mute state on to
 * the registered ones.
 */
#include "physics/model/SoundChannelProxy.h"

#include <algorithm>

#include "physics/media/KVSoundChannel.h"

namespace physics::model {

SoundChannelProxy::SoundChannelProxy() : Proxy(NAME) {}

void SoundChannelProxy::addSoundChannel(const std::shared_ptr<media::KVSoundChannel>& channel) {
  if (!channel || hasSoundChannel(channel)) return;
  channels_.push_back(channel);
}

void SoundChannelProxy::removeSoundChannel(const std::shared_ptr<media::KVSoundChannel>& channel) {
  const auto it = std::find(channels_.begin(), channels_.end(), channel);
  if (it == channels_.end()) return;
  // This copy keeps the channel alive through erase and dispose, even when the argument refers to
  // the list element itself.
  const std::shared_ptr<media::KVSoundChannel> removed = *it;
  channels_.erase(it);
  removed->dispose();
}

bool SoundChannelProxy::hasSoundChannel(
    const std::shared_ptr<media::KVSoundChannel>& channel) const {
  return std::find(channels_.begin(), channels_.end(), channel) != channels_.end();
}

void SoundChannelProxy::setMute(bool value) {
  // Looping over a copy keeps the iteration valid if a setMute call changes the list.
  const auto channels = channels_;
  for (const auto& channel : channels) channel->setMute(value);
  mute_ = value;
}

}  // namespace physics::model
