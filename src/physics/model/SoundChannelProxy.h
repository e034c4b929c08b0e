#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/mvc/Proxy.h"

namespace physics::media {
class KVSoundChannel;
}

namespace physics::model {

// The playing effects and the global mute. Only DoSoundChannelCommand changes the registry, so a
// mute sweep and the end of a sound never overlap.
class SoundChannelProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("soundChannelProxy");

  SoundChannelProxy();

  // A channel already registered is not added twice.
  void addSoundChannel(const std::shared_ptr<media::KVSoundChannel>& channel);
  // Disposes and forgets a registered channel; one that is not registered is left alone.
  void removeSoundChannel(const std::shared_ptr<media::KVSoundChannel>& channel);
  bool hasSoundChannel(const std::shared_ptr<media::KVSoundChannel>& channel) const;
  std::size_t soundChannelCount() const { return channels_.size(); }

  bool mute() const { return mute_; }
  // Mutes or restores every registered channel, then keeps the state.
  void setMute(bool value);

 private:
  std::vector<std::shared_ptr<media::KVSoundChannel>> channels_;
  bool mute_ = false;
};

}  // namespace physics::model
