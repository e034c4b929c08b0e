/*
 * Checks the Zlib wrapper against the zlib library itself, against damaged streams, and against
 * streams that expand enormously. Two helpers supply the data: seeded random bytes, which hardly
 * compress, and a streamed run of zeros, which compresses extremely well. A failed call must
 * report an error, and the corruption cases also require that no partial output is handed back.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "platform/data/Zlib.h"

using platform::data::ByteResult;
using platform::data::Zlib;

namespace {

// The same seed gives the same bytes on each run. The buffer starts uninitialized, which is fine
// because the loop writes each byte, keeping the low eight bits of a 32-bit draw.
QByteArray randomBytes(qsizetype size, unsigned seed) {
  std::mt19937 random(seed);
  QByteArray bytes(size, Qt::Uninitialized);
  for (char& c : bytes) c = char(random());
  return bytes;
}

// A valid zlib stream of `size` zero bytes, made without holding them all.
QByteArray compressedZeros(qsizetype size) {
  // Zeroing the struct selects zlib's default allocators and leaves avail_in at 0, so the loop
  // below feeds on its first pass.
  z_stream stream{};
  EXPECT_EQ(deflateInit(&stream, 9), Z_OK);
  const QByteArray zeros(1 << 20, '\0');
  QByteArray out;
  char buffer[1 << 16];
  qsizetype left = size;
  int code = Z_OK;
  while (code != Z_STREAM_END) {
    // Refills only once the previous chunk is used up, since replacing next_in earlier would lose
    // input. The same 1 MiB block serves for each chunk, so 256 MiB takes 256 refills.
    if (stream.avail_in == 0 && left > 0) {
      const qsizetype feed = std::min<qsizetype>(left, zeros.size());
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
      stream.avail_in = uInt(feed);
      left -= feed;
    }
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    // Z_FINISH may be given only when no input remains to be fed, and is then repeated until zlib
    // reports the end of the stream, because the tail may not fit in one buffer.
    code = deflate(&stream, left > 0 || stream.avail_in > 0 ? Z_NO_FLUSH : Z_FINISH);
    // avail_out is the space left over, so the difference is what this call produced.
    out.append(buffer, qsizetype(sizeof buffer) - stream.avail_out);
  }
  deflateEnd(&stream);
  return out;
}

TEST(Zlib, RoundTripsAsPlainZlibStreams) {
  const QByteArray inputs[] = {QByteArray(), QByteArray("<root><menu name=\"基础\"/></root>"),
                               randomBytes(300000, 1), QByteArray(500000, 'a')};
  for (const QByteArray& input : inputs) {
    SCOPED_TRACE(input.size());
    const ByteResult packed = Zlib::compress(input);
    ASSERT_TRUE(packed.ok());
    // RFC 1950 header: deflate with a 32K window, check bits valid.
    ASSERT_GE(packed.bytes.size(), 6);
    EXPECT_EQ(uchar(packed.bytes[0]), 0x78);
    // The two header bytes, read as a big-endian number, must be a multiple of 31; 78 9c, for
    // example, is 30876, or 31 * 996.
    EXPECT_EQ((uchar(packed.bytes[0]) * 256 + uchar(packed.bytes[1])) % 31, 0);

    const ByteResult unpacked = Zlib::uncompress(packed.bytes);
    ASSERT_TRUE(unpacked.ok()) << unpacked.error.toStdString();
    EXPECT_EQ(unpacked.bytes, input);

    // zlib's own one-shot calls agree in both directions.
    uLongf size = uLongf(input.size());
    // The extra byte gives an empty input a real buffer, while size still tells zlib the exact
    // input length.
    QByteArray viaZlib(input.size() + 1, '\0');
    EXPECT_EQ(::uncompress(reinterpret_cast<Bytef*>(viaZlib.data()), &size,
                           reinterpret_cast<const Bytef*>(packed.bytes.constData()),
                           uLong(packed.bytes.size())),
              Z_OK);
    EXPECT_EQ(viaZlib.left(qsizetype(size)), input);
    // Starts as the worst-case size and is overwritten by compress2 with the real one, hence the
    // left() below.
    uLongf bound = compressBound(uLong(input.size()));
    QByteArray fromZlib(qsizetype(bound), '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(fromZlib.data()), &bound,
                        reinterpret_cast<const Bytef*>(input.constData()), uLong(input.size()), 6),
              Z_OK);
    EXPECT_EQ(Zlib::uncompress(fromZlib.left(qsizetype(bound))).bytes, input);
  }
}

TEST(Zlib, QtsLengthPrefixedFormIsNotAZlibStream) {
  const QByteArray input("toolbox document");
  const QByteArray qt = qCompress(input);
  // qCompress puts a four-byte big-endian length first, here 00 00 00 10 for 16 characters, and a
  // first byte of 0 does not name the deflate method.
  EXPECT_FALSE(Zlib::uncompress(qt).ok());
  EXPECT_EQ(Zlib::uncompress(qt.mid(4)).bytes, input);  // what follows the prefix is one
}

TEST(Zlib, CorruptOrIncompleteInputFails) {
  const QByteArray good = Zlib::compress(randomBytes(5000, 2)).bytes;
  QByteArray flipped = good;
  flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x55);
  QByteArray badChecksum = good;
  // The stream ends with its Adler-32 checksum, so this leaves the compressed data intact and only
  // the final comparison can fail.
  badChecksum[good.size() - 1] = char(badChecksum[good.size() - 1] ^ 1);

  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"empty", QByteArray()},
      {"not a zlib header", QByteArray("hello world")},
      {"random bytes", randomBytes(1000, 3)},
      {"flipped byte", flipped},
      {"bad checksum", badChecksum},
      {"bytes after the stream", good + QByteArray("xx")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ByteResult result = Zlib::uncompress(c.bytes);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.bytes.isEmpty());
  }
  // Cuts at every seventh length, starting from an empty stream and always short of the full one.
  for (qsizetype length = 0; length < good.size(); length += 7) {
    SCOPED_TRACE(length);
    EXPECT_FALSE(Zlib::uncompress(good.left(length)).ok());
  }
}

TEST(Zlib, OutputIsCappedAgainstBombs) {
  const QByteArray bomb = compressedZeros(qsizetype(256) << 20);  // 256 MiB of zeros
  // Confirms that the input is small, so the refusal below comes from the output size.
  ASSERT_LT(bomb.size(), 1 << 20);
  const ByteResult capped = Zlib::uncompress(bomb, 1 << 20);
  EXPECT_FALSE(capped.ok());
  EXPECT_TRUE(capped.error.contains("exceeds"));
  EXPECT_FALSE(Zlib::uncompress(bomb).ok());  // the default cap is well below it too

  const QByteArray packed = Zlib::compress(randomBytes(1000, 4)).bytes;
  // The cap is inclusive: 1000 bytes fit a cap of 1000, and 999 is one too few.
  EXPECT_TRUE(Zlib::uncompress(packed, 1000).ok());
  EXPECT_FALSE(Zlib::uncompress(packed, 999).ok());
}

}  // namespace
