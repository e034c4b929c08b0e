/*
 * Converts bytes to padded Base64 text and back, working on 24-bit groups of three bytes or four
 * 6-bit symbols. Decoding makes one pass over the text and then settles the unfinished last group;
 * its errors give a reason, with the position in the text where a single character is to blame.
 */
#include "platform/data/Base64.h"

namespace platform::data {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the symbol's 6-bit value, or -1 outside the alphabet. '=' also gives -1, so decode has to
// deal with padding before it calls this.
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

QByteArray Base64::encode(QByteArrayView data) {
  QByteArray out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((data.size() + 2) / 3 * 4);
  const auto* bytes = reinterpret_cast<const uchar*>(data.data());
  qsizetype i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const quint32 group = (quint32(bytes[i]) << 16) | (quint32(bytes[i + 1]) << 8) | bytes[i + 2];
    out.append(kAlphabet[(group >> 18) & 63]);
    out.append(kAlphabet[(group >> 12) & 63]);
    out.append(kAlphabet[(group >> 6) & 63]);
    out.append(kAlphabet[group & 63]);
  }
  const qsizetype rest = data.size() - i;
  if (rest > 0) {
    // One or two bytes are left, and the missing low bits stay zero. The single byte 0x41 splits
    // into the sextets 16 and 16, giving "QQ==".
    quint32 group = quint32(bytes[i]) << 16;
    if (rest == 2) {
      group |= quint32(bytes[i + 1]) << 8;
    }
    out.append(kAlphabet[(group >> 18) & 63]);
    out.append(kAlphabet[(group >> 12) & 63]);
    out.append(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
    out.append('=');
  }
  return out;
}

ByteResult Base64::decode(QByteArrayView text, Mode mode) {
  const bool strict = mode == Mode::Strict;
  QByteArray out;
  out.reserve(text.size() / 4 * 3 + 3);
  quint32 group = 0;
  int filled = 0;   // sextets in the group being read
  int padding = 0;  // '=' seen
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!strict && isWhitespace(c)) {
      continue;
    }
    // With two symbols in the group up to two '=' fit, with three only one. Right after a complete
    // group filled is 0 again, so a '=' there is refused.
    if (c == '=') {
      // Padding may only close the last group, after at least two symbols of it.
      if (filled < 2 || padding + filled >= 4) {
        return ByteResult::failure(QStringLiteral("misplaced padding at %1").arg(i));
      }
      ++padding;
      continue;
    }
    if (padding > 0) {
      return ByteResult::failure(QStringLiteral("data after padding at %1").arg(i));
    }
    const int value = sextet(c);
    if (value < 0) {
      return ByteResult::failure(QStringLiteral("invalid character at %1").arg(i));
    }
    group = (group << 6) | quint32(value);
    if (++filled == 4) {
      out.append(char(group >> 16));
      out.append(char(group >> 8));
      out.append(char(group));
      group = 0;
      filled = 0;
    }
  }
  if (filled == 0 && padding == 0) {
    return ByteResult::success(std::move(out));
  }
  // A lone symbol carries 6 bits, too few for a byte, so this fails in both modes.
  if (filled == 1) {
    return ByteResult::failure(QStringLiteral("truncated data"));
  }
  // Without strict, padding may be left out altogether but not in part: "QQ" is accepted and "QQ="
  // is not.
  if (filled + padding != 4 && (strict || padding > 0)) {
    return ByteResult::failure(QStringLiteral("missing padding"));
  }
  // 2 symbols carry one byte, 3 carry two; the bits beyond them must be zero when strict.
  const int unusedBits = filled == 2 ? 4 : 2;
  if (strict && (group & ((1u << unusedBits) - 1)) != 0) {
    return ByteResult::failure(QStringLiteral("non-zero bits after the last byte"));
  }
  // For "QQ==" the group is 16 * 64 + 16 = 1040; dropping the 4 unused bits leaves 65, the byte
  // 'A'.
  group >>= unusedBits;
  if (filled == 2) {
    out.append(char(group));
  } else {
    out.append(char(group >> 8));
    out.append(char(group));
  }
  return ByteResult::success(std::move(out));
}

}  // namespace platform::data
