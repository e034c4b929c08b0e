#pragma once

#include "experimentalApparatus/ElecMagnetTool/MagnetBase.h"

namespace experimentalApparatus::ElecMagnetTool {

// The horseshoe magnet, open to the right: south pole on the upper arm, north on the lower.
class MagnetHorseShoe : public MagnetBase {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", MagnetHorseShoe)

 public:
  MagnetHorseShoe();
  std::optional<QPointF> delBtnPoint() const override { return QPointF(4, -90); }
};

}  // namespace experimentalApparatus::ElecMagnetTool
