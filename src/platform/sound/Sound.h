#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/io/LaterPtr.h"
#include "platform/io/Owner.h"

class QAudioBuffer;
class QAudioDecoder;

namespace platform::sound {

class SoundChannel;

// One sound effect, decoded once from its file into PCM in the background. It can be played any
// number of times at once; each play gives its own channel.
class Sound : public std::enable_shared_from_this<Sound> {
 public:
  enum class State { Decoding, Ready, Failed };

  struct LoadResult {
    std::shared_ptr<Sound> sound;
    QString error;
  };

  // Decoded effects longer than this are refused (an effect lasts a second or two).
  static constexpr qint64 kMaxPcmBytes = qint64(64) * 1024 * 1024;
  static constexpr qint64 kMaxFileBytes = qint64(16) * 1024 * 1024;

  // Fails at once for a missing, empty, oversized or unreadable file and for one that is not
  // audio (mp3, WAV, Ogg or FLAC by its first bytes); otherwise decoding starts and the sound is
  // returned in state Decoding.
  static LoadResult load(const QString& path);

  class Key {
    friend class Sound;
    Key() = default;
  };
  Sound(Key, QString path);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  State state() const { return state_; }
  const QString& error() const { return error_; }
  const QString& path() const { return path_; }
  // Length in milliseconds once decoded; -1 before.
  double durationMs() const { return durationMs_; }
  const QAudioFormat& format() const { return format_; }
  const QByteArray& pcm() const { return pcm_; }

  // Starts a channel at startTimeMs into the sound, played max(1, loops) times. A sound still
  // decoding gives a channel that starts once it is decoded. A failed sound gives none.
  std::shared_ptr<SoundChannel> play(double startTimeMs = 0, int loops = 0);

  // Runs fn(ok) once decoding has ended (later, never inside this call), while owner lives.
  void whenDecoded(io::Owner owner, std::function<void(bool ok)> fn);

 private:
  void startDecoding();
  void takeBuffer(const QAudioBuffer& buffer);
  void finishDecoding(bool ok, const QString& error);

  QString path_;
  State state_ = State::Decoding;
  QString error_;
  QAudioFormat format_;
  QByteArray pcm_;
  double durationMs_ = -1;
  io::LaterPtr<QAudioDecoder> decoder_;
  std::vector<std::weak_ptr<SoundChannel>> waitingChannels_;
  std::vector<std::pair<io::Owner, std::function<void(bool)>>> waiters_;
};

}  // namespace platform::sound
