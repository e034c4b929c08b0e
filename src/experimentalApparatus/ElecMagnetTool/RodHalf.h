#pragma once

#include "platform/display/ClassName.h"

#include <QPointF>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"

namespace experimentalApparatus::ElecMagnetTool {

// One half of a rod: a carrier with the half's charge. The left half is the long strip that
// touches other bodies; the right half is only a second charge point near the rod's far end.
class RodHalf : public StaticElectriBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", RodHalf)
 public:
  ~RodHalf() override;

 protected:
  enum class Side { Left, Right };
  explicit RodHalf(Side side);
};

class GlassLeft : public RodHalf {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", GlassLeft)
 public:
  GlassLeft() : RodHalf(Side::Left) {}
};
class GlassRight : public RodHalf {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", GlassRight)
 public:
  GlassRight() : RodHalf(Side::Right) {}
};
class RubberRodLeft : public RodHalf {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", RubberRodLeft)
 public:
  RubberRodLeft() : RodHalf(Side::Left) {}
};
class RubberRodRight : public RodHalf {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", RubberRodRight)
 public:
  RubberRodRight() : RodHalf(Side::Right) {}
};

}  // namespace experimentalApparatus::ElecMagnetTool
