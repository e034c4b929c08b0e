#pragma once

#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"

namespace experimentalApparatus::ElecMagnetTool {

// One pole of a magnet: a rectangle of w x h holding clips, with its pole point inside it.
class BaseMagLR : public StaticMagBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool.base", BaseMagLR)

 public:
  BaseMagLR(double magNum, double w, double h, double poleX, double poleY);
};

}  // namespace experimentalApparatus::ElecMagnetTool
