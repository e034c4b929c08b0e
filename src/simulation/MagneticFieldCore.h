#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "simulation/ME.h"
#include "simulation/Vector2DMath.h"

namespace simulation {

// The calculator of the magnetic pass: point poles and the field they make at any point.
class MagneticFieldCore {
 public:
  static constexpr double CONST_k = 1000000.0;

  void appendOne(const QString& uid, double magNum, double x, double y);
  void clear();
  // The summed field at (x, y) of every entry whose uid is not in `exclude`.
  Vector2DMath getMagV(double x, double y, const QStringList& exclude = {}) const;
  const std::vector<ME>& magArr() const { return magArr_; }

  // One entry's field at (x, y): k |m| / d^2 away from a north pole, towards a south pole;
  // nothing at the entry's own point. No distance cut-off.
  static Vector2DMath getOneMagV(const ME& entry, double x, double y);

 private:
  std::vector<ME> magArr_;
};

}  // namespace simulation
