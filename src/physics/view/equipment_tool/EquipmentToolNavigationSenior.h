#pragma once

#include "physics/view/equipment_tool/EquipmentToolNavigationAbstract.h"
#include "platform/display/ClassName.h"

namespace physics::view::equipment_tool {

// The grid of the toolbox's Senior tab.
class EquipmentToolNavigationSenior : public EquipmentToolNavigationAbstract {
  LAB_CLASS_NAME("physics.view.equipment_tool", EquipmentToolNavigationSenior)
 public:
  EquipmentToolNavigationSenior(double width, double height);
};

}  // namespace physics::view::equipment_tool
