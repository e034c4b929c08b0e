#pragma once

#include "experimentalApparatus/ElecMagnetTool/CoilMagnet.h"

namespace experimentalApparatus::ElecMagnetTool {

// The solenoid on its board: its left end the first pole (`magLR1`), 20 per volt; the picture
// takes touches on its opaque pixels only.
class SolenoidalWinding : public CoilMagnet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", SolenoidalWinding)

 public:
  inline static const QString ATLAS = QStringLiteral("SolenoidalWinding");

  SolenoidalWinding();

  const std::shared_ptr<BaseMagLR> magLR1;
  const std::shared_ptr<BaseMagLR> magLR2;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(0, -77); }
};

}  // namespace experimentalApparatus::ElecMagnetTool
