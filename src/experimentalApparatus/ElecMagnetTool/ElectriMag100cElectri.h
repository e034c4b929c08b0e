#pragma once

#include "experimentalApparatus/ElecMagnetTool/CoilMagnet.h"

namespace experimentalApparatus::ElecMagnetTool {

// The electromagnet of 100 turns: a nail wound with wire, its head the first pole (`left`) and
// its tip the second (`right`); 20 per volt on the first pole.
class ElectriMag100cElectri : public CoilMagnet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ElectriMag100cElectri)

 public:
  inline static const QString ATLAS = QStringLiteral("ElectriMag100cElectri");

  ElectriMag100cElectri();

  const std::shared_ptr<BaseMagLR> left;
  const std::shared_ptr<BaseMagLR> right;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(4, -25); }
};

}  // namespace experimentalApparatus::ElecMagnetTool
