#pragma once

#include "platform/display/ClassName.h"

#include "experimentalApparatus/ElecMagnetTool/ChargedRod.h"

namespace experimentalApparatus::ElecMagnetTool {

// A glass rod; rubbed with silk it becomes positive.
class GlassRob : public ChargedRod {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", GlassRob)
 public:
  GlassRob();
};

}  // namespace experimentalApparatus::ElecMagnetTool
