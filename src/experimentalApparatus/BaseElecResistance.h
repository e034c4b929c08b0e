#pragma once

#include <functional>
#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {

// The resistive part of a composite apparatus: the engine solves it in the composite's place
// between two of the composite's terminal markers. Never on the display.
class BaseElecResistance : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus", BaseElecResistance)
 public:
  // Called with the part and the value the engine gave it. Capture the composite weakly.
  using ValueFunc = std::function<void(BaseElecResistance& part, double value)>;

  // `zuheBox` may be the composite still in its constructor.
  explicit BaseElecResistance(const BASEElectricity* zuheBox = nullptr);
  ~BaseElecResistance() override;

  // Keeps the two markers (bposter0, bposter1) and sets the resistance.
  void set_bposter(const std::shared_ptr<platform::display::DisplayObject>& marker0,
                   const std::shared_ptr<platform::display::DisplayObject>& marker1,
                   double resistance);

  // tempPower, then setWorkPowerFunc when set.
  void setWorkPower(double volts) override;
  // tempElec, then setWorkElecFunc when set.
  void setWorkElec(double amperes) override;

  // The last branch voltage and current the engine gave the part.
  double tempPower = 0.0;
  double tempElec = 0.0;
  ValueFunc setWorkPowerFunc;
  ValueFunc setWorkElecFunc;
};

}  // namespace experimentalApparatus
