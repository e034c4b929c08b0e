#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/io/LaterPtr.h"
#include "platform/io/Owner.h"

class QAudioSink;

namespace platform::sound {

class PcmSource;
class Sound;

// One playing instance of a sound. It ends by itself once the sound has played its loops (or at
// once when the start time lies past the end); the end callbacks then run, each only while its
// owner lives. stop() ends it early without them, as the user's stop of a player would.
class SoundChannel : public std::enable_shared_from_this<SoundChannel> {
 public:
  enum class State { Waiting, Playing, Ended };

  class Key {
    friend class Sound;
    Key() = default;
  };
  SoundChannel(Key, std::shared_ptr<Sound> sound, double startTimeMs, int plays);
  ~SoundChannel();
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;

  State state() const { return state_; }
  bool isPlaying() const { return state_ != State::Ended; }
  // True when nothing is heard: no output device, or the device refused this channel.
  bool isSilent() const { return silent_; }

  double volume() const { return volume_; }
  // 0 (silent) to 1 (full); kept on a silent channel too.
  void setVolume(double volume);

  // How long the channel plays in all, from its start offset through every loop.
  double playLengthMs() const;

  void stop();
  void onEnd(io::Owner owner, std::function<void()> fn);

 private:
  friend class Sound;
  friend class SoundEffects;

  void soundDecoded();
  void begin();
  void beginSilent(double lengthMs);
  void finish();
  void abandon();
  void release();

  std::shared_ptr<Sound> sound_;
  double startTimeMs_;
  int plays_;
  State state_ = State::Waiting;
  bool silent_ = false;
  double volume_ = 1.0;
  io::LaterPtr<QAudioSink> sink_;
  io::LaterPtr<PcmSource> source_;
  std::vector<std::pair<io::Owner, std::function<void()>>> endCallbacks_;
};

}  // namespace platform::sound
