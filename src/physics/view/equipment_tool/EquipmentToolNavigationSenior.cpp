/*
 * Adds no behaviour of its own: the constructor forwards the size to
 * EquipmentToolNavigationAbstract.
 */
#include "physics/view/equipment_tool/EquipmentToolNavigationSenior.h"

namespace physics::view::equipment_tool {

EquipmentToolNavigationSenior::EquipmentToolNavigationSenior(double width, double height)
    : EquipmentToolNavigationAbstract(width, height) {}

}  // namespace physics::view::equipment_tool
