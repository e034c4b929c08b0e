/*
 * Compresses and inflates whole byte arrays through zlib's streaming interface. Both directions
 * feed the input in slices, collect the output through a fixed stack buffer and append it to the
 * result. Once initialised, the stream is ended on every way out, and failures come back as a
 * ByteResult with a message.
 */
#include "platform/data/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace platform::data {

namespace {

constexpr qsizetype kChunk = 64 * 1024;
// avail_in is a uInt, so longer input must be handed over in pieces of at most this size.
constexpr qsizetype kMaxFeed = std::numeric_limits<uInt>::max();

// zlib leaves msg null for some errors; the bare code is reported then.
QString zlibMessage(const z_stream& stream, int code) {
  if (stream.msg) {
    return QString::fromLatin1(stream.msg);
  }
  return QStringLiteral("zlib error %1").arg(code);
}

}  // namespace

ByteResult Zlib::compress(const QByteArray& data, int level) {
  if (level < -1 || level > 9) {
    return ByteResult::failure(QStringLiteral("compression level %1 out of range").arg(level));
  }
  z_stream stream{};
  int code = deflateInit(&stream, level);
  if (code != Z_OK) {
    return ByteResult::failure(zlibMessage(stream, code));
  }
  QByteArray out;
  const auto* in = reinterpret_cast<const Bytef*>(data.constData());
  qsizetype left = data.size();
  char buffer[kChunk];
  do {
    // The next slice is given only when the last one is used up, since next_in and avail_in track
    // what zlib has still to read.
    if (stream.avail_in == 0 && left > 0) {
      const qsizetype feed = std::min(left, kMaxFeed);
      stream.next_in = const_cast<Bytef*>(in);
      stream.avail_in = uInt(feed);
      in += feed;
      left -= feed;
    }
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = uInt(kChunk);
    // Z_FINISH starts with the last slice. As left then stays 0, each later call repeats it, as
    // zlib requires until Z_STREAM_END. Empty input finishes at once and still gives a valid
    // stream.
    code = deflate(&stream, left > 0 ? Z_NO_FLUSH : Z_FINISH);
    if (code == Z_STREAM_ERROR) {
      deflateEnd(&stream);
      return ByteResult::failure(zlibMessage(stream, code));
    }
    out.append(buffer, kChunk - qsizetype(stream.avail_out));
  } while (code != Z_STREAM_END);
  deflateEnd(&stream);
  return ByteResult::success(std::move(out));
}

ByteResult Zlib::uncompress(const QByteArray& data, qsizetype maxOutput) {
  z_stream stream{};
  int code = inflateInit(&stream);
  if (code != Z_OK) {
    return ByteResult::failure(zlibMessage(stream, code));
  }
  QByteArray out;
  const auto* in = reinterpret_cast<const Bytef*>(data.constData());
  qsizetype left = data.size();
  char buffer[kChunk];
  QString error;
  for (;;) {
    if (stream.avail_in == 0 && left > 0) {
      const qsizetype feed = std::min(left, kMaxFeed);
      stream.next_in = const_cast<Bytef*>(in);
      stream.avail_in = uInt(feed);
      in += feed;
      left -= feed;
    }
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = uInt(kChunk);
    code = inflate(&stream, Z_NO_FLUSH);
    const qsizetype produced = kChunk - qsizetype(stream.avail_out);
    // Checked before appending, so the result never grows past the limit; output of exactly
    // maxOutput bytes is accepted. Subtracting from the limit also avoids overflowing a sum.
    if (produced > maxOutput - out.size()) {
      error = QStringLiteral("uncompressed data exceeds %1 bytes").arg(maxOutput);
      break;
    }
    out.append(buffer, produced);
    if (code == Z_STREAM_END) {
      // Bytes may remain both in the current slice and in the part not yet fed, so the message
      // adds the two.
      if (stream.avail_in > 0 || left > 0) {
        error = QStringLiteral("%1 bytes after the compressed stream")
                    .arg(qsizetype(stream.avail_in) + left);
      }
      break;
    }
    // Z_BUF_ERROR means no progress was possible. With a fresh output buffer and no input left,
    // the stream ended too early; empty input ends up here as well.
    if (code == Z_BUF_ERROR && stream.avail_in == 0 && left == 0) {
      error = QStringLiteral("compressed data is truncated");
      break;
    }
    if (code != Z_OK && code != Z_BUF_ERROR) {
      error = code == Z_NEED_DICT
                  ? QStringLiteral("compressed data needs a preset dictionary")
                  : QStringLiteral("corrupt compressed data: %1").arg(zlibMessage(stream, code));
      break;
    }
  }
  inflateEnd(&stream);
  if (!error.isEmpty()) {
    return ByteResult::failure(error);
  }
  return ByteResult::success(std::move(out));
}

}  // namespace platform::data
