#pragma once

#include "platform/display/ClassName.h"

#include "experimentalApparatus/ElecMagnetTool/RubbingCloth.h"

namespace experimentalApparatus::ElecMagnetTool {

// A silk cloth: held and moved against a glass rod, it makes the rod positive.
class SilkHandKerchief : public RubbingCloth {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", SilkHandKerchief)
 public:
  SilkHandKerchief();

  std::optional<QPointF> dragDropPoint() const override { return QPointF(-146, -106); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(152, -10); }
};

}  // namespace experimentalApparatus::ElecMagnetTool
