/*
 * Hands width and height to EquipmentToolNavigationAbstract, whose grid and touch handling it uses
 * unchanged.
 */
#include "physics/view/equipment_tool/EquipmentToolNavigationBasic.h"

namespace physics::view::equipment_tool {

EquipmentToolNavigationBasic::EquipmentToolNavigationBasic(double width, double height)
    : EquipmentToolNavigationAbstract(width, height) {}

}  // namespace physics::view::equipment_tool
