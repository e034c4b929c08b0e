#pragma once

#include <QByteArray>

#include "platform/data/ByteResult.h"

namespace platform::data {

// zlib streams (RFC 1950: header, deflate data, Adler-32), the form other runtimes' compress()
// gives. Not Qt's qCompress form, which puts a 4-byte length in front.
class Zlib {
 public:
  static constexpr qsizetype kDefaultMaxOutput = 64 * 1024 * 1024;

  // level: 0 (store) to 9, or -1 for zlib's default.
  static ByteResult compress(const QByteArray& data, int level = -1);

  // Inflates one whole stream. Fails on corrupt or truncated data, on bytes after the stream,
  // and as soon as the output would pass maxOutput (so a small hostile input cannot make a
  // huge buffer).
  static ByteResult uncompress(const QByteArray& data, qsizetype maxOutput = kDefaultMaxOutput);
};

}  // namespace platform::data
