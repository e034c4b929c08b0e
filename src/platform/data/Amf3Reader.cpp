/*
 * Decodes one AMF3 value from a byte view into a QVariant. Amf3Reader::read() makes a fresh
 * Decoder, whose readValue() takes a marker byte and calls the matching reader, which calls
 * readValue() again for nested values. Strings, traits and objects go into three tables in the
 * order they are met, and later references name them by index, so that order must match the data
 * exactly. A failure returns false all the way up with the first error kept. Afterwards read()
 * empties containers that would otherwise keep each other alive through cycles.
 */
#include "platform/data/Amf3Reader.h"

#include <QDateTime>
#include <QHash>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <vector>

#include "platform/data/Amf3Marker.h"
#include "platform/data/AmfValue.h"

namespace platform::data {

namespace {

// Largest time value a date may hold (ECMAScript's time range), in ms from the epoch.
constexpr double kMaxDateMs = 8.64e15;
// Containers grow as values arrive beyond this: nested containers may each claim the whole
// input, and reserving every claim up front would multiply the input by the depth.
constexpr qsizetype kMaxReserve = 4096;

// The shape of an object: later objects may refer to it by index and then send member values
// alone, in the order of `sealed`.
struct Traits {
  QString className;
  QStringList sealed;
  bool dynamic = false;
};

// One entry of the object reference table.
struct TableEntry {
  // A reference must arrive under this same marker.
  Amf3Marker marker;
  QVariant value;
  bool complete = false;    // a plain record is usable only once read whole
  bool inProgress = false;  // a shared container still being read: a reference is a cycle
  qsizetype weight = 1;     // values a copy of it adds to the budget
};

// The address of the shared container serves as its key. Callers pass values that
// appendContainers() has already picked out as one of the two shared kinds.
const void* identity(const QVariant& container) {
  if (const AmfObjectPtr object = AmfValue::object(container)) {
    return object.get();
  }
  return AmfValue::array(container).get();
}

// Appends the shared containers `value` holds, looking through plain lists and maps: those are
// values without identity, so only the containers inside them can be reached twice.
void appendContainers(const QVariant& value, std::vector<QVariant>& out) {
  // An explicit stack, so deeply nested plain lists use heap and not call stack.
  std::vector<QVariant> pending{value};
  while (!pending.empty()) {
    const QVariant current = std::move(pending.back());
    pending.pop_back();
    const QMetaType type = current.metaType();
    if (type == QMetaType::fromType<AmfObjectPtr>() || type == QMetaType::fromType<AmfArrayPtr>()) {
      // Recorded but not entered; reach() asks appendChildren() for its contents later, once per
      // container.
      out.push_back(current);
    } else if (type.id() == QMetaType::QVariantList) {
      for (const QVariant& item : current.toList()) pending.push_back(item);
    } else if (type.id() == QMetaType::QVariantMap) {
      for (const QVariant& item : current.toMap()) pending.push_back(item);
    }
  }
}

// One step down the graph: the nearest shared containers below this one.
void appendChildren(const QVariant& container, std::vector<QVariant>& out) {
  if (const AmfObjectPtr object = AmfValue::object(container)) {
    for (const QVariant& member : object->members()) appendContainers(member, out);
  } else if (const AmfArrayPtr array = AmfValue::array(container)) {
    for (const QVariant& item : array->dense()) appendContainers(item, out);
    for (const QVariant& item : array->named()) appendContainers(item, out);
  }
}

struct Reach {
  QHash<const void*, bool> containers;  // every one reached; true once all below it were seen
  bool cyclic = false;                  // one of them reaches itself
};

// Depth first without recursion: a chain of references may be far longer than the nesting.
Reach reach(const QVariant& root) {
  struct Frame {
    const void* container;
    std::vector<QVariant> children;
    size_t next = 0;
  };
  Reach found;
  std::vector<Frame> path;
  // Meeting A, then B inside it, then A again finds A still marked false, which is a cycle.
  // Meeting A twice as a sibling finds it marked true, which is mere sharing, and it is not walked
  // again.
  const auto enter = [&](const QVariant& container) {
    const void* id = identity(container);
    const auto seen = found.containers.constFind(id);
    if (seen != found.containers.constEnd()) {
      found.cyclic = found.cyclic || !seen.value();  // still on the path: a way back to it
      return;
    }
    found.containers.insert(id, false);
    Frame frame{id, {}, 0};
    appendChildren(container, frame.children);
    path.push_back(std::move(frame));
  };
  std::vector<QVariant> roots;
  // The root may be a plain list or map, so the walk can have several starting points or none.
  appendContainers(root, roots);
  for (const QVariant& top : roots) {
    enter(top);
    while (!path.empty()) {
      Frame& frame = path.back();
      if (frame.next < frame.children.size()) {
        const QVariant child = frame.children[frame.next++];
        enter(child);  // may grow the path: `frame` is not used after
      } else {
        // Marked before the pop, which destroys the frame holding the key.
        found.containers.insert(frame.container, true);
        path.pop_back();
      }
    }
  }
  return found;
}

// A cursor over the input with the state of a single read. It keeps references to the bytes,
// registry and options, so those must outlive it. The read methods return false on failure, after
// which the decoder is good only for its error and for cutting containers.
class Decoder {
 public:
  Decoder(QByteArrayView bytes, const ClassAliasRegistry& registry,
          const Amf3Reader::Options& options)
      : data_(reinterpret_cast<const uchar*>(bytes.data())),
        size_(bytes.size()),
        registry_(registry),
        options_(options) {}

  bool readValue(QVariant& out);

  qsizetype position() const { return pos_; }
  bool cyclic() const { return cyclic_; }
  // Empties every shared container made so far, so a partial graph with cycles is freed.
  void cutSharedContainers();
  // After a whole read: empties the shared containers made that `root` does not reach, and says
  // whether `root` refers back into itself. A repeated key or sealed name replaces the value
  // read first; if that value held a cycle, nothing outside could ever break it.
  bool cutUnreachable(const QVariant& root);
  const QString& error() const { return error_; }
  qsizetype errorOffset() const { return errorOffset_; }

 private:
  // Lowers the depth again on every way out of readValue(), failures included.
  class DepthGuard {
   public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

   private:
    int& depth_;
  };

  qsizetype remaining() const { return size_ - pos_; }

  // Keeps the first message and the position at that moment, and returns false so that callers can
  // return its result directly.
  bool fail(const QString& message) {
    if (error_.isEmpty()) {
      error_ = message;
      errorOffset_ = pos_;
    }
    return false;
  }
  // Compares with what is left rather than adding to pos_, so a large n cannot overflow.
  bool need(qsizetype n) {
    if (n > remaining()) {
      return fail(QStringLiteral("truncated: %1 bytes needed, %2 left").arg(n).arg(remaining()));
    }
    return true;
  }
  // Counts values made; refuses before anything is allocated for them.
  bool spend(qsizetype n) {
    // With a limit of 10 and 8 used, 2 more pass and 3 are refused; a refusal leaves the count
    // unchanged.
    if (n > options_.maxElements - elements_) {
      return fail(QStringLiteral("more than %1 values").arg(options_.maxElements));
    }
    elements_ += n;
    return true;
  }
  // Tests a declared count against the fewest bytes it could occupy, dividing so that nothing
  // overflows: with 20 bytes left, 20 / 8 = 2, so three doubles are refused. It does not charge
  // the budget; the caller or the nested readValue() calls do.
  bool checkCount(qsizetype count, qsizetype bytesEach, const char* what) {
    if (count > remaining() / bytesEach) {
      return fail(QStringLiteral("%1 of %2 exceeds the %3 bytes left")
                      .arg(QLatin1String(what))
                      .arg(count)
                      .arg(remaining()));
    }
    if (count > options_.maxElements - elements_) {
      return fail(QStringLiteral("more than %1 values").arg(options_.maxElements));
    }
    return true;
  }

  bool readByte(quint8& out);
  bool readU29(quint32& out);
  bool readDouble(double& out);
  bool readUtf8(qsizetype length, QString& out);
  bool readString(QString& out);
  bool readReference(quint32 index, Amf3Marker marker, QVariant& out);
  // The slot is taken before the contents are read, because an outer value is numbered ahead of
  // the values inside it. Callers keep an index, not a reference, since nested values may make the
  // vector reallocate.
  qsizetype addEntry(Amf3Marker marker) {
    table_.push_back(TableEntry{marker, {}, false, false, 1});
    return qsizetype(table_.size()) - 1;
  }
  void completeEntry(qsizetype index, QVariant value, qsizetype weight) {
    TableEntry& entry = table_[size_t(index)];
    entry.value = std::move(value);
    entry.complete = true;
    entry.weight = weight;
  }
  // A shared container is referable as soon as it exists, before its members are read.
  void openShared(qsizetype index, const AmfObjectPtr& object) {
    madeObjects_.push_back(object);
    completeEntry(index, AmfValue::of(object), 1);
    table_[size_t(index)].inProgress = true;
  }
  void openShared(qsizetype index, const AmfArrayPtr& array) {
    madeArrays_.push_back(array);
    completeEntry(index, AmfValue::of(array), 1);
    table_[size_t(index)].inProgress = true;
  }
  // From here on a reference to the container is plain sharing, not a cycle.
  void closeShared(qsizetype index) { table_[size_t(index)].inProgress = false; }

  bool readXml(Amf3Marker marker, QVariant& out);
  bool readDate(QVariant& out);
  bool readArray(QVariant& out);
  bool readObject(QVariant& out);
  bool readByteArray(QVariant& out);
  bool readNumberVector(Amf3Marker marker, QVariant& out);
  bool readObjectVector(QVariant& out);

  const uchar* data_;
  qsizetype size_;
  qsizetype pos_ = 0;
  const ClassAliasRegistry& registry_;
  const Amf3Reader::Options& options_;
  int depth_ = 0;
  // Values charged so far, including the weight of those repeated by reference.
  qsizetype elements_ = 0;
  // Non-empty inline strings in reading order, whether values, keys, member names or class names.
  std::vector<QString> strings_;
  std::vector<TableEntry> table_;
  std::vector<Traits> traits_;
  // Strong references to the containers made, so the cut methods can still find those the finished
  // graph has lost.
  std::vector<AmfObjectPtr> madeObjects_;
  std::vector<AmfArrayPtr> madeArrays_;
  bool cyclic_ = false;
  QString error_;
  qsizetype errorOffset_ = -1;
};

bool Decoder::readByte(quint8& out) {
  if (!need(1)) {
    return false;
  }
  out = data_[pos_++];
  return true;
}

// Seven bits come from each of the first three bytes, whose high bit says that more follow, and
// eight from a fourth: 29 in all. For 0x81 0x00 the value goes from 1 to (1 << 7) | 0 = 128.
bool Decoder::readU29(quint32& out) {
  quint32 value = 0;
  for (int i = 0; i < 4; ++i) {
    quint8 byte = 0;
    if (!readByte(byte)) {
      return false;
    }
    // The fourth byte has no continuation flag, so its high bit is data.
    if (i == 3) {
      value = (value << 8) | byte;
      break;
    }
    value = (value << 7) | (byte & 0x7F);
    if (!(byte & 0x80)) {
      break;
    }
  }
  out = value;
  return true;
}

bool Decoder::readDouble(double& out) {
  if (!need(8)) {
    return false;
  }
  // qFromBigEndian reads from any address, so the double need not be aligned in the input.
  out = std::bit_cast<double>(qFromBigEndian<quint64>(data_ + pos_));
  pos_ += 8;
  return true;
}

// The length counts bytes, not characters. Malformed sequences do not fail the read;
// QString::fromUtf8 substitutes a replacement character.
bool Decoder::readUtf8(qsizetype length, QString& out) {
  if (length > remaining()) {
    return fail(
        QStringLiteral("text of %1 bytes exceeds the %2 bytes left").arg(length).arg(remaining()));
  }
  out = QString::fromUtf8(reinterpret_cast<const char*>(data_ + pos_), length);
  pos_ += length;
  return true;
}

bool Decoder::readString(QString& out) {
  quint32 header = 0;
  if (!readU29(header)) {
    return false;
  }
  // The low bit tells inline text from a reference. A header of 7 means three bytes of text
  // follow; a header of 2 means string number 1.
  const qsizetype n = qsizetype(header >> 1);
  if (!(header & 1)) {
    if (n >= qsizetype(strings_.size())) {
      return fail(QStringLiteral("string reference %1 out of range (%2 strings)")
                      .arg(n)
                      .arg(strings_.size()));
    }
    out = strings_[size_t(n)];
    return true;
  }
  if (n == 0) {
    out = QString();
    return true;  // the empty string is never in the table
  }
  if (!readUtf8(n, out)) {
    return false;
  }
  strings_.push_back(out);
  return true;
}

bool Decoder::readReference(quint32 index, Amf3Marker marker, QVariant& out) {
  if (index >= table_.size()) {
    return fail(QStringLiteral("object reference %1 out of range (%2 objects)")
                    .arg(index)
                    .arg(table_.size()));
  }
  const TableEntry& entry = table_[index];
  // Without this a caller could get, say, a date where the data announced an array.
  if (entry.marker != marker) {
    return fail(QStringLiteral("object reference %1 points at a value of another type").arg(index));
  }
  // Happens when a list or record read without sharing contains its own index: the value does not
  // exist yet, so there is nothing to copy.
  if (!entry.complete) {
    return fail(QStringLiteral("object reference %1 closes a cycle through a plain record; read "
                               "with shared containers")
                    .arg(index));
  }
  // Repeated contents are charged as if written out again, so short input that refers to lists of
  // lists many times still runs into maxElements.
  if (!spend(entry.weight)) {
    return false;
  }
  // The container's own contents are still being read, so this reference lies somewhere inside it.
  if (entry.inProgress) {
    cyclic_ = true;
  }
  out = entry.value;
  return true;
}

// Links between containers live in their contents, so emptying them breaks every cycle. The two
// vectors hold each container until the decoder goes, so none is destroyed during the loops.
void Decoder::cutSharedContainers() {
  for (const AmfObjectPtr& object : madeObjects_) {
    object->members().clear();
  }
  for (const AmfArrayPtr& array : madeArrays_) {
    array->dense().clear();
    array->named().clear();
  }
  table_.clear();
}

bool Decoder::cutUnreachable(const QVariant& root) {
  // The walk must finish before anything is cleared, since clearing removes the links it follows.
  // Containers it reached keep their contents, even when they form a cycle.
  const Reach reached = reach(root);
  for (const AmfObjectPtr& object : madeObjects_) {
    if (!reached.containers.contains(object.get())) {
      object->members().clear();
    }
  }
  for (const AmfArrayPtr& array : madeArrays_) {
    if (!reached.containers.contains(array.get())) {
      array->dense().clear();
      array->named().clear();
    }
  }
  table_.clear();
  return reached.cyclic;
}

bool Decoder::readValue(QVariant& out) {
  DepthGuard guard(depth_);
  // The outermost value has depth 1, so a limit of 1 admits a number or an empty list but no list
  // with items.
  if (depth_ > options_.maxDepth) {
    return fail(QStringLiteral("nested deeper than %1").arg(options_.maxDepth));
  }
  // Charged before the marker is read, so each value costs one, even null or a reference.
  if (!spend(1)) {
    return false;
  }
  quint8 byte = 0;
  if (!readByte(byte)) {
    return false;
  }
  switch (static_cast<Amf3Marker>(byte)) {
    case Amf3Marker::Undefined:
      out = AmfValue::undefined();
      return true;
    case Amf3Marker::Null:
      out = AmfValue::null();
      return true;
    case Amf3Marker::False:
      out = false;
      return true;
    case Amf3Marker::True:
      out = true;
      return true;
    case Amf3Marker::Integer: {
      quint32 raw = 0;
      if (!readU29(raw)) {
        return false;
      }
      // Bit 28 is the sign of a 29-bit number. 0x1FFFFFFF becomes 536870911 - 536870912 = -1, and
      // 0x10000000 becomes -268435456, the smallest possible.
      const qint32 value = (raw & 0x10000000u) ? qint32(raw) - qint32(1u << 29) : qint32(raw);
      out = value;
      return true;
    }
    case Amf3Marker::Double: {
      double value = 0;
      if (!readDouble(value)) {
        return false;
      }
      out = value;
      return true;
    }
    case Amf3Marker::String: {
      QString text;
      if (!readString(text)) {
        return false;
      }
      out = text;
      return true;
    }
    case Amf3Marker::XmlDocument:
    case Amf3Marker::Xml:
      // The marker goes along because the two XML kinds are distinct when referenced.
      return readXml(static_cast<Amf3Marker>(byte), out);
    case Amf3Marker::Date:
      return readDate(out);
    case Amf3Marker::Array:
      return readArray(out);
    case Amf3Marker::Object:
      return readObject(out);
    case Amf3Marker::ByteArray:
      return readByteArray(out);
    case Amf3Marker::VectorInt:
    case Amf3Marker::VectorUInt:
    case Amf3Marker::VectorDouble:
      return readNumberVector(static_cast<Amf3Marker>(byte), out);
    case Amf3Marker::VectorObject:
      return readObjectVector(out);
    case Amf3Marker::Dictionary:
      // Steps back so that the error offset names the marker byte itself.
      --pos_;
      return fail(QStringLiteral("dictionaries are not supported"));
  }
  // Reached by bytes that match no case above.
  --pos_;
  return fail(QStringLiteral("unknown type marker 0x%1").arg(byte, 2, 16, QLatin1Char('0')));
}

// XML text takes a slot in the object table, not the string table, even though it is stored as a
// string.
bool Decoder::readXml(Amf3Marker marker, QVariant& out) {
  quint32 header = 0;
  if (!readU29(header)) {
    return false;
  }
  if (!(header & 1)) {
    return readReference(header >> 1, marker, out);
  }
  const qsizetype index = addEntry(marker);
  QString text;
  if (!readUtf8(qsizetype(header >> 1), text)) {
    return false;
  }
  completeEntry(index, text, 1);
  out = text;
  return true;
}

bool Decoder::readDate(QVariant& out) {
  quint32 header = 0;
  if (!readU29(header)) {
    return false;
  }
  // In the inline form the remaining header bits carry nothing and are ignored.
  if (!(header & 1)) {
    return readReference(header >> 1, Amf3Marker::Date, out);
  }
  const qsizetype index = addEntry(Amf3Marker::Date);
  double ms = 0;
  if (!readDouble(ms)) {
    return false;
  }
  QDateTime date;  // NaN or out of range: an invalid date, as the format's writers mean it
  // Checked before the cast, because converting NaN or a value too large for qint64 is undefined.
  // The cast drops any fraction of a millisecond.
  if (std::isfinite(ms) && std::fabs(ms) <= kMaxDateMs) {
    date = QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
  }
  completeEntry(index, date, 1);
  out = date;
  return true;
}

bool Decoder::readByteArray(QVariant& out) {
  quint32 header = 0;
  if (!readU29(header)) {
    return false;
  }
  if (!(header & 1)) {
    return readReference(header >> 1, Amf3Marker::ByteArray, out);
  }
  const qsizetype length = qsizetype(header >> 1);
  // Tested before the copy is allocated, so a false length costs no memory.
  if (length > remaining()) {
    return fail(QStringLiteral("byte array of %1 bytes exceeds the %2 bytes left")
                    .arg(length)
                    .arg(remaining()));
  }
  const qsizetype index = addEntry(Amf3Marker::ByteArray);
  // Copies the bytes, so the result does not depend on the caller's buffer.
  QByteArray bytes(reinterpret_cast<const char*>(data_ + pos_), length);
  pos_ += length;
  completeEntry(index, bytes, 1);
  out = bytes;
  return true;
}

// The order is fixed: the count of dense items, then key and value pairs up to an empty key, then
// the dense items. The result is a shared array if sharing is on or named items exist, otherwise a
// plain list.
bool Decoder::readArray(QVariant& out) {
  quint32 header = 0;
  if (!readU29(header)) {
    return false;
  }
  if (!(header & 1)) {
    return readReference(header >> 1, Amf3Marker::Array, out);
  }
  const qsizetype denseCount = qsizetype(header >> 1);
  // An item takes at least its marker byte. Nothing is charged here, as readValue() charges each
  // item.
  if (!checkCount(denseCount, 1, "array length")) {
    return false;
  }
  const qsizetype index = addEntry(Amf3Marker::Array);
  const qsizetype before = elements_;
  AmfArrayPtr shared;
  if (options_.sharedContainers) {
    shared = AmfArray::create();
    openShared(index, shared);
  }

  QVariantMap named;
  for (;;) {
    QString key;
    if (!readString(key)) {
      return false;
    }
    if (key.isEmpty()) {
      break;
    }
    QVariant value;
    if (!readValue(value)) {
      return false;
    }
    // A repeated key keeps the value read last.
    named.insert(key, value);
  }
  QVariantList dense;
  // A count of one million reserves just 4096 slots; the list grows further only as items really
  // arrive.
  dense.reserve(qMin(denseCount, kMaxReserve));
  for (qsizetype i = 0; i < denseCount; ++i) {
    QVariant value;
    if (!readValue(value)) {
      return false;
    }
    dense.append(std::move(value));
  }

  if (shared) {
    // Filled once everything is read. A reference taken meanwhile holds the same array and so sees
    // these contents too.
    shared->dense() = std::move(dense);
    shared->named() = std::move(named);
    closeShared(index);
    out = AmfValue::of(shared);
  } else if (!named.isEmpty()) {
    // A plain list has no place for named items. As the entry stays incomplete until now, an array
    // like this cannot refer to itself with sharing off.
    const AmfArrayPtr array = AmfArray::create(std::move(dense), std::move(named));
    madeArrays_.push_back(array);
    out = AmfValue::of(array);
    completeEntry(index, out, 1);
  } else {
    out = dense;
    // A list of three integers weighs 3; with the one that readValue() charges for the reference,
    // a repeat costs 4, the same as the original.
    completeEntry(index, out, elements_ - before);
  }
  return true;
}

// Low header bits, in order: inline object, inline traits, externalizable, dynamic; the rest
// counts sealed names. A header of 0x23 is an inline object with new, non-dynamic traits and 0x23
// >> 4 = 2 sealed names.
bool Decoder::readObject(QVariant& out) {
  quint32 header = 0;
  if (!readU29(header)) {
    return false;
  }
  if (!(header & 1)) {
    return readReference(header >> 1, Amf3Marker::Object, out);
  }

  Traits traits;
  if (!(header & 2)) {
    // A header of 5 (binary 101) is an inline object that uses traits number 1.
    const quint32 traitsIndex = header >> 2;
    if (traitsIndex >= traits_.size()) {
      return fail(QStringLiteral("traits reference %1 out of range (%2 traits)")
                      .arg(traitsIndex)
                      .arg(traits_.size()));
    }
    // Copied, because nested objects may add to traits_ and move its elements while the member
    // loop below still uses the names.
    traits = traits_[traitsIndex];
  } else {
    const bool externalizable = header & 4;
    traits.dynamic = header & 8;
    const qsizetype sealedCount = qsizetype(header >> 4);
    if (!readString(traits.className)) {
      return false;
    }
    // Such a class writes its body in a format of its own with no length given, so it cannot even
    // be skipped.
    if (externalizable) {
      return fail(QStringLiteral("externalizable class '%1' cannot be read").arg(traits.className));
    }
    // Names are charged as well as the values that follow, since each one is stored.
    if (!checkCount(sealedCount, 1, "sealed member count") || !spend(sealedCount)) {
      return false;
    }
    traits.sealed.reserve(qMin(sealedCount, kMaxReserve));
    for (qsizetype i = 0; i < sealedCount; ++i) {
      QString name;
      if (!readString(name)) {
        return false;
      }
      traits.sealed.append(name);
    }
    // Added before any member is read, so a nested object of the same shape can already refer to
    // it.
    traits_.push_back(traits);
  }

  AmfObjectPtr object;
  if (!traits.className.isEmpty()) {
    object = registry_.create(traits.className);
    if (!object) {
      if (options_.unknownAlias == Amf3Reader::UnknownAlias::Fail) {
        return fail(QStringLiteral("unknown class alias '%1'").arg(traits.className));
      }
      // The members are kept in a generic object that remembers the alias it came with.
      object = AmfObject::create();
      object->setUnregisteredAlias(traits.className);
    }
  } else if (options_.sharedContainers) {
    // With sharing off an object without a class name stays null here and ends as a plain map.
    object = AmfObject::create();
  }

  const qsizetype index = addEntry(Amf3Marker::Object);
  const qsizetype before = elements_;
  if (object) {
    openShared(index, object);
  }
  QVariantMap members;
  // Values carry no names of their own; position in the traits decides which member each belongs
  // to.
  for (const QString& name : traits.sealed) {
    QVariant value;
    if (!readValue(value)) {
      return false;
    }
    members.insert(name, value);
  }
  if (traits.dynamic) {
    for (;;) {
      QString key;
      if (!readString(key)) {
        return false;
      }
      if (key.isEmpty()) {
        break;
      }
      QVariant value;
      if (!readValue(value)) {
        return false;
      }
      // A dynamic key equal to a sealed name replaces that member's value.
      members.insert(key, value);
    }
  }

  if (object) {
    // Members the factory set up stay unless the data names them.
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
      // Runs after all reading, in the map's key order rather than the order of the data.
      object->setValue(it.key(), it.value());
    }
    closeShared(index);
    out = AmfValue::of(object);
  } else {
    out = members;
    // As for plain lists, the weight covers everything read inside the record.
    completeEntry(index, out, elements_ - before);
  }
  return true;
}

bool Decoder::readNumberVector(Amf3Marker marker, QVariant& out) {
  quint32 header = 0;
  if (!readU29(header)) {
    return false;
  }
  if (!(header & 1)) {
    return readReference(header >> 1, marker, out);
  }
  const qsizetype count = qsizetype(header >> 1);
  quint8 fixed = 0;
  // Read to move past the flag; the result does not carry it.
  if (!readByte(fixed)) {
    return false;
  }
  const qsizetype itemSize = marker == Amf3Marker::VectorDouble ? 8 : 4;
  // Items bypass readValue(), so the whole count is charged here. The length check also covers all
  // item bytes, which is why the loop reads without testing.
  if (!checkCount(count, itemSize, "vector length") || !spend(count)) {
    return false;
  }
  const qsizetype index = addEntry(marker);
  QVariantList items;
  // The full count can be reserved, as bytes and budget for it are already confirmed.
  items.reserve(count);
  for (qsizetype i = 0; i < count; ++i) {
    const uchar* at = data_ + pos_;
    switch (marker) {
      case Amf3Marker::VectorInt:
        items.append(qFromBigEndian<qint32>(at));
        break;
      case Amf3Marker::VectorUInt:
        items.append(qFromBigEndian<quint32>(at));
        break;
      default:
        items.append(std::bit_cast<double>(qFromBigEndian<quint64>(at)));
        break;
    }
    pos_ += itemSize;
  }
  if (options_.sharedContainers) {
    // Numbers hold no references, so the array is never seen half read and needs no openShared().
    const AmfArrayPtr array = AmfArray::create(std::move(items));
    madeArrays_.push_back(array);
    out = AmfValue::of(array);
    completeEntry(index, out, 1);
  } else {
    out = items;
    completeEntry(index, out, count + 1);
  }
  return true;
}

bool Decoder::readObjectVector(QVariant& out) {
  quint32 header = 0;
  if (!readU29(header)) {
    return false;
  }
  if (!(header & 1)) {
    return readReference(header >> 1, Amf3Marker::VectorObject, out);
  }
  const qsizetype count = qsizetype(header >> 1);
  quint8 fixed = 0;
  QString typeName;  // the element class; the values carry their own
  // The type name must be read even though it is not used: it advances the position and may add to
  // the string table, which later indexes count on.
  if (!readByte(fixed) || !readString(typeName) || !checkCount(count, 1, "vector length")) {
    return false;
  }
  const qsizetype index = addEntry(Amf3Marker::VectorObject);
  const qsizetype before = elements_;
  AmfArrayPtr shared;
  if (options_.sharedContainers) {
    shared = AmfArray::create();
    openShared(index, shared);
  }
  QVariantList items;
  items.reserve(qMin(count, kMaxReserve));
  for (qsizetype i = 0; i < count; ++i) {
    QVariant value;
    if (!readValue(value)) {
      return false;
    }
    items.append(std::move(value));
  }
  if (shared) {
    // The items move into the array already entered in the table, so references from inside it
    // stay valid.
    shared->dense() = std::move(items);
    closeShared(index);
    out = AmfValue::of(shared);
  } else {
    out = items;
    completeEntry(index, out, elements_ - before);
  }
  return true;
}

}  // namespace

Amf3Reader::Amf3Reader() : registry_(ClassAliasRegistry::global()) {}

Amf3Reader::Amf3Reader(ClassAliasRegistry registry) : registry_(std::move(registry)) {}

Amf3Reader::Amf3Reader(ClassAliasRegistry registry, Options options)
    : registry_(std::move(registry)), options_(options) {}

// Tables and budget start empty for each call. On failure the result has no value, only the error,
// its offset and how far the read got.
Amf3Reader::Result Amf3Reader::read(QByteArrayView bytes) const {
  Result result;
  Decoder decoder(bytes, registry_, options_);
  QVariant value;
  if (!decoder.readValue(value)) {
    value = QVariant();
    decoder.cutSharedContainers();
    result.error = decoder.error();
    result.errorOffset = decoder.errorOffset();
    result.bytesRead = decoder.position();
    return result;
  }
  result.bytesRead = decoder.position();
  // If the value ends after 2 of 3 bytes, this reports 1 byte left over at offset 2 and drops the
  // value.
  if (!options_.allowTrailingBytes && decoder.position() != bytes.size()) {
    value = QVariant();
    // The value was read whole and may contain cycles, which dropping it alone would not free.
    decoder.cutSharedContainers();
    result.error =
        QStringLiteral("%1 bytes after the value").arg(bytes.size() - decoder.position());
    result.errorOffset = decoder.position();
    return result;
  }
  // Only a reference into a container still being read closes a cycle; without one, whatever
  // the value does not reach is freed by its reference counts alone.
  if (decoder.cyclic()) {
    // Can be false despite the test above, when the value with the cycle was replaced by a later
    // one under the same key.
    result.cyclic = decoder.cutUnreachable(value);
  }
  result.value = std::move(value);
  return result;
}

}  // namespace platform::data
