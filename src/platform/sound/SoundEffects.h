#pragma once

#include <QAudioFormat>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace platform::sound {

class SoundChannel;

// The sound output of the application: which device plays (or none), the channels now playing,
// and the timer source that silent channels and decode watchdogs use. Where there is no audio
// device (CI, a headless box) or the setting "sound/silent" is true, every channel is silent:
// it plays nothing and ends after the sound's length, as a played one would.
class SoundEffects {
 public:
  static constexpr const char* kSilentKey = "sound/silent";
  static constexpr int kDefaultDecodeTimeoutMs = 5000;

  // Runs fn after delayMs on the main thread. Tests install one they advance by hand.
  using Scheduler = std::function<void(int delayMs, std::function<void()> fn)>;

  static SoundEffects& instance();
  // Picks a media back end that can decode compressed effects on this system. Call it before the
  // first use of multimedia (early in main); later calls do nothing.
  static void prepareBackend();

  class Key {
    friend class SoundEffects;
    Key() = default;
  };
  explicit SoundEffects(Key);
  ~SoundEffects();
  SoundEffects(const SoundEffects&) = delete;
  SoundEffects& operator=(const SoundEffects&) = delete;

  bool hasOutputDevice() const;
  void setForceSilent(bool silent) { forceSilent_ = silent; }

  void setScheduler(Scheduler scheduler) { scheduler_ = std::move(scheduler); }
  void resetScheduler();
  void schedule(int delayMs, std::function<void()> fn);

  int decodeTimeoutMs() const { return decodeTimeoutMs_; }
  void setDecodeTimeoutMs(int ms) { decodeTimeoutMs_ = ms; }
  // The PCM layout effects are decoded to: the output device's, or a fixed one without device.
  QAudioFormat decodeFormat() const;

  // Ends every playing channel; their end callbacks run, so registries of channels stay right.
  void stopAll();
  int activeChannelCount() const { return int(active_.size()); }

  // Channels keep themselves here while they play, so a caller may drop the one play() gave.
  void addActive(std::shared_ptr<SoundChannel> channel);
  void removeActive(const SoundChannel* channel);

 private:
  static void destroyInstance();

  std::unique_ptr<QObject> timerContext_;
  Scheduler scheduler_;
  bool forceSilent_ = false;
  int decodeTimeoutMs_ = kDefaultDecodeTimeoutMs;
  std::vector<std::shared_ptr<SoundChannel>> active_;
};

}  // namespace platform::sound
