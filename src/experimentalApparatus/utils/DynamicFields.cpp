/*
 * Writes or erases one named value, depending on the QVariant's validity.
 */
#include "experimentalApparatus/utils/DynamicFields.h"

namespace experimentalApparatus::utils {

void DynamicFields::setField(const QString& name, const QVariant& value) {
  // A null but typed value, such as QVariant(QString()), is still valid and gets stored.
  if (value.isValid()) {
    fields.insert(name, value);
  } else {
    fields.remove(name);
  }
}

}  // namespace experimentalApparatus::utils
