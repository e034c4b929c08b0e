/*
 * Tells apart the kinds of value a QVariant can hold and takes whole object graphs apart. The
 * readers compare the stored type exactly and hand back a shared pointer, or null for another
 * type. clearGraph builds on them to find every shared node, then empties the nodes so that no
 * cycle keeps them alive.
 */
#include "platform/data/AmfValue.h"

#include <QSet>
#include <vector>

namespace platform::data {

// Compares the type, so an invalid QVariant, which stands for undefined, does not count as null.
bool AmfValue::isNull(const QVariant& value) {
  return value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

AmfObjectPtr AmfValue::object(const QVariant& value) {
  if (value.metaType() != QMetaType::fromType<AmfObjectPtr>()) {
    return nullptr;
  }
  return value.value<AmfObjectPtr>();
}

AmfArrayPtr AmfValue::array(const QVariant& value) {
  if (value.metaType() != QMetaType::fromType<AmfArrayPtr>()) {
    return nullptr;
  }
  return value.value<AmfArrayPtr>();
}

void AmfValue::clearGraph(const QVariant& value) {
  // Walk first, then clear: clearing while walking would drop what is still to be visited.
  std::vector<AmfObjectPtr> objects;
  std::vector<AmfArrayPtr> arrays;
  // Nodes already visited, by address; this is what ends the walk on a cycle such as a -> b -> a.
  // The two vectors hold each node, so no address can be freed and reused meanwhile.
  QSet<const void*> seen;
  std::vector<QVariant> pending{value};
  while (!pending.empty()) {
    const QVariant current = std::move(pending.back());
    pending.pop_back();
    if (const AmfObjectPtr object = AmfValue::object(current)) {
      if (!seen.contains(object.get())) {
        seen.insert(object.get());
        objects.push_back(object);
        for (const QVariant& member : object->members()) pending.push_back(member);
      }
    } else if (const AmfArrayPtr array = AmfValue::array(current)) {
      if (!seen.contains(array.get())) {
        seen.insert(array.get());
        arrays.push_back(array);
        for (const QVariant& item : array->dense()) pending.push_back(item);
        for (const QVariant& item : array->named()) pending.push_back(item);
      }
    } else if (current.typeId() == QMetaType::QVariantList) {
      // Plain lists and maps are copies without identity, so they are searched for shared nodes
      // but not emptied themselves.
      for (const QVariant& item : current.toList()) pending.push_back(item);
    } else if (current.typeId() == QMetaType::QVariantMap) {
      for (const QVariant& item : current.toMap()) pending.push_back(item);
    }
  }
  for (const AmfObjectPtr& object : objects) object->members().clear();
  for (const AmfArrayPtr& array : arrays) {
    array->dense().clear();
    array->named().clear();
  }
}

}  // namespace platform::data
