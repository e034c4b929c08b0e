#pragma once

#include "experimentalApparatus/ElecMagnetTool/ChargedRod.h"

namespace experimentalApparatus::ElecMagnetTool {

// A glass rod; rubbed with silk it becomes positive.
class GlassRob : public ChargedRod {
 public:
  GlassRob();
};

}  // namespace experimentalApparatus::ElecMagnetTool
