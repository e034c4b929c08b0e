/*
 * Checks an AMF3 writer and reader against fixed hex streams, then through round trips of whole
 * object graphs. Values travel as QVariant, and either side returns a result that carries an error
 * when it fails. The write() and read() helpers turn such an error into a test failure, so tests
 * that expect one call the codec directly. Graphs whose shared pointers form cycles do not free
 * themselves, so the tests empty them with clearGraph.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QPointF>
#include <cmath>
#include <optional>

#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/AmfValue.h"

using namespace platform::data;

namespace {

const QString kExperiment = QStringLiteral("cn.com.kivrel.physics.data::ExperimentData");
const QString kUser = QStringLiteral("cn.com.kivrel.physics.data::UserData");

// A registered class read back as its own C++ type.
class ExperimentRecord : public AmfObject {
 public:
  // A new record starts with an empty undoArray, which reading a stream then replaces with the
  // stored one.
  ExperimentRecord() { setValue("undoArray", QVariantList{}); }
  QString title() const { return value("title").toString(); }
};

// An entry can hold the names of the sealed members and a factory for the C++ object.
// ExperimentRecord brings its own type, kUser is registered by name alone, and T seals x with an
// empty factory. Members outside the sealed list still travel, as dynamic ones.
ClassAliasRegistry registry() {
  ClassAliasRegistry aliases;
  aliases.registerClassAlias<ExperimentRecord>(
      kExperiment, {"name", "title", "bitmapDataByteArray", "equipmentShellDataArray", "undoArray",
                    "restoreArray"});
  aliases.registerClassAlias(kUser);
  aliases.registerClassAlias("T", {{"x"}, {}});
  return aliases;
}

// Makes arrays come back as AmfArray pointers instead of QVariantList values, which identity
// checks and cycles through arrays need.
Amf3Reader::Options shared() {
  Amf3Reader::Options options;
  options.sharedContainers = true;
  return options;
}

QByteArray write(const QVariant& value) {
  const ByteResult written = Amf3Writer(registry()).write(value);
  EXPECT_TRUE(written.ok()) << written.error.toStdString();
  return written.bytes;
}

QVariant read(const QByteArray& bytes, Amf3Reader::Options options = {}) {
  const Amf3Reader::Result result = Amf3Reader(registry(), options).read(bytes);
  EXPECT_TRUE(result.ok()) << result.error.toStdString() << " at " << result.errorOffset;
  return result.value;
}

QByteArray hex(const char* digits) {
  return QByteArray::fromHex(digits);
}

// An integer is the marker 04 and then up to four bytes. The first three carry seven bits each
// under a continue bit and a fourth carries eight, which makes 29 bits. So 128 is 81 00 (1 * 128 +
// 0), and -1 is 29 one bits, ff ff ff ff. Outside -2^28 to 2^28 - 1 the marker is 05 and an
// eight-byte double follows.
TEST(Amf3Codec, IntegersAtTheTwentyNineBitBoundaries) {
  struct Case {
    qint64 value;
    const char* bytes;
    bool readsAsInt;
  };
  const Case cases[] = {
      {0, "0400", true},
      {1, "0401", true},
      {127, "047f", true},
      {128, "048100", true},
      {16383, "04ff7f", true},
      {16384, "04818000", true},
      {2097151, "04ffff7f", true},
      {2097152, "0480c08000", true},
      {268435455, "04bfffffff", true},  // 2^28 - 1, the largest integer
      {-1, "04ffffffff", true},
      {-268435456, "04c0808000", true},  // -2^28, the smallest
      {268435456, "0541b0000000000000", false},
      {-268435457, "05c1b0000001000000", false},
      {qint64(1) << 40, "054270000000000000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(write(QVariant::fromValue(c.value)).toHex(), QByteArray(c.bytes));
    const QVariant back = read(hex(c.bytes));
    if (c.readsAsInt) {
      // The type is checked apart from the number, because QVariant would convert a double to the
      // same integer without complaint.
      EXPECT_EQ(back.typeId(), QMetaType::Int);
      EXPECT_EQ(back.toLongLong(), c.value);
    } else {
      EXPECT_EQ(back.typeId(), QMetaType::Double);
      EXPECT_EQ(back.toDouble(), double(c.value));
    }
  }
  // Unsigned values above the range go out as doubles, not as wrapped integers.
  EXPECT_EQ(write(QVariant::fromValue(quint32(0xFFFFFFFFu))).left(1).toHex(), QByteArray("05"));
}

// The low bit of a length is a flag: set means the data follows inline, clear means a table
// reference. "hello" has 5 bytes, so its length is (5 << 1) | 1 = 0b; the four CJK characters are
// 12 UTF-8 bytes, which gives 19. In the repeated string, 06 00 points at entry 0, the first "a".
TEST(Amf3Codec, SimpleValuesHaveTheFormatsBytes) {
  struct Case {
    const char* name;
    QVariant value;
    const char* bytes;
  };
  const Case cases[] = {
      {"undefined", AmfValue::undefined(), "00"},
      {"null", AmfValue::null(), "01"},
      {"false", false, "02"},
      {"true", true, "03"},
      {"double", 1.5, "053ff8000000000000"},
      {"string", QString("hello"), "060b68656c6c6f"},
      {"empty string", QString(""), "0601"},
      {"CJK string", QString("电路实验"), "0619e794b5e8b7afe5ae9ee9aa8c"},
      {"repeated string is referenced", QVariantList{"a", "a"}, "0905010603610600"},
      {"empty string is never referenced", QVariantList{"", ""}, "09050106010601"},
      {"key and value share the table", QVariantMap{{"a", "a"}}, "0a0b010361060001"},
      {"plain object", QVariantMap{{"a", 1}}, "0a0b010361040101"},
      {"byte array", QByteArray("\x01\x02\x03"), "0c07010203"},
      {"epoch date", QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), "08010000000000000000"},
      {"invalid date", QDateTime(), "08017ff8000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(write(c.value).toHex(), QByteArray(c.bytes));
    const QVariant back = read(hex(c.bytes));
    // QVariant comparison may convert between types, so equal values do not prove equal types.
    EXPECT_EQ(back.metaType(), c.value.metaType());
    if (c.value.typeId() == QMetaType::QDateTime && !c.value.toDateTime().isValid()) {
      EXPECT_FALSE(back.toDateTime().isValid());
    } else {
      EXPECT_EQ(back, c.value);
    }
  }
}

// Two tables are at work. T starts with (1 << 4) | 3 = 13, one sealed member with inline traits;
// the second object needs only 01, a reference to traits 0. The object table counts the array as
// entry 0, so the first object is entry 1 and its reference is 1 << 1 = 02.
TEST(Amf3Codec, TraitsAndSharedObjectsAreWrittenOnceThenReferenced) {
  const AmfObjectPtr one = AmfObject::create("T", {{"x", 1}});
  const AmfObjectPtr two = AmfObject::create("T", {{"x", 2}});
  // array; object with inline traits [T: x] = 1; object with traits reference 0, x = 2
  const QByteArray twoObjects =
      hex("090501"
          "0a13035403780401"
          "0a010402");
  // array; object; reference to object table entry 1
  const QByteArray sameTwice =
      hex("090501"
          "0a13035403780401"
          "0a02");

  EXPECT_EQ(write(QVariantList{AmfValue::of(one), AmfValue::of(two)}), twoObjects);
  EXPECT_EQ(write(QVariantList{AmfValue::of(one), AmfValue::of(one)}), sameTwice);

  const QVariantList distinct = read(twoObjects).toList();
  ASSERT_EQ(distinct.size(), 2);
  EXPECT_NE(AmfValue::object(distinct[0]), AmfValue::object(distinct[1]));
  EXPECT_EQ(AmfValue::object(distinct[1])->value("x"), QVariant(2));

  const QVariantList same = read(sameTwice).toList();
  ASSERT_EQ(same.size(), 2);
  // Without this check two null pointers would satisfy the equality below.
  ASSERT_NE(AmfValue::object(same[0]), nullptr);
  EXPECT_EQ(AmfValue::object(same[0]), AmfValue::object(same[1]));
  EXPECT_EQ(AmfValue::object(same[0])->alias(), "T");

  // A long CJK label repeated a hundred times costs its bytes once, then two bytes a time.
  const QString label = QString("串联电路与并联电路的电流规律").repeated(4);
  // The label is 56 characters of three bytes, 168 in all. Its length field (168 << 1) | 1 = 337
  // does not fit in seven bits and takes two bytes, as does the array count (100 << 1) | 1 = 201.
  // The expected size is therefore 3 + 1 + 171 + 198 = 373.
  const qsizetype utf8 = label.toUtf8().size();
  QVariantList labels;
  for (int i = 0; i < 100; ++i) labels.append(label);
  const QByteArray many = write(labels);
  // array marker and count, no named entries, first copy inline, then references
  EXPECT_EQ(many.size(), 3 + 1 + (1 + 2 + utf8) + 99 * 2);
  EXPECT_EQ(read(many).toList(), labels);
}

// A saved experiment as the bench writes it: the snapshot is shared between the bench field and
// the undo stack, one apparatus record is typed and shared, and the record points back at itself.
AmfObjectPtr experimentGraph() {
  const AmfObjectPtr user = AmfObject::create(kUser, {{"userid", 1024}, {"nickname", "小明"}});
  const AmfObjectPtr wire = AmfObject::create(
      {}, {{"classType", "experimentalApparatus.Electricity::ElecWire"}, {"x", 10.5}});
  const AmfArrayPtr snapshot =
      AmfArray::create({AmfValue::of(wire), AmfValue::of(user), QVariantMap{{"y", -3}}});
  // The record is made as its own C++ type, so its alias has to be set by hand for it to be
  // written as that class.
  auto record = std::make_shared<ExperimentRecord>();
  record->setAlias(kExperiment);
  record->setValue("name", "1700000000123");
  record->setValue("title", "并联电路");
  // The length is passed because the data holds a zero byte, at which the array would otherwise
  // end.
  record->setValue("bitmapDataByteArray", QByteArray("\xff\x00\x80\x7f", 4));
  record->setValue("equipmentShellDataArray", AmfValue::of(snapshot));
  record->setValue("undoArray", QVariantList{AmfValue::of(snapshot), AmfValue::of(snapshot)});
  record->setValue("restoreArray", QVariantList{});
  record->setValue("undoArrayShift", AmfValue::null());
  // Neither this name nor undoArrayShift is registered for kExperiment, so both are written as
  // dynamic members. The record now owns itself through a shared pointer, so whoever builds this
  // graph must clear it.
  record->setValue("self", AmfValue::of(AmfObjectPtr(record)));
  return record;
}

// Cuts the cycles of a graph at the end of a test so it is freed (the sanitizer build checks).
class GraphRelease {
 public:
  explicit GraphRelease(AmfObjectPtr root) : root_(std::move(root)) {}
  // Also runs on the early return of a failed ASSERT. It empties the graph from the root, so
  // nothing in it may be read afterwards.
  ~GraphRelease() { AmfValue::clearGraph(AmfValue::of(root_)); }
  GraphRelease(const GraphRelease&) = delete;
  GraphRelease& operator=(const GraphRelease&) = delete;

 private:
  AmfObjectPtr root_;
};

TEST(Amf3Codec, NestedTypedRecordsKeepTheirTypesSharingAndCycles) {
  const AmfObjectPtr original = experimentGraph();
  const GraphRelease releaseOriginal(original);
  const QByteArray bytes = write(AmfValue::of(original));
  // Writing is deterministic: the same graph gives the same bytes.
  const AmfObjectPtr again = experimentGraph();
  const GraphRelease releaseAgain(again);
  EXPECT_EQ(write(AmfValue::of(again)), bytes);

  // The reader is called directly because the cyclic flag sits on its Result, which read() drops.
  const Amf3Reader::Result result = Amf3Reader(registry(), shared()).read(bytes);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_TRUE(result.cyclic);
  const AmfObjectPtr back = AmfValue::object(result.value);
  ASSERT_NE(back, nullptr);
  const GraphRelease releaseBack(back);
  const auto record = std::dynamic_pointer_cast<ExperimentRecord>(back);
  ASSERT_NE(record, nullptr);  // made by the alias's factory
  EXPECT_EQ(record->alias(), kExperiment);
  EXPECT_EQ(record->title(), "并联电路");
  EXPECT_EQ(record->value("bitmapDataByteArray").toByteArray(), QByteArray("\xff\x00\x80\x7f", 4));
  EXPECT_TRUE(AmfValue::isNull(record->value("undoArrayShift")));
  EXPECT_EQ(AmfValue::object(record->value("self")), back);

  const AmfArrayPtr snapshot = AmfValue::array(record->value("equipmentShellDataArray"));
  ASSERT_NE(snapshot, nullptr);
  const AmfArrayPtr undo = AmfValue::array(record->value("undoArray"));
  ASSERT_NE(undo, nullptr);
  ASSERT_EQ(undo->dense().size(), 2);
  EXPECT_EQ(AmfValue::array(undo->dense()[0]), snapshot);
  EXPECT_EQ(AmfValue::array(undo->dense()[1]), snapshot);
  ASSERT_EQ(snapshot->dense().size(), 3);
  const AmfObjectPtr user = AmfValue::object(snapshot->dense()[1]);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->alias(), kUser);
  EXPECT_EQ(user->value("nickname"), QVariant("小明"));
  EXPECT_EQ(AmfValue::object(snapshot->dense()[0])->value("x"), QVariant(10.5));

  // Written again, the read graph gives the very same bytes.
  EXPECT_EQ(write(AmfValue::of(back)), bytes);
}

// Without sharedContainers a plain array or object becomes a QVariantList or QVariantMap value and
// loses its identity. Typed objects remain shared pointers, which is why the record's link to
// itself can still be read.
TEST(Amf3Codec, PlainReadingGivesRecordsButKeepsTypedObjectsShared) {
  const AmfObjectPtr original = experimentGraph();
  const GraphRelease releaseOriginal(original);
  const QByteArray bytes = write(AmfValue::of(original));
  const AmfObjectPtr back = AmfValue::object(read(bytes));
  ASSERT_NE(back, nullptr);
  const GraphRelease releaseBack(back);
  EXPECT_EQ(AmfValue::object(back->value("self")), back);  // typed: still one object

  const QVariant snapshot = back->value("equipmentShellDataArray");
  ASSERT_EQ(snapshot.typeId(), QMetaType::QVariantList);
  const QVariantList records = snapshot.toList();
  ASSERT_EQ(records.size(), 3);
  EXPECT_EQ(records[0].toMap().value("classType"),
            QVariant("experimentalApparatus.Electricity::ElecWire"));
  EXPECT_EQ(records[2].toMap().value("y"), QVariant(-3));

  // The references read as copies of the plain array; the typed user inside stays shared.
  const QVariantList undo = back->value("undoArray").toList();
  ASSERT_EQ(undo.size(), 2);
  EXPECT_EQ(undo[0].toList().size(), 3);
  EXPECT_EQ(AmfValue::object(undo[1].toList()[1]), AmfValue::object(records[1]));
}

TEST(Amf3Codec, NullAndUndefinedStayApart) {
  const QVariantMap record{{"u", AmfValue::undefined()}, {"n", AmfValue::null()}};
  const QVariantMap back = read(write(record)).toMap();
  // value() returns a default QVariant for a missing key, so presence has to be established before
  // the two kinds are told apart.
  ASSERT_TRUE(back.contains("u"));
  ASSERT_TRUE(back.contains("n"));
  EXPECT_TRUE(AmfValue::isUndefined(back.value("u")));
  EXPECT_FALSE(AmfValue::isNull(back.value("u")));
  EXPECT_TRUE(AmfValue::isNull(back.value("n")));
  EXPECT_FALSE(AmfValue::isUndefined(back.value("n")));
}

TEST(Amf3Codec, DatesRoundTripToTheMillisecond) {
  // The last value is 100000000 days of 86400000 ms, the upper end of the time range. The
  // out-of-range stream below holds the double 2^53 = 9007199254740992 and lies beyond it.
  const qint64 times[] = {0, 1700000000123, -86400000, 8640000000000000};
  for (qint64 ms : times) {
    SCOPED_TRACE(ms);
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    const QVariant back = read(write(date));
    ASSERT_EQ(back.typeId(), QMetaType::QDateTime);
    EXPECT_EQ(back.toDateTime().toMSecsSinceEpoch(), ms);
  }
  // Beyond the format's time range a date reads as invalid, as does NaN.
  EXPECT_FALSE(read(hex("0801"
                        "4340000000000000"))
                   .toDateTime()
                   .isValid());
  // The same date twice in a stream: the second is a reference (08 02), read as the same time.
  const QVariantList two = read(hex("090501"
                                    "08010000000000000000"
                                    "0802"))
                               .toList();
  // The array is object table entry 0 and the first date entry 1, so the reference is 1 << 1 = 02.
  // The reader has to enter dates in the table although they come back as plain values.
  ASSERT_EQ(two.size(), 2);
  EXPECT_EQ(two[1].toDateTime().toMSecsSinceEpoch(), 0);
}

TEST(Amf3Codec, DenseAndAssociativeArrays) {
  const AmfArrayPtr mixed = AmfArray::create({1}, {{"k", true}});
  // The count (1 << 1) | 1 = 03 stands for one dense value; the named entry k = true comes next,
  // 01 ends the names, and the dense integer is last.
  EXPECT_EQ(write(AmfValue::of(mixed)).toHex(), QByteArray("090303"
                                                           "6b03"
                                                           "01"
                                                           "0401"));

  for (bool sharedMode : {false, true}) {
    SCOPED_TRACE(sharedMode);
    Amf3Reader::Options options;
    options.sharedContainers = sharedMode;
    // Named entries need the array type in either mode.
    const AmfArrayPtr back = AmfValue::array(read(write(AmfValue::of(mixed)), options));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->dense(), QVariantList{1});
    EXPECT_EQ(back->named(), (QVariantMap{{"k", true}}));

    const QVariantList nested{QVariantList{}, QVariantList{1, QVariantList{2.5, "x"}}, 3};
    const QVariant nestedBack = read(write(nested), options);
    if (sharedMode) {
      const AmfArrayPtr outer = AmfValue::array(nestedBack);
      ASSERT_NE(outer, nullptr);
      EXPECT_EQ(outer->dense().size(), 3);
    } else {
      EXPECT_EQ(nestedBack, nested);
    }
  }
}

TEST(Amf3Codec, ByteArraysKeepEveryByte) {
  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(char(i));
  const QVariantMap record{{"empty", QByteArray()}, {"all", all}, {"again", all}};
  const QVariantMap back = read(write(record)).toMap();
  EXPECT_EQ(back.value("all").toByteArray(), all);
  EXPECT_EQ(back.value("again").toByteArray(), all);
  // The type is checked too, since QVariants of other types also convert to an empty byte array.
  EXPECT_EQ(back.value("empty").typeId(), QMetaType::QByteArray);
  EXPECT_TRUE(back.value("empty").toByteArray().isEmpty());
}

TEST(Amf3Codec, CyclesWriteOnceAndReadBackOnlyAsSharedContainers) {
  const AmfArrayPtr loop = AmfArray::create();
  // The only element is the array itself, so the stream holds 09 00, a reference to entry 0. The
  // reader must enter an array in its table before reading the elements, or that reference would
  // find nothing.
  loop->dense().append(AmfValue::of(loop));
  const QByteArray bytes = write(AmfValue::of(loop));
  EXPECT_EQ(bytes.toHex(), QByteArray("090301"
                                      "0900"));

  Amf3Reader::Result result = Amf3Reader(registry(), shared()).read(bytes);
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.cyclic);
  AmfArrayPtr back = AmfValue::array(result.value);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(AmfValue::array(back->dense().value(0)), back);
  // A weak pointer watches without owning. The local handle goes first, and clearGraph must run
  // while result still leads to the array; dropping result alone would leave the array keeping
  // itself alive.
  const std::weak_ptr<AmfArray> watch = back;
  back.reset();
  AmfValue::clearGraph(result.value);
  result.value = QVariant();
  EXPECT_TRUE(watch.expired());

  // A QVariantList holds its elements by value and cannot contain itself, so plain reading has to
  // report an error.
  const Amf3Reader::Result plain = Amf3Reader(registry()).read(bytes);
  EXPECT_FALSE(plain.ok());
  EXPECT_TRUE(plain.error.contains("cycle"));
  AmfValue::clearGraph(AmfValue::of(loop));
  EXPECT_TRUE(loop->dense().isEmpty());

  // A graph that is only shared, not cyclic, says so.
  const AmfObjectPtr leaf = AmfObject::create("T", {{"x", 1}});
  // A reference alone does not make a cycle: the second entry points at a finished sibling, not at
  // a container it lies in.
  const Amf3Reader::Result dag =
      Amf3Reader(registry(), shared())
          .read(write(QVariantList{AmfValue::of(leaf), AmfValue::of(leaf)}));
  ASSERT_TRUE(dag.ok());
  EXPECT_FALSE(dag.cyclic);
}

// Objects of the alias "Tracked" report their lifetime through weak pointers.
std::vector<std::weak_ptr<AmfObject>> tracked;

// Objects a and b hold each other, so a reader that merely gave up would leak both. The factory
// notes each object it makes as a weak pointer, which does not keep it alive. The pointers must
// have expired while cut still exists, so the failed Result may hold no part of the graph either.
TEST(Amf3Codec, FailedReadFreesThePartialGraphItsCyclesIncluded) {
  ClassAliasRegistry aliases = registry();
  aliases.registerClassAlias("Tracked", {{}, [] {
                                           auto object = AmfObject::create();
                                           tracked.push_back(object);
                                           return object;
                                         }});
  const AmfObjectPtr a = AmfObject::create("Tracked");
  const AmfObjectPtr b = AmfObject::create("Tracked", {{"a", AmfValue::of(a)}});
  a->setValue("b", AmfValue::of(b));
  a->setValue("tail", QVariantList{1, 2, 3});
  const QByteArray bytes = Amf3Writer(aliases).write(AmfValue::of(a)).bytes;
  AmfValue::clearGraph(AmfValue::of(a));

  for (bool sharedMode : {false, true}) {
    Amf3Reader::Options options;
    options.sharedContainers = sharedMode;
    tracked.clear();
    const Amf3Reader::Result cut = Amf3Reader(aliases, options).read(bytes.left(bytes.size() - 2));
    EXPECT_FALSE(cut.ok());
    ASSERT_EQ(tracked.size(), 2u);  // both objects were made before the data ran out
    for (const auto& weak : tracked) EXPECT_TRUE(weak.expired());
  }
}

TEST(Amf3Codec, UnknownAliasFollowsThePolicy) {
  // The length 1b is (13 << 1) | 1 for the 13 characters of the alias, followed by the sealed
  // member a = 7. By default an unregistered alias fails the read and is named in the error.
  const QByteArray bytes =
      hex("0a13"
          "1b6f6c642e706b673a3a476f6e65"
          "0361"
          "0407");  // old.pkg::Gone
  const Amf3Reader::Result refused = Amf3Reader(registry()).read(bytes);
  EXPECT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error.contains("old.pkg::Gone"));

  Amf3Reader::Options lenient;
  lenient.unknownAlias = Amf3Reader::UnknownAlias::ReadAsPlainObject;
  // The lenient policy keeps the alias apart from the type: the object counts as untyped, yet its
  // name and the fact that a is sealed must survive, or the bytes written back would differ.
  const AmfObjectPtr object = AmfValue::object(read(bytes, lenient));
  ASSERT_NE(object, nullptr);
  EXPECT_FALSE(object->isTyped());
  EXPECT_EQ(object->unregisteredAlias(), "old.pkg::Gone");
  EXPECT_EQ(object->value("a"), QVariant(7));
  EXPECT_EQ(write(AmfValue::of(object)), bytes);  // written back under its own name
}

TEST(Amf3Codec, WriterRefusesWhatTheFormatCannotHold) {
  QVariant deep = 1;
  for (int i = 0; i < 300; ++i) deep = QVariantList{deep};
  Amf3Writer::Options small;
  small.maxBytes = 16;

  struct Case {
    const char* name;
    QVariant value;
    Amf3Writer::Options options;
  };
  // A nameless member is refused because an empty key is what ends a list of names in the stream.
  // The last row has 100 bytes of data against the 16 that its options allow.
  const Case cases[] = {
      {"unsupported type", QPointF(1, 2), {}},
      {"unsupported type inside a record", QVariantMap{{"p", QPointF(1, 2)}}, {}},
      {"dynamic member without a name", QVariantMap{{"", 1}}, {}},
      {"array entry without a name", AmfValue::of(AmfArray::create({}, {{"", 1}})), {}},
      {"nested too deep", deep, {}},
      {"output too large", QByteArray(100, 'x'), small},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ByteResult result = Amf3Writer(registry(), c.options).write(c.value);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    // A failure hands out no partial output, so a caller cannot store a truncated stream by
    // mistake.
    EXPECT_TRUE(result.bytes.isEmpty());
  }
}

// The traits byte 1b is 13 plus 8, the bit for dynamic members, whose list ends with 01. The bare
// T in the second check has no extras, so its traits stay at 13. Its missing x still takes up its
// place as 00, because sealed values are matched to names by position and a skipped one would
// shift the rest.
TEST(Amf3Codec, RegisteredSealedMembersComeFirstAndExtrasAreDynamic) {
  const AmfObjectPtr t = AmfObject::create("T", {{"x", 1}, {"extra", true}});
  // dynamic traits [T: x]; x = 1; dynamic "extra" = true; end
  EXPECT_EQ(write(AmfValue::of(t)).toHex(), QByteArray("0a1b"
                                                       "0354"
                                                       "0378"
                                                       "0401"
                                                       "0b6578747261"
                                                       "03"
                                                       "01"));
  // A sealed member the object lacks is written as undefined.
  EXPECT_EQ(write(AmfValue::of(AmfObject::create("T"))).toHex(), QByteArray("0a130354037800"));
}

}  // namespace
