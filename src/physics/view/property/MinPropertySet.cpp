#include "physics/view/property/MinPropertySet.h"

#include "physics/view/EquipmentShell.h"

namespace physics::view::property {

MinPropertySet::MinPropertySet() {
  setPivot(135, 135);
}

void MinPropertySet::setCurrentEquipmentShell(const std::shared_ptr<EquipmentShell>& shell) {
  shell_ = shell;
}

std::shared_ptr<EquipmentShell> MinPropertySet::currentEquipmentShell() const {
  return shell_.lock();
}

void MinPropertySet::setBackgroundSize(double width, double height) {
  backgroundWidth_ = width;
  backgroundHeight_ = height;
}

}  // namespace physics::view::property
