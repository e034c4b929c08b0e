#pragma once

#include <QString>

#include "simulation/Vector2DMath.h"

namespace simulation {

// One pole entry of a magnetic pass: its uid, its strength when loaded (north positive) and its
// pole point in stage units.
struct ME {
  QString uid;
  double magNum = 0.0;
  Vector2DMath v;
};

}  // namespace simulation
