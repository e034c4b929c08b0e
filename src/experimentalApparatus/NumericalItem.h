#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace experimentalApparatus {

// One option of an apparatus' option list: the text the panel shows and the values that
// deassignData applies ("5Ω" with [5], "2.5W,3V" with [2.5, 3]).
struct NumericalItem {
  QString label;
  QList<double> data;

  // {label, data} as a plain record.
  QVariantMap toRecord() const;
  // From a plain record; missing or ill-typed fields give "" and an empty list.
  static NumericalItem fromRecord(const QVariant& record);

  bool operator==(const NumericalItem& other) const = default;
};

}  // namespace experimentalApparatus
