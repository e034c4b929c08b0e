#pragma once

#include <QByteArray>
#include <QIODevice>

namespace platform::sound {

// Feeds an audio sink from decoded PCM: the bytes from a start offset to the end, played a given
// number of times. The PCM is shared with the sound, not copied.
class PcmSource : public QIODevice {
 public:
  PcmSource(QByteArray pcm, qint64 startByte, int plays);

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;
  bool atEnd() const override { return remaining() == 0; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  qint64 remaining() const;

  QByteArray pcm_;
  qint64 start_;
  qint64 position_;
  int playsLeft_;
};

}  // namespace platform::sound
