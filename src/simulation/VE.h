#pragma once

#include <QString>

#include "simulation/Vector2DMath.h"

namespace simulation {

// One charge entry of the electric field core: a carrier's id, charge, charge point (stage
// units) and the number of charge the other entries induce on it.
struct VE {
  QString uid;
  double elecNum = 0.0;
  Vector2DMath v;
  double ganNum = 0.0;
};

}  // namespace simulation
