#pragma once

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"
#include "platform/display/ClassName.h"

namespace platform::anim {
class Tween;
}
namespace platform::display {
class Sprite;
}

namespace experimentalApparatus::ElecMagnetTool {

// A swinging conductor between two poles: it swings out by 0.2 radian per volt of the voltage
// across it, never further than 15 degrees either way.
class ElectromagneticMode : public TwoPoleDemonstrator {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ElectromagneticMode)

 public:
  inline static const QString ATLAS = QStringLiteral("ELEC_TROMAGNETICMODE");
  static constexpr double RADIANS_PER_VOLT = 0.2;
  static constexpr double MAX_SWING = M_PI / 12.0;
  static constexpr double SWING_SECONDS = 0.5;

  ElectromagneticMode();
  ~ElectromagneticMode() override;

  void setWorkPower(double volts) override;

  // Turns about its origin, the hinge of the swing.
  std::shared_ptr<platform::display::Sprite> yaobaii;
  std::shared_ptr<BaseMagLR> magLR1;
  std::shared_ptr<BaseMagLR> magLR2;

 private:
  std::shared_ptr<platform::anim::Tween> swing_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
