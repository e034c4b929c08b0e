#pragma once

#include <memory>

namespace experimentalApparatus {
class BASEElectricity;
}

namespace simulation {

// The circuit engine as apparatus reach it through the display root (its field VDR_elec).
// Apparatus call it only while they are on the stage.
class ICircuitService {
 public:
  virtual ~ICircuitService() = default;

  // A full pass: collect every apparatus of the bench that holds `component` and solve again.
  virtual void checkAllChanged(
      const std::shared_ptr<experimentalApparatus::BASEElectricity>& component) = 0;
  // Re-solve only the stored loop that holds `element`, whose EMF (Power) changed.
  virtual void update_power(const std::shared_ptr<experimentalApparatus::BASEElectricity>& element,
                            bool hasSetCoilPower) = 0;
};

}  // namespace simulation
