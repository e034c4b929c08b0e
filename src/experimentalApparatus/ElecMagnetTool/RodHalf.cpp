/*
 * Gives the left half a strip 350 by 23 as its outline, and the right half a tiny patch with
 * canhit switched off.
 */
#include "experimentalApparatus/ElecMagnetTool/RodHalf.h"

namespace experimentalApparatus::ElecMagnetTool {

RodHalf::RodHalf(Side side) {
  if (side == Side::Left) {
    init({{20, 10}, {370, 10}, {370, 33}, {20, 33}}, 0.0, false, std::nullopt, QPointF(20, 20));
  } else {
    init({{0, 10}, {1, 10}, {1, 1}, {0, 1}}, 0.0, false, std::nullopt, QPointF(190, 20));
    canhit = false;
  }
}

RodHalf::~RodHalf() = default;

}  // namespace experimentalApparatus::ElecMagnetTool
