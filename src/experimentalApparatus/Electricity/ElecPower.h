#pragma once

#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::Electricity {

// The fixed 3 V source. It is not in the toolbox: a demonstrator board makes it by name and
// joins a wire head to each of its terminals itself (linkWire), so both are public.
class ElecPower : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecPower)
 public:
  ElecPower();
  ~ElecPower() override;

  // The engine's results change nothing here.
  void setWorkPower(double volts) override;
  void setWorkElec(double amperes) override;

  std::shared_ptr<platform::display::Image> power;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
};

}  // namespace experimentalApparatus::Electricity
