#pragma once

#include <QPointF>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"

namespace experimentalApparatus::ElecMagnetTool {

// One half of a rod: a carrier with the half's charge. The left half is the long strip that
// touches other bodies; the right half is only a second charge point near the rod's far end.
class RodHalf : public StaticElectriBC {
 public:
  ~RodHalf() override;

 protected:
  enum class Side { Left, Right };
  explicit RodHalf(Side side);
};

class GlassLeft : public RodHalf {
 public:
  GlassLeft() : RodHalf(Side::Left) {}
};
class GlassRight : public RodHalf {
 public:
  GlassRight() : RodHalf(Side::Right) {}
};
class RubberRodLeft : public RodHalf {
 public:
  RubberRodLeft() : RodHalf(Side::Left) {}
};
class RubberRodRight : public RodHalf {
 public:
  RubberRodRight() : RodHalf(Side::Right) {}
};

}  // namespace experimentalApparatus::ElecMagnetTool
