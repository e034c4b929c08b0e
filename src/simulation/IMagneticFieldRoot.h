#pragma once

#include <memory>

namespace simulation {

class MagneticField_Update;

// Implemented by the display root: how magnetic bodies find the magnetic field engine. A root
// without one (another edition) answers none.
class IMagneticFieldRoot {
 public:
  virtual ~IMagneticFieldRoot() = default;

  virtual std::shared_ptr<MagneticField_Update> VDR_mag_field() const = 0;
};

}  // namespace simulation
