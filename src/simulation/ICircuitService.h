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

  // While held, the passes asked for are only noted; the last release runs one full pass when
  // any was asked for, so a bench rebuilt record by record is solved once, whole, and never in a
  // half-built state. Holds nest.
  virtual void holdPasses() {}
  virtual void releasePasses() {}
};

// Holds the passes of an engine (none: nothing) for the life of the guard.
class PassHold {
 public:
  explicit PassHold(std::shared_ptr<ICircuitService> engine) : engine_(std::move(engine)) {
    if (engine_) engine_->holdPasses();
  }
  ~PassHold() {
    if (engine_) engine_->releasePasses();
  }
  PassHold(const PassHold&) = delete;
  PassHold& operator=(const PassHold&) = delete;

 private:
  std::shared_ptr<ICircuitService> engine_;
};

}  // namespace simulation
