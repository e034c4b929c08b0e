/*
 * Serves PCM bytes from a start offset to the end, repeated until the plays run out. A start at or
 * past the end leaves no plays, so reading never loops over an empty stretch.
 */
#include "platform/sound/PcmSource.h"

#include <algorithm>
#include <cstring>

namespace platform::sound {

PcmSource::PcmSource(QByteArray pcm, qint64 startByte, int plays)
    : pcm_(std::move(pcm)),
      start_(std::clamp<qint64>(startByte, 0, pcm_.size())),
      position_(start_),
      playsLeft_(start_ < pcm_.size() ? std::max(1, plays) : 0) {}

qint64 PcmSource::remaining() const {
  if (playsLeft_ <= 0) return 0;
  // The rest of this pass plus the full passes after it: 100 bytes, start 20, position 50 and 2
  // plays left give 50 + 80 = 130.
  return (pcm_.size() - position_) + qint64(playsLeft_ - 1) * (pcm_.size() - start_);
}

qint64 PcmSource::bytesAvailable() const {
  return remaining() + QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char* data, qint64 maxSize) {
  qint64 written = 0;
  while (written < maxSize && playsLeft_ > 0) {
    const qint64 chunk = std::min(maxSize - written, qint64(pcm_.size()) - position_);
    std::memcpy(data + written, pcm_.constData() + position_, size_t(chunk));
    written += chunk;
    position_ += chunk;
    if (position_ >= pcm_.size()) {
      --playsLeft_;
      position_ = start_;
    }
  }
  return written;
}

}  // namespace platform::sound
