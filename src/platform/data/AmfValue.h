#pragma once

#include <QVariant>

#include "platform/data/AmfArray.h"
#include "platform/data/AmfObject.h"

namespace platform::data {

// How values of the typed-object format sit in a QVariant:
//   undefined        an invalid QVariant
//   null             a QVariant holding std::nullptr_t (AmfValue::null())
//   false/true       bool
//   integer, double  int (reads), double; writers also take the other integer types and float
//   string, XML      QString
//   date             QDateTime (UTC); NaN and out-of-range dates are an invalid QDateTime
//   byte array       QByteArray
//   array            QVariantList (dense, by value) or AmfArrayPtr (identity, named entries)
//   object           QVariantMap (plain Object, by value) or AmfObjectPtr (identity, alias)
// Plain QVariantMap/QVariantList copies have no identity: two copies of one record are written
// twice and read back as two records. Use the pointer types where sharing must survive.
class AmfValue {
 public:
  static QVariant undefined() { return {}; }
  static QVariant null() { return QVariant::fromValue(nullptr); }
  static QVariant of(AmfObjectPtr object) { return QVariant::fromValue(std::move(object)); }
  static QVariant of(AmfArrayPtr array) { return QVariant::fromValue(std::move(array)); }

  static bool isUndefined(const QVariant& value) { return !value.isValid(); }
  static bool isNull(const QVariant& value);

  // The object or array a value holds; null when it holds something else.
  static AmfObjectPtr object(const QVariant& value);
  static AmfArrayPtr array(const QVariant& value);

  // Empties every AmfObject and AmfArray reachable from `value`, cutting any cycles so the graph
  // can be freed. For graphs that refer back into themselves, once they are no longer needed.
  static void clearGraph(const QVariant& value);
};

}  // namespace platform::data
