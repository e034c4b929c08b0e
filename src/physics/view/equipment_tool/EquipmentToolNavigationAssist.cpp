/*
 * Only passes the tab's size through; the tiles, scrolling and dragging all come from
 * EquipmentToolNavigationAbstract.
 */
#include "physics/view/equipment_tool/EquipmentToolNavigationAssist.h"

namespace physics::view::equipment_tool {

EquipmentToolNavigationAssist::EquipmentToolNavigationAssist(double width, double height)
    : EquipmentToolNavigationAbstract(width, height) {}

}  // namespace physics::view::equipment_tool
