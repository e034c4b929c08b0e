/*
 * Works out plane distances and lengths from the raw components; dist goes through dist_XY to
 * distSquared_XY, so from (0, 0) to (3, 4) they give 5, 5 and 25.
 */
#include "simulation/Vector2DMath.h"

#include <cmath>

namespace simulation {

void Vector2DMath::add(const Vector2DMath& v) {
  x += v.x;
  y += v.y;
}

double Vector2DMath::dist(const Vector2DMath& v) const {
  return dist_XY(v.x, v.y);
}

double Vector2DMath::dist_XY(double px, double py) const {
  return std::sqrt(distSquared_XY(px, py));
}

double Vector2DMath::distSquared_XY(double px, double py) const {
  const double dx = px - x;
  const double dy = py - y;
  return dx * dx + dy * dy;
}

double Vector2DMath::length() const {
  return std::hypot(x, y);
}

}  // namespace simulation
