#pragma once

#include "experimentalApparatus/ElecMagnetTool/BaseNeedle.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus::ElecMagnetTool {

// The black probe needle of the equipotential board.
class BlackNeedle : public BaseNeedle {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", BlackNeedle)
 public:
  inline static const QString ATLAS = QStringLiteral("BlackNeedle");

  BlackNeedle();
  ~BlackNeedle() override;
};

}  // namespace experimentalApparatus::ElecMagnetTool
