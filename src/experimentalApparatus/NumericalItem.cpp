/*
 * Turns one option into a QVariantMap and reads it back; both directions must use the same "label"
 * and "data" keys.
 */
#include "experimentalApparatus/NumericalItem.h"

#include <QVariantMap>

namespace experimentalApparatus {

QVariantMap NumericalItem::toRecord() const {
  QVariantList values;
  values.reserve(data.size());
  for (double v : data) values.append(v);
  return {{QStringLiteral("label"), label}, {QStringLiteral("data"), values}};
}

NumericalItem NumericalItem::fromRecord(const QVariant& record) {
  NumericalItem item;
  if (record.typeId() != QMetaType::QVariantMap) return item;
  const QVariantMap map = record.toMap();
  const QVariant label = map.value(QStringLiteral("label"));
  if (label.typeId() == QMetaType::QString) item.label = label.toString();
  const QVariant values = map.value(QStringLiteral("data"));
  if (values.typeId() == QMetaType::QVariantList) {
    for (const QVariant& v : values.toList()) {
      bool ok = false;
      const double d = v.toDouble(&ok);
      // A value that does not convert is stored as 0 rather than skipped, so the later ones keep
      // their positions: [2.5, "x", 3] reads as [2.5, 0, 3].
      item.data.append(ok ? d : 0.0);
    }
  }
  return item;
}

}  // namespace experimentalApparatus
