#pragma once

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus::ElecMagnetTool {

// A conductor lying across two rails between the poles of a horseshoe magnet: it rolls along the
// rails at a speed proportional to the voltage across it, towards smaller x for a positive
// voltage, until it rests against an end of the rails.
class MagnetHSBoardElectri : public TwoPoleDemonstrator {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", MagnetHSBoardElectri)

 public:
  inline static const QString ATLAS = QStringLiteral("MAGNET_HS_BOARD_ELECTRI");
  // Units the conductor rolls per volt in a 60th of a second, whatever the display's frame rate.
  static constexpr double UNITS_PER_VOLT_TICK = 0.1;
  static constexpr double TICKS_PER_SECOND = 60.0;
  static constexpr double REST_X = 350.0;
  static constexpr double MIN_X = 150.0;
  static constexpr double MAX_X = 400.0;

  MagnetHSBoardElectri();
  ~MagnetHSBoardElectri() override;

  void setWorkPower(double volts) override;

  std::shared_ptr<platform::display::Image> conductor;
  std::shared_ptr<BaseMagLR> magLR1;
  std::shared_ptr<BaseMagLR> magLR2;
  // The last voltage received.
  double power = 0.0;

 private:
  void roll(double seconds);
};

}  // namespace experimentalApparatus::ElecMagnetTool
