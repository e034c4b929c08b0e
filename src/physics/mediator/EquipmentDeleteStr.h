#pragma once

#include <QString>

namespace physics::mediator {

// Types of the "DEL_ONE_EQUIPMENT" notification.
class EquipmentDeleteStr {
 public:
  EquipmentDeleteStr() = delete;

  // Delete without the delete sound.
  inline static const QString SAVE_NONE = QStringLiteral("saveNone");
  // Take an undo snapshot of the bench before deleting.
  inline static const QString SAVE_DATA = QStringLiteral("saveData");
};

}  // namespace physics::mediator
