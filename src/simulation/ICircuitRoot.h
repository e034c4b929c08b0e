#pragma once

#include <memory>

#include "simulation/ICircuitService.h"

namespace simulation {

// Implemented by the display root (the first child of the stage): how apparatus find the
// circuit engine. A root without an engine answers none.
class ICircuitRoot {
 public:
  virtual ~ICircuitRoot() = default;

  virtual std::shared_ptr<ICircuitService> VDR_elec() const = 0;
};

}  // namespace simulation
