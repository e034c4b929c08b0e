#pragma once

#include "platform/display/ClassName.h"

#include "experimentalApparatus/ElecMagnetTool/ChargedRod.h"

namespace experimentalApparatus::ElecMagnetTool {

// A rubber rod; rubbed with fur it becomes negative.
class RubberRod : public ChargedRod {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", RubberRod)
 public:
  RubberRod();
};

}  // namespace experimentalApparatus::ElecMagnetTool
