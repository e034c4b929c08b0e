/*
 * Carries an option list into and out of QVariant, either as the shared pointer itself or as a
 * plain list that ends with the chosen index.
 */
#include "experimentalApparatus/NumericalList.h"

#include <cmath>

namespace experimentalApparatus {

QVariantList NumericalList::toVariantList() const {
  QVariantList out;
  out.reserve(items.size() + 1);
  for (const NumericalItem& item : items) out.append(item.toRecord());
  out.append(index);
  return out;
}

std::shared_ptr<NumericalList> NumericalList::fromVariant(const QVariant& value) {
  if (value.canConvert<NumericalPtr>() && value.typeId() == qMetaTypeId<NumericalPtr>()) {
    return value.value<NumericalPtr>();
  }
  if (value.typeId() != QMetaType::QVariantList) return nullptr;
  const QVariantList plain = value.toList();
  if (plain.isEmpty()) return nullptr;
  auto list = std::make_shared<NumericalList>();
  // Stops one short of the end, where the index stands: [a, b, 1] gives two options, and [1] gives
  // none.
  for (qsizetype i = 0; i + 1 < plain.size(); ++i) {
    list->items.append(NumericalItem::fromRecord(plain.at(i)));
  }
  bool ok = false;
  const double last = plain.last().toDouble(&ok);
  // The bounds keep the cast to int in range: 2.0 gives 2, while 2.5, -1 and NaN fall back to 0.
  const bool whole =
      ok && std::isfinite(last) && last == std::floor(last) && last >= 0 && last < double(1 << 30);
  list->index = whole ? int(last) : 0;
  return list;
}

QVariant NumericalList::toVariant(const std::shared_ptr<NumericalList>& list) {
  if (!list) return {};
  return QVariant::fromValue(list);
}

}  // namespace experimentalApparatus
