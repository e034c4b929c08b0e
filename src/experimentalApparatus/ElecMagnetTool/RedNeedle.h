#pragma once

#include "experimentalApparatus/ElecMagnetTool/BaseNeedle.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus::ElecMagnetTool {

// The red probe needle of the equipotential board.
class RedNeedle : public BaseNeedle {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", RedNeedle)
 public:
  inline static const QString ATLAS = QStringLiteral("RedNeedle");

  RedNeedle();
  ~RedNeedle() override;
};

}  // namespace experimentalApparatus::ElecMagnetTool
