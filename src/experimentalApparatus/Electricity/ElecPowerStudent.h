#pragma once

#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class BaseElecResistance;
}

namespace experimentalApparatus::Electricity {

// The student AC/DC supply, as far as the circuit engine needs it: a composite of the live part
// bar1_ (bposter0, bposter1; open while the power is off) and bar2_ (bposter2, bposter3), and
// `power_mode`. The knob, the button, the display, the terminal groups and the alternating
// tick (`start_jp`, `stop_jp`) come with the supply itself.
class ElecPowerStudent : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecPowerStudent)
 public:
  ElecPowerStudent();
  ~ElecPowerStudent() override;

  int power_mode() const override { return powerMode_; }
  void setPower_mode(int value) { powerMode_ = value; }

  const std::shared_ptr<BaseElecResistance> bar1_;
  const std::shared_ptr<BaseElecResistance> bar2_;

 private:
  int powerMode_ = 0;
};

}  // namespace experimentalApparatus::Electricity
