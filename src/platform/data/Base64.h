#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "platform/data/ByteResult.h"

namespace platform::data {

// Base64 with the standard alphabet (RFC 4648, section 4), always padded on output.
class Base64 {
 public:
  enum class Mode {
    Strict,            // alphabet only, length a multiple of 4, padding exact, unused bits zero
    IgnoreWhitespace,  // also skips spaces, tabs and line breaks, and accepts missing padding
  };

  static QByteArray encode(QByteArrayView data);
  static ByteResult decode(QByteArrayView text, Mode mode = Mode::Strict);
};

}  // namespace platform::data
