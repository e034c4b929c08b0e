/*
 * Keeps a flat list of point charges and derives from it how strongly each is induced by the rest
 * and what field they make at a point. Entries go in with an induced number of zero and caculate
 * fills it. The field depends only on charge and position, so getElecV needs no earlier caculate.
 */
#include "simulation/ElectricFieldCore.h"

#include <cmath>

namespace simulation {

void ElectricFieldCore::appendOne(const QString& uid, double elecNum, double x, double y) {
  elecArr_.push_back(VE{uid, elecNum, Vector2DMath(x, y), 0.0});
}

void ElectricFieldCore::clear() {
  elecArr_.clear();
}

double ElectricFieldCore::getTwo_ganNum(double d) {
  if (d <= GAN_VALID_MINDIS) return 1.0;
  if (d >= GAN_VALID_MAXDIS) return 0.0;
  return GAN_VALID_MINDIS / d;
}

void ElectricFieldCore::caculate() {
  for (VE& entry : elecArr_) entry.ganNum = 0.0;
  const size_t n = elecArr_.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      VE& a = elecArr_[i];
      VE& b = elecArr_[j];
      // Each pair is met once and feeds both ends: charges 2 and -3 at distance 80 have weight
      // 0.5, so the first gains 1.5 and the second 1.
      const double w = getTwo_ganNum(a.v.dist(b.v));
      if (w == 0.0) continue;
      a.ganNum += std::fabs(b.elecNum) * w;
      b.ganNum += std::fabs(a.elecNum) * w;
    }
  }
}

Vector2DMath ElectricFieldCore::getOneElecV(const VE& entry, double x, double y) {
  const double d2 = entry.v.distSquared_XY(x, y);
  if (d2 == 0.0 || entry.elecNum == 0.0) return {};
  const double d = std::sqrt(d2);
  if (d > FIELD_MAXDIS) return {};
  // k q / d^2 along the unit vector from the charge to the point; a negative q turns it round.
  const double scale = CONST_k * entry.elecNum / (d2 * d);
  return {(x - entry.v.x) * scale, (y - entry.v.y) * scale};
}

Vector2DMath ElectricFieldCore::getElecV(double x, double y, const QStringList& exclude) const {
  Vector2DMath sum;
  for (const VE& entry : elecArr_) {
    if (!exclude.isEmpty() && exclude.contains(entry.uid)) continue;
    sum.add(getOneElecV(entry, x, y));
  }
  return sum;
}

}  // namespace simulation
