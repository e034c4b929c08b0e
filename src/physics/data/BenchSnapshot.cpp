/*
 * Converts apparatus records between two forms: shared arrays of shared objects, and plain maps
 * and lists. One recursive copier does the work in both directions: storing wraps its results in
 * new shared objects, and reading runs it over the entries again, so nested maps and lists are not
 * shared between a snapshot and its source. adopt() passes an already shared snapshot through
 * untouched, and sharedRecords() hands out the stored objects themselves.
 */
#include "physics/data/BenchSnapshot.h"

#include "experimentalApparatus/NumericalList.h"
#include "platform/data/AmfArray.h"
#include "platform/data/AmfValue.h"

namespace physics::data {

using platform::data::AmfArray;
using platform::data::AmfArrayPtr;
using platform::data::AmfObject;
using platform::data::AmfObjectPtr;
using platform::data::AmfValue;

namespace {

// Records nest a few levels (a wire's rope, an option list); anything deeper is cut off rather
// than followed into a cycle.
constexpr int kMaxDepth = 64;

// Depth 0 to 64 is copied; a value at depth 65 becomes an invalid variant, which is what ends a
// cyclic record. The option list is matched by its exact pointer type, and a null pointer of that
// type also gives an invalid variant.
QVariant plain(const QVariant& value, int depth) {
  if (depth > kMaxDepth) return {};
  if (value.metaType() == QMetaType::fromType<experimentalApparatus::NumericalPtr>()) {
    const auto list = value.value<experimentalApparatus::NumericalPtr>();
    return list ? QVariant(list->toVariantList()) : QVariant();
  }
  if (const AmfObjectPtr object = AmfValue::object(value)) {
    QVariantMap out;
    for (auto it = object->members().cbegin(); it != object->members().cend(); ++it) {
      out.insert(it.key(), plain(it.value(), depth + 1));
    }
    return out;
  }
  if (const AmfArrayPtr array = AmfValue::array(value)) {
    QVariantList out;
    out.reserve(array->dense().size());
    for (const QVariant& item : array->dense()) out.append(plain(item, depth + 1));
    return out;
  }
  if (value.typeId() == QMetaType::QVariantMap) {
    QVariantMap out;
    const QVariantMap in = value.toMap();
    for (auto it = in.cbegin(); it != in.cend(); ++it) {
      out.insert(it.key(), plain(it.value(), depth + 1));
    }
    return out;
  }
  if (value.typeId() == QMetaType::QVariantList) {
    QVariantList out;
    const QVariantList in = value.toList();
    out.reserve(in.size());
    for (const QVariant& item : in) out.append(plain(item, depth + 1));
    return out;
  }
  // Everything else passes through unchanged, so a pointer type not handled above would stay
  // shared between the copy and its source.
  return value;
}

QVariantMap plainRecord(const QVariant& entry) {
  const QVariant copy = plain(entry, 0);
  // An entry that is no record still yields a map, an empty one, so the number and order of
  // entries survive.
  return copy.typeId() == QMetaType::QVariantMap ? copy.toMap() : QVariantMap();
}

QVariantList entriesOf(const QVariant& snapshot) {
  if (const AmfArrayPtr array = AmfValue::array(snapshot)) return array->dense();
  if (snapshot.typeId() == QMetaType::QVariantList) return snapshot.toList();
  return {};
}

}  // namespace

QVariant BenchSnapshot::plainCopy(const QVariant& value) {
  return plain(value, 0);
}

bool BenchSnapshot::isNone(const QVariant& snapshot) {
  // An empty list is not none: it is a bench without apparatus.
  return !snapshot.isValid() || AmfValue::isNull(snapshot) ||
         (!AmfValue::array(snapshot) && snapshot.typeId() != QMetaType::QVariantList);
}

QVariant BenchSnapshot::store(const QVariantList& records) {
  QVariantList stored;
  stored.reserve(records.size());
  for (const QVariant& entry : records) {
    stored.append(AmfValue::of(AmfObject::create({}, plainRecord(entry))));
  }
  return AmfValue::of(AmfArray::create(std::move(stored)));
}

QVariant BenchSnapshot::store(const QVariant& snapshot) {
  // Has to come before entriesOf(), which gives an empty list for none too; without it, none would
  // be stored as an empty bench.
  if (isNone(snapshot)) return {};
  return store(entriesOf(snapshot));
}

QVariantList BenchSnapshot::records(const QVariant& snapshot) {
  QVariantList out;
  const QVariantList entries = entriesOf(snapshot);
  out.reserve(entries.size());
  for (const QVariant& entry : entries) out.append(plainRecord(entry));
  return out;
}

std::vector<AmfObjectPtr> BenchSnapshot::sharedRecords(const QVariant& snapshot) {
  std::vector<AmfObjectPtr> out;
  // Null pointers are kept, so index i here is the same entry as index i in records().
  for (const QVariant& entry : entriesOf(snapshot)) out.push_back(AmfValue::object(entry));
  return out;
}

QVariant BenchSnapshot::adopt(const QVariant& snapshot) {
  if (const AmfArrayPtr array = AmfValue::array(snapshot)) {
    bool stored = true;
    // One entry that is no shared object sends the whole snapshot to store(), which then copies
    // the shared entries as well. An empty shared array counts as stored.
    for (const QVariant& entry : array->dense()) stored = stored && AmfValue::object(entry);
    if (stored) return snapshot;
  }
  return store(snapshot);
}

QVariantList BenchSnapshot::storeList(const QVariant& list) {
  QVariantList out;
  for (const QVariant& snapshot : entriesOf(list)) {
    const QVariant stored = adopt(snapshot);
    // A stack never holds none; an entry that is no snapshot is an empty bench.
    out.append(stored.isValid() ? stored : store(QVariantList{}));
  }
  return out;
}

}  // namespace physics::data
