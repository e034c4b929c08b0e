#pragma once

#include "platform/display/ClassName.h"

#include "experimentalApparatus/ElecMagnetTool/RubbingCloth.h"

namespace experimentalApparatus::ElecMagnetTool {

// Fur: held and moved against a rubber rod, it makes the rod negative.
class Fur : public RubbingCloth {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", Fur)
 public:
  Fur();

  std::optional<QPointF> dragDropPoint() const override { return QPointF(-203, -79); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(222, 0); }
};

}  // namespace experimentalApparatus::ElecMagnetTool
