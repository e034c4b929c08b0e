#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "simulation/VE.h"
#include "simulation/Vector2DMath.h"

namespace simulation {

// The calculator of the electric pass: point charges, the charge each induces on the others
// (by distance, whatever the sign) and the field they make at any point.
class ElectricFieldCore {
 public:
  static constexpr double CONST_k = 9000000000.0;
  // Induction is full up to this distance and nil from GAN_VALID_MAXDIS on.
  static constexpr double GAN_VALID_MINDIS = 40.0;
  static constexpr double GAN_VALID_MAXDIS = 120.0;
  // No charge acts beyond this distance.
  static constexpr double FIELD_MAXDIS = 2.0 * GAN_VALID_MAXDIS;

  void appendOne(const QString& uid, double elecNum, double x, double y);
  void clear();
  // Every entry's ganNum: the sum over the other entries of |their charge| x weight(distance).
  void caculate();
  // The summed field at (x, y) of every entry whose uid is not in `exclude`.
  Vector2DMath getElecV(double x, double y, const QStringList& exclude = {}) const;
  const std::vector<VE>& elecArr() const { return elecArr_; }

  // The induction weight at distance d: 1 up to 40, 40 / d below 120, 0 from 120 on.
  static double getTwo_ganNum(double d);
  // The field of one entry at (x, y): k |q| / d^2 away from a positive charge, towards a
  // negative one; nothing at the entry's own point or beyond 240 units.
  static Vector2DMath getOneElecV(const VE& entry, double x, double y);

 private:
  std::vector<VE> elecArr_;
};

}  // namespace simulation
