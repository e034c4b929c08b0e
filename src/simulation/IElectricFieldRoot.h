#pragma once

#include <memory>

namespace simulation {

class ElectricField_Update;

// Implemented by the display root: how charged bodies find the electric field engine. A root
// without one (another edition) answers none.
class IElectricFieldRoot {
 public:
  virtual ~IElectricFieldRoot() = default;

  virtual std::shared_ptr<ElectricField_Update> VDR_static_elec() const = 0;
};

}  // namespace simulation
