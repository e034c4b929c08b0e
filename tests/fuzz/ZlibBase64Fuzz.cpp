// libFuzzer target: inflating and Base64 decoding of outside data fail cleanly, stay within
// their output bound, and what they accept survives a round trip.
#include <cstddef>
#include <cstdint>

#include "platform/data/Base64.h"
#include "platform/data/Zlib.h"

using namespace platform::data;

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  constexpr qsizetype kCap = 1 << 20;

  const ByteResult inflated = Zlib::uncompress(bytes, kCap);
  check(inflated.ok() == inflated.error.isEmpty());
  if (inflated.ok()) {
    check(inflated.bytes.size() <= kCap);
    const ByteResult packed = Zlib::compress(inflated.bytes);
    check(packed.ok());
    check(Zlib::uncompress(packed.bytes, kCap).bytes == inflated.bytes);
  }

  const ByteResult strict = Base64::decode(bytes);
  if (strict.ok()) {
    check(Base64::encode(strict.bytes) == bytes);  // strict input is canonical
  }
  const ByteResult lenient = Base64::decode(bytes, Base64::Mode::IgnoreWhitespace);
  check(!strict.ok() || (lenient.ok() && lenient.bytes == strict.bytes));
  if (lenient.ok()) {
    check(Base64::decode(Base64::encode(lenient.bytes)).bytes == lenient.bytes);
  }
  return 0;
}
