#pragma once

#include <memory>

namespace experimentalApparatus {
class BASEElectricity;
}

namespace physics::services {

// A field engine as apparatus reach it through the display root (VDR_static_elec for the
// electric field, VDR_mag_field for the magnetic one).
class IFieldService {
 public:
  virtual ~IFieldService() = default;

  // Re-collect the bodies of the bench that holds `component` and solve the whole field again.
  virtual void checkAllChanged(
      const std::shared_ptr<experimentalApparatus::BASEElectricity>& component) = 0;
};

}  // namespace physics::services
