#pragma once

#include "physics/view/equipment_tool/EquipmentToolNavigationAbstract.h"
#include "platform/display/ClassName.h"

namespace physics::view::equipment_tool {

// The grid of the toolbox's Assist tab.
class EquipmentToolNavigationAssist : public EquipmentToolNavigationAbstract {
  LAB_CLASS_NAME("physics.view.equipment_tool", EquipmentToolNavigationAssist)
 public:
  EquipmentToolNavigationAssist(double width, double height);
};

}  // namespace physics::view::equipment_tool
