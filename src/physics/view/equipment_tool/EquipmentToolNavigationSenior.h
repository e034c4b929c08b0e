#pragma once

#include "physics/view/equipment_tool/EquipmentToolNavigationAbstract.h"

namespace physics::view::equipment_tool {

// The grid of the toolbox's Senior tab.
class EquipmentToolNavigationSenior : public EquipmentToolNavigationAbstract {
 public:
  EquipmentToolNavigationSenior(double width, double height);
};

}  // namespace physics::view::equipment_tool
