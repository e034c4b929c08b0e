#pragma once

#include <limits>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus::Electricity {

// The capacitor, as far as the circuit engine needs it: its two terminals and the fields of the
// charge protocol it keeps (`Vu`, `has_set_Vu`). The ramp (`startCharge`, `stopCharge`)
// comes with the capacitor itself.
class Capacitance : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", Capacitance)
 public:
  Capacitance();
  ~Capacitance() override;

  double Vu() const override { return vu_; }
  void setVu(double volts) override { vu_ = volts; }
  bool has_set_Vu() const override { return hasSetVu_; }
  void setHas_set_Vu(bool value) override { hasSetVu_ = value; }

 private:
  double vu_ = std::numeric_limits<double>::quiet_NaN();
  bool hasSetVu_ = false;
};

}  // namespace experimentalApparatus::Electricity
