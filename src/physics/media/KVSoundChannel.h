#pragma once

#include <memory>

namespace platform::sound {
class SoundChannel;
}

namespace physics::media {

// One playing effect under the global mute. Made by KVSound::play: it announces itself with
// "doSoundChanelCommand" / "add" and, when its sound has ended, with "remove".
class KVSoundChannel : public std::enable_shared_from_this<KVSoundChannel> {
 public:
  // Records the channel's volume, follows its end and sends "add".
  static std::shared_ptr<KVSoundChannel> create(
      std::shared_ptr<platform::sound::SoundChannel> channel);

  class Key {
    friend class KVSoundChannel;
    Key() = default;
  };
  KVSoundChannel(Key, std::shared_ptr<platform::sound::SoundChannel> channel);
  KVSoundChannel(const KVSoundChannel&) = delete;
  KVSoundChannel& operator=(const KVSoundChannel&) = delete;

  // Stops the channel, stops following its end and lets it go.
  void dispose();

  // True while the global effects volume is 0.
  bool mute() const;
  // true: remembers the channel's volume and silences it; false: gives it that volume back.
  // Muting a muted channel keeps the volume remembered before, so unmuting restores it.
  void setMute(bool value);

  // Null once disposed.
  const std::shared_ptr<platform::sound::SoundChannel>& channel() const { return channel_; }
  // The volume given back on unmute.
  double volume() const { return volume_; }

 private:
  void soundComplete();

  std::shared_ptr<platform::sound::SoundChannel> channel_;
  double volume_ = 1.0;
  bool muted_ = false;
  bool disposed_ = false;
};

}  // namespace physics::media
