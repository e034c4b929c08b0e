#pragma once

#include "physics/view/equipment_tool/EquipmentToolNavigationAbstract.h"
#include "platform/display/ClassName.h"

namespace physics::view::equipment_tool {

// The grid of the toolbox's Basic tab.
class EquipmentToolNavigationBasic : public EquipmentToolNavigationAbstract {
  LAB_CLASS_NAME("physics.view.equipment_tool", EquipmentToolNavigationBasic)
 public:
  EquipmentToolNavigationBasic(double width, double height);
};

}  // namespace physics::view::equipment_tool
