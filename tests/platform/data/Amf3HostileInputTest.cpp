/*
 * Feeds the AMF3 reader damaged, contradictory and oversized streams and checks that each outcome
 * is orderly: a value, or an error with no value. Streams come from hand-written hex, from the
 * writer, or from a random generator, and most go through readWith, which picks between shared
 * containers and plain copies. The later tests also compare the number of live containers before
 * and after a read, because objects and arrays that refer to each other in a cycle stay alive
 * until clearGraph breaks it. Results therefore have to be cleared and go out of scope before the
 * count is taken again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/AmfValue.h"

using namespace platform::data;

namespace {

QByteArray hex(const char* digits) {
  return QByteArray::fromHex(digits);
}

// The one alias known to these tests: "T" with the single sealed member "x". The hex cases depend
// on this, since 0354 and 0378 spell those two names; any other alias, such as 0355 ("U"), counts
// as unregistered.
ClassAliasRegistry registry() {
  ClassAliasRegistry aliases;
  aliases.registerClassAlias("T", {{"x"}, {}});
  return aliases;
}

// Builds a new reader for each call, so no reference table or option carries over from one stream
// to the next.
Amf3Reader::Result readWith(const QByteArray& bytes, bool sharedContainers) {
  Amf3Reader::Options options;
  options.sharedContainers = sharedContainers;
  return Amf3Reader(registry(), options).read(bytes);
}

// `levels` arrays, each holding the next, around a null.
QByteArray nestedArrays(int levels) {
  // 09 is the array marker, 03 is an inline count of 1 (1 << 1 | 1), and 01 is the empty key that
  // ends the named part. The last 01 stands where a value is expected, so there it means null. Two
  // levels give 09 03 01 09 03 01 01.
  return QByteArray("\x09\x03\x01").repeated(levels) + QByteArray("\x01");
}

// Nested arrays, each holding the next inline and then a reference to it: copied out as plain
// records they hold 2^levels leaves. The outermost array is table entry 0, the innermost
// (holding just 1) entry `levels`.
QByteArray doublingReferences(int levels) {
  QByteArray bytes =
      hex("090301"
          "0401");
  // Works from the inside out. Each pass wraps the bytes so far in an array of two items (05 is 2
  // << 1 | 1): the nested array, then a reference to it. The array at nesting depth d gets table
  // entry d, so its child is entry d + 1.
  for (int depth = levels - 1; depth >= 0; --depth) {
    const int target = depth + 1;  // complete by the time the reference is read
    QByteArray ref("\x09");
    if (target < 64) {
      // The low bit is 0 for a reference, so entry 5 is written as 0a. One byte carries seven
      // bits, which is enough up to entry 63 (7e).
      ref.append(char(target << 1));
    } else {
      // From entry 64 the number needs two bytes, high seven bits first with the continuation bit
      // set. Entry 64 is 128 after the shift and becomes 81 00.
      ref.append(char(0x80 | (target >> 6)));
      ref.append(char((target << 1) & 0x7F));
    }
    bytes = QByteArray("\x09\x05\x01") + bytes + ref;
  }
  return bytes;
}

TEST(Amf3HostileInput, EveryTruncationOfAValidStreamFails) {
  // The same object is reached three times and one text appears twice, so any back references the
  // writer emits are cut as well as the inline values.
  const AmfObjectPtr inner = AmfObject::create("T", {{"x", QString("电压")}});
  const AmfArrayPtr named =
      AmfArray::create({1.5, QByteArray("abc")}, {{"k", AmfValue::of(inner)}});
  const QVariantMap record{{"inner", AmfValue::of(inner)},
                           {"again", AmfValue::of(inner)},
                           {"named", AmfValue::of(named)},
                           {"date", QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC)},
                           {"list", QVariantList{true, false, AmfValue::null(), -5, 300000}},
                           {"text", QString("同一段文字")},
                           {"text2", QString("同一段文字")}};
  const ByteResult written = Amf3Writer(registry()).write(record);
  ASSERT_TRUE(written.ok());
  const QByteArray& bytes = written.bytes;
  for (bool sharedMode : {false, true}) {
    // The whole stream must read first; otherwise the failures below would prove nothing about
    // truncation.
    ASSERT_TRUE(readWith(bytes, sharedMode).ok());
    // Stops one byte short of the full size and starts at 0, so the empty stream is included.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
      SCOPED_TRACE(length);
      const Amf3Reader::Result result = readWith(bytes.left(length), sharedMode);
      EXPECT_FALSE(result.ok());
      EXPECT_FALSE(result.value.isValid());
      // The offset has to point into the shortened data; being equal to length means the reader
      // stopped at its end.
      EXPECT_GE(result.errorOffset, 0);
      EXPECT_LE(result.errorOffset, length);
    }
  }
}

TEST(Amf3HostileInput, MalformedStreamsFailCleanly) {
  struct Case {
    const char* name;
    QByteArray bytes;
    // Matched as a substring of the error, so rewording a reader message can break a case even
    // though the stream is still refused.
    const char* errorPart;
  };
  // The lengths are U29 numbers whose low bit marks inline data. bfffffff decodes to 0x0fffffff,
  // so the string case claims 134217727 bytes with a single byte left. The double vector claims 64
  // items (8101 is 129, and 129 >> 1 is 64), or 512 bytes, but supplies 8. In the case of another
  // type, the array is entry 0 and the date entry 1, so 0902 asks for an array and finds a date.
  const Case cases[] = {
      {"empty input", QByteArray(), "truncated"},
      {"truncated integer", hex("04ffff"), "truncated"},
      {"truncated double", hex("053ff8"), "truncated"},
      {"string longer than the data", hex("06bfffffff61"), "exceeds"},
      {"xml longer than the data", hex("0bbfffffff"), "exceeds"},
      {"byte array longer than the data", hex("0cbfffffff00"), "exceeds"},
      {"array count beyond the data", hex("09bfffffff01"), "exceeds"},
      {"sealed member count beyond the data", hex("0abffffff301"), "exceeds"},
      {"int vector beyond the data", hex("0dbfffffff00"), "exceeds"},
      {"double vector beyond the data",
       hex("0f8101"
           "00"
           "0102030405060708"),
       "exceeds"},
      {"object vector beyond the data", hex("10bfffffff0001"), "exceeds"},
      {"string reference out of range", hex("0602"), "string reference"},
      {"array reference out of range", hex("0902"), "object reference"},
      {"object reference into an empty table", hex("0a00"), "object reference"},
      {"traits reference out of range", hex("0a05"), "traits reference"},
      {"reference to a value of another type",
       hex("090501"
           "08010000000000000000"
           "0902"),
       "another type"},
      {"cycle through a plain array",
       hex("090301"
           "0900"),
       "cycle"},
      {"cycle through a plain object",
       hex("0a0b01"
           "0373"
           "0a00"
           "01"),
       "cycle"},
      {"unknown marker", hex("12"), "unknown type marker"},
      {"marker 0xff", hex("ff"), "unknown type marker"},
      {"dictionary", hex("110100"), "dictionaries"},
      {"externalizable object",
       hex("0a07"
           "0341"),
       "externalizable"},
      {"unregistered alias",
       hex("0a13"
           "0355"
           "0378"
           "0401"),
       "unknown class alias"},
      {"bytes after the value", hex("0101"), "after the value"},
      {"nesting beyond the limit", nestedArrays(10000), "nested deeper"},
      {"references that copy out exponentially", doublingReferences(60), "values"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Plain mode is required here: a cycle among plain containers, or a doubling graph, is only an
    // error when references are copied out.
    const Amf3Reader::Result result = readWith(c.bytes, false);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QLatin1String(c.errorPart))) << result.error.toStdString();
    EXPECT_FALSE(result.value.isValid());
  }
}

TEST(Amf3HostileInput, LimitsHoldAtTheirEdges) {
  Amf3Reader reader(registry());
  EXPECT_TRUE(reader.read(nestedArrays(255)).ok());  // 255 arrays and the null: depth 256
  EXPECT_FALSE(reader.read(nestedArrays(256)).ok());

  // Shared containers make the doubling graph linear: nothing is copied.
  EXPECT_TRUE(readWith(doublingReferences(60), true).ok());
  // Ten doublings copy out to about two thousand values, well within the default budget.
  EXPECT_TRUE(readWith(doublingReferences(10), false).ok());

  Amf3Reader::Options tight;
  // The budget counts containers as well as their items, so 99 integers plus their array use
  // exactly 100, and one more integer goes over.
  tight.maxElements = 100;
  QVariantList hundred;
  for (int i = 0; i < 99; ++i) hundred.append(i);
  const QByteArray list = Amf3Writer(registry()).write(hundred).bytes;
  EXPECT_TRUE(Amf3Reader(registry(), tight).read(list).ok());  // the array and its 99 items
  hundred.append(99);
  EXPECT_FALSE(
      Amf3Reader(registry(), tight).read(Amf3Writer(registry()).write(hundred).bytes).ok());

  Amf3Reader::Options trailing;
  trailing.allowTrailingBytes = true;
  // Two integers stand back to back. The read stops after the first, and bytesRead tells a caller
  // where the next value begins; without the option, leftover bytes are an error.
  const Amf3Reader::Result first = Amf3Reader(registry(), trailing)
                                       .read(hex("0401"
                                                 "0402"));
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.value, QVariant(1));
  EXPECT_EQ(first.bytesRead, 2);
}

TEST(Amf3HostileInput, MutatedAndRandomStreamsNeverCrash) {
  const AmfObjectPtr inner = AmfObject::create("T", {{"x", 1}});
  const QVariantMap record{
      {"a", AmfValue::of(inner)},
      {"b", AmfValue::of(AmfArray::create({AmfValue::of(inner)}, {{"n", 2}}))},
      {"c", QVariantList{QString("abc"), QString("abc"), 1.25, QByteArray("xy")}},
      {"d", QDateTime::fromMSecsSinceEpoch(5, Qt::UTC)}};
  const QByteArray valid = Amf3Writer(registry()).write(record).bytes;
  ASSERT_FALSE(valid.isEmpty());

  int decoded = 0;
  // Values at the edges of the encoding: 7f is the largest one-byte U29, a byte from 80 up
  // announces a continuation, and an even byte can turn an inline length into a reference.
  const char replacements[] = {'\x00', '\x01', '\x02', '\x7f', '\x80', '\xbf', '\xff'};
  for (qsizetype at = 0; at < valid.size(); ++at) {
    for (char byte : replacements) {
      QByteArray mutated = valid;
      mutated[at] = byte;
      for (bool sharedMode : {false, true}) {
        const Amf3Reader::Result result = readWith(mutated, sharedMode);
        // Success and an error text exclude each other, and one of the two must hold whatever the
        // mutation did.
        EXPECT_EQ(result.ok(), result.error.isEmpty());
        decoded += result.ok();
        AmfValue::clearGraph(result.value);  // a mutated reference may have closed a cycle
      }
    }
  }
  EXPECT_GT(decoded, 0);  // some mutations are still valid streams (changed numbers)

  // A fixed seed makes a failing stream come back on the next run.
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> length(0, 64);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 5000; ++i) {
    QByteArray noise;
    const int n = length(random);
    for (int j = 0; j < n; ++j) noise.append(char(byte(random)));
    // Alternates the two container modes, so each gets half of the noise streams.
    const Amf3Reader::Result result = readWith(noise, i % 2 == 0);
    EXPECT_EQ(result.ok(), result.error.isEmpty());
    AmfValue::clearGraph(result.value);
  }
}

// Counts only AmfObject and AmfArray instances. The tests compare it with an earlier reading, not
// with zero.
qsizetype liveContainers() {
  return AmfObject::liveCount() + AmfArray::liveCount();
}

// A repeated key or sealed name replaces the value read first. When that value held a cycle,
// only the reader knows it was made: it must free it, and say whether what is left is cyclic.
TEST(Amf3HostileInput, ValuesReplacedByARepeatedNameAreFreedCyclesIncluded) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool sharedContainers;
    // Expected flag for the graph that is left at the end, not for what was met while reading.
    bool cyclic;
  };
  // In the first case the object is entry 0, member "a" holds array entry 1, and 0902 inside that
  // array points back at it. Then 00 is string reference 0, "a" again, and its new value 1 drops
  // the array. The second case also stores the array under "b", so the cycle survives and is
  // reported. Typed objects stay shared even in plain mode, which is why a cycle through "T" reads
  // successfully there.
  const Case cases[] = {
      {"dynamic member holding a self-referring array, then named again",
       hex("0a0b01"
           "0361"
           "090301"
           "0902"
           "00"
           "0401"
           "01"),
       true, false},
      {"the same, with the array still held through another member",
       hex("0a0b01"
           "0361"
           "090301"
           "0902"
           "0362"
           "0902"
           "00"
           "0401"
           "01"),
       true, true},
      {"plain record member holding a self-referring typed object, then named again",
       hex("0a0b01"
           "0361"
           "0a13"
           "0354"
           "0378"
           "0a02"
           "00"
           "0401"
           "01"),
       false, false},
      {"named array entry holding a self-referring array, then named again",
       hex("0901"
           "036b"
           "090301"
           "0902"
           "00"
           "0401"
           "01"),
       true, false},
      {"sealed name given twice, the first value referring back",
       hex("0a23"
           "0354"
           "0378"
           "02"
           "0a00"
           "0401"),
       false, false},
      {"a date and a plain record referenced twice: shared, not cyclic",
       hex("0909"
           "01"
           "080100000000000000000802"
           "0a0b01"
           "0378"
           "0401"
           "01"
           "0a04"),
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const qsizetype before = liveContainers();
    {
      // The inner scope destroys the result before the containers are counted again.
      const Amf3Reader::Result result = readWith(c.bytes, c.sharedContainers);
      ASSERT_TRUE(result.ok()) << result.error.toStdString();
      EXPECT_EQ(result.cyclic, c.cyclic);
      // Cleared only where a cycle is expected. In the other cases a cycle the reader dropped but
      // did not free would show up in the count below.
      if (c.cyclic) {
        AmfValue::clearGraph(result.value);
      }
    }
    EXPECT_EQ(liveContainers(), before);
  }
}

// Inputs the fuzzer found, and the other seeds, read in every mode of the fuzz target: whatever
// is read, failed or written back and read again, is freed once the results are gone.
TEST(Amf3HostileInput, FuzzCorpusLeavesNothingAliveInAnyMode) {
  const QDir corpus(QStringLiteral(LAB_SOURCE_DIR "/tests/fuzz/corpus/amf3"));
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  // Guards against a wrong or empty folder, with which the loop would run zero times and the test
  // would pass.
  ASSERT_TRUE(names.contains("replaced_cycle"));
  for (const QString& name : names) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (int mode = 0; mode < 4; ++mode) {
      SCOPED_TRACE(name.toStdString() + " mode " + std::to_string(mode));
      Amf3Reader::Options options;
      // Bit 0 selects shared containers and bit 1 how unknown aliases are treated, so mode 3 is
      // shared containers with unknown aliases read as plain objects.
      options.sharedContainers = mode & 1;
      options.unknownAlias =
          (mode & 2) ? Amf3Reader::UnknownAlias::ReadAsPlainObject : Amf3Reader::UnknownAlias::Fail;
      options.maxElements = 200000;
      const qsizetype before = liveContainers();
      {
        const Amf3Reader reader(registry(), options);
        const Amf3Reader::Result first = reader.read(bytes);
        if (first.ok()) {
          const ByteResult written = Amf3Writer(registry()).write(first.value);
          // A value that was read may still be refused by the writer; that is accepted, but
          // whatever it does write must read back with the same cyclic flag.
          if (written.ok()) {
            const Amf3Reader::Result second = reader.read(written.bytes);
            EXPECT_TRUE(second.ok()) << second.error.toStdString();
            EXPECT_EQ(second.cyclic, first.cyclic);
            // The second read built its own graph, so both results need clearing.
            AmfValue::clearGraph(second.value);
          }
          AmfValue::clearGraph(first.value);
        }
      }
      EXPECT_EQ(liveContainers(), before);
    }
  }
}

}  // namespace
