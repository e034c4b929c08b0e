#pragma once

namespace simulation {

// A plane vector in stage units, shared by the field cores. Callers keep a receiver of add()
// as their running sum.
class Vector2DMath {
 public:
  Vector2DMath() = default;
  Vector2DMath(double px, double py) : x(px), y(py) {}

  double x = 0.0;
  double y = 0.0;

  // Adds v into this vector in place.
  void add(const Vector2DMath& v);
  double dist(const Vector2DMath& v) const;
  double dist_XY(double px, double py) const;
  double distSquared_XY(double px, double py) const;
  double length() const;
};

}  // namespace simulation
