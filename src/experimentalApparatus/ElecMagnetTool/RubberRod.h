#pragma once

#include "experimentalApparatus/ElecMagnetTool/ChargedRod.h"

namespace experimentalApparatus::ElecMagnetTool {

// A rubber rod; rubbed with fur it becomes negative.
class RubberRod : public ChargedRod {
 public:
  RubberRod();
};

}  // namespace experimentalApparatus::ElecMagnetTool
