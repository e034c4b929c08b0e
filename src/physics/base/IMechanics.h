#pragma once

#include <QVariant>

namespace physics::base {

// An apparatus driven by a rigid-body engine. When the bench adds such a component at a drop
// point it places the component itself there (not its shell) and calls init() once. No class
// of the program implements it yet, and nothing reads the body.
class IMechanics {
 public:
  virtual ~IMechanics() = default;

  // The component's body in the rigid-body engine.
  virtual QVariant body() const = 0;
  // Starts the component once it is placed.
  virtual void init() = 0;
};

}  // namespace physics::base
