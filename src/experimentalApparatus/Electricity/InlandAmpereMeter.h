#pragma once

#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class BaseElecResistance;
class BaseElecWire;
}  // namespace experimentalApparatus

namespace experimentalApparatus::utils {
class DynamicSprite;
}

namespace experimentalApparatus::Electricity {

// The two-range school ammeter, as far as the circuit engine needs it: a composite of bar1_
// (0.01 ohm, bposter0 to bposter1), bar2_ (0.04 ohm, the hidden post bposterX1 to bposter2) and
// an inner link from bposter1 to bposterX1. The needle, the reading and the burn-out come with
// the meter itself (caculateBranchOver).
class InlandAmpereMeter : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", InlandAmpereMeter)
 public:
  InlandAmpereMeter();
  ~InlandAmpereMeter() override;

  const std::shared_ptr<BaseElecResistance> bar1_;
  const std::shared_ptr<BaseElecResistance> bar2_;
  const std::shared_ptr<BaseElecWire> link_;
  // The hidden post of bar2_: kept here, since it stands on no display.
  const std::shared_ptr<utils::DynamicSprite> bposterX1;
};

}  // namespace experimentalApparatus::Electricity
