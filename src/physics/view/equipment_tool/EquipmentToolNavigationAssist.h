#pragma once

#include "physics/view/equipment_tool/EquipmentToolNavigationAbstract.h"

namespace physics::view::equipment_tool {

// The grid of the toolbox's Assist tab.
class EquipmentToolNavigationAssist : public EquipmentToolNavigationAbstract {
 public:
  EquipmentToolNavigationAssist(double width, double height);
};

}  // namespace physics::view::equipment_tool
