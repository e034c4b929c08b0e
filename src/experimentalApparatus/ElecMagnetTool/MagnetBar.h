#pragma once

#include "experimentalApparatus/ElecMagnetTool/MagnetBase.h"

namespace experimentalApparatus::ElecMagnetTool {

// The bar magnet: south pole at its left end, north at its right.
class MagnetBar : public MagnetBase {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", MagnetBar)

 public:
  MagnetBar();
  std::optional<QRectF> dragrect() const override { return QRectF(-200, 0, 400, 100); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(4, -40); }
};

}  // namespace experimentalApparatus::ElecMagnetTool
