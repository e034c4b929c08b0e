#pragma once

#include "physics/view/equipment_tool/EquipmentToolNavigationAbstract.h"

namespace physics::view::equipment_tool {

// The grid of the toolbox's Basic tab.
class EquipmentToolNavigationBasic : public EquipmentToolNavigationAbstract {
 public:
  EquipmentToolNavigationBasic(double width, double height);
};

}  // namespace physics::view::equipment_tool
