/*
 * Hands the base class a w by h rectangle, its corners listed in order around the outline from (0,
 * 0).
 */
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"

namespace experimentalApparatus::ElecMagnetTool {

BaseMagLR::BaseMagLR(double magNum, double w, double h, double poleX, double poleY) {
  init({{0, 0}, {w, 0}, {w, h}, {0, h}}, magNum, false, std::nullopt, QPointF(poleX, poleY));
}

}  // namespace experimentalApparatus::ElecMagnetTool
