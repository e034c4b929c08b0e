#pragma once

#include "experimentalApparatus/ElecMagnetTool/CoilMagnet.h"

namespace experimentalApparatus::ElecMagnetTool {

// The electromagnet of 50 turns: as the one of 100 turns, with half its strength (10 per volt).
class ElectriMag50cElectri : public CoilMagnet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ElectriMag50cElectri)

 public:
  inline static const QString ATLAS = QStringLiteral("ElectriMag50cElectri");

  ElectriMag50cElectri();

  const std::shared_ptr<BaseMagLR> left;
  const std::shared_ptr<BaseMagLR> right;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(4, -25); }
};

}  // namespace experimentalApparatus::ElecMagnetTool
