#pragma once

#include <QList>
#include <QMetaType>
#include <QVariant>
#include <memory>

#include "experimentalApparatus/NumericalItem.h"

namespace experimentalApparatus {

// An apparatus' option list: its options followed by the index of the chosen one. Held by
// shared pointer: the apparatus, the shell and the snapshots that hold it share one list, so an
// option edited in place shows in all of them.
class NumericalList {
 public:
  NumericalList() = default;
  NumericalList(QList<NumericalItem> items, int index = 0)
      : items(std::move(items)), index(index) {}

  QList<NumericalItem> items;
  // The chosen option: the list's last element.
  int index = 0;

  // Elements counted as the plain list has them: the options and the index.
  int length() const { return int(items.size()) + 1; }

  // The plain form: each option as {label, data}, then the index.
  QVariantList toVariantList() const;
  // A list from a value: the same shared list when the value carries one, a new list from the
  // plain form, none for anything else (none, an empty list, not a list). A last element that
  // is no whole number gives the index 0.
  static std::shared_ptr<NumericalList> fromVariant(const QVariant& value);
  // The value a record holds: the shared list itself (none stays none).
  static QVariant toVariant(const std::shared_ptr<NumericalList>& list);

  bool operator==(const NumericalList& other) const = default;
};

using NumericalPtr = std::shared_ptr<NumericalList>;

}  // namespace experimentalApparatus

Q_DECLARE_METATYPE(experimentalApparatus::NumericalPtr)
