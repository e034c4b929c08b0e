/*
 * Plays a stored sound and wraps each started channel so that the global mute applies to it, while
 * the caller gets the plain channel.
 */
#include "physics/media/KVSound.h"

#include "physics/AppError.h"
#include "physics/media/KVSoundChannel.h"
#include "physics/media/SoundConst.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace physics::media {

KVSound::KVSound(std::shared_ptr<platform::sound::Sound> sound, QString name)
    : sound_(std::move(sound)), name_(std::move(name)) {}

std::shared_ptr<platform::sound::SoundChannel> KVSound::play(double startTime, int loops) {
  if (!sound_) throw AppError(QStringLiteral("no sound stored as \"%1\"").arg(name_));
  std::shared_ptr<platform::sound::SoundChannel> channel = sound_->play(startTime, loops);
  if (!channel) return nullptr;
  const std::shared_ptr<KVSoundChannel> wrapper = KVSoundChannel::create(channel);
  // Comes after create(), which has recorded the channel's volume; muting first would make 0 the
  // volume to restore.
  wrapper->setMute(SoundConst::volume == 0);
  return channel;
}

double KVSound::length() const {
  return sound_ ? sound_->durationMs() : -1.0;
}

}  // namespace physics::media
