/*
 * Keeps a flat list of point poles and adds up their separate fields at any point, so the result
 * follows the entries present at the time of the call.
 */
#include "simulation/MagneticFieldCore.h"

#include <cmath>

namespace simulation {

void MagneticFieldCore::appendOne(const QString& uid, double magNum, double x, double y) {
  magArr_.push_back(ME{uid, magNum, Vector2DMath(x, y)});
}

void MagneticFieldCore::clear() {
  magArr_.clear();
}

Vector2DMath MagneticFieldCore::getOneMagV(const ME& entry, double x, double y) {
  if (entry.magNum == 0.0) return {};
  const double dx = x - entry.v.x;
  const double dy = y - entry.v.y;
  const double d2 = dx * dx + dy * dy;
  if (d2 == 0.0) return {};
  const double d = std::sqrt(d2);
  // Size and direction are worked out apart: a pole of -2 seen from 100 units to its right gives
  // size 200 and the vector (-200, 0), pointing back to the pole.
  const double size = std::fabs(CONST_k * entry.magNum / d2);
  const double sign = entry.magNum >= 0.0 ? 1.0 : -1.0;
  return {sign * size * dx / d, sign * size * dy / d};
}

Vector2DMath MagneticFieldCore::getMagV(double x, double y, const QStringList& exclude) const {
  Vector2DMath sum;
  for (const ME& entry : magArr_) {
    if (!exclude.isEmpty() && exclude.contains(entry.uid)) continue;
    sum.add(getOneMagV(entry, x, y));
  }
  return sum;
}

}  // namespace simulation
