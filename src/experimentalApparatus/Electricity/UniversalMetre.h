#pragma once

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus::Electricity {

// The digital multimeter, as far as the circuit engine needs it: its two terminals and its
// `mode` (0 voltage, 1 current, 2 resistance). The dial, the face and the readings come with
// the meter itself.
class UniversalMetre : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", UniversalMetre)
 public:
  UniversalMetre();
  ~UniversalMetre() override;

  int mode() const override { return mode_; }
  void setMode(int value) { mode_ = value; }

 private:
  int mode_ = 0;
};

}  // namespace experimentalApparatus::Electricity
