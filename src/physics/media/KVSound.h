#pragma once

#include <QString>
#include <memory>

namespace platform::sound {
class Sound;
class SoundChannel;
}  // namespace platform::sound

namespace physics::media {

// The sound the resource manager hands out: plays the stored effect and puts every channel it
// starts under the global mute.
class KVSound {
 public:
  KVSound(std::shared_ptr<platform::sound::Sound> sound, QString name = {});

  // Starts a channel (startTime in ms, played max(1, loops) times), registers it and mutes it
  // when sound is off. Null when no channel could be made. Throws AppError when nothing is
  // stored under the name.
  std::shared_ptr<platform::sound::SoundChannel> play(double startTime = 0, int loops = 0);

  // Length of the sound in ms; -1 while it is still decoding or when there is none.
  double length() const;
  const std::shared_ptr<platform::sound::Sound>& sound() const { return sound_; }
  const QString& name() const { return name_; }

 private:
  std::shared_ptr<platform::sound::Sound> sound_;
  QString name_;
};

}  // namespace physics::media
