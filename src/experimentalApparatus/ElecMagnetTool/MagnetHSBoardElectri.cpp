/*
 * Moves a conductor along its rails according to the voltage it receives. setWorkPower only stores
 * the voltage; the frame step started in the constructor calls roll, which turns it into movement,
 * so the conductor keeps rolling between circuit updates.
 */
#include "experimentalApparatus/ElecMagnetTool/MagnetHSBoardElectri.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/_DataType.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::ElecMagnetTool {

MagnetHSBoardElectri::MagnetHSBoardElectri()
    : TwoPoleDemonstrator(ATLAS, {270, -15}, {-273, -149}) {
  Resistance = 1.0;
  setCategory(_DataType::isWorker);
  addChild(picture(QStringLiteral("down0000")));
  conductor = picture(QStringLiteral("up0000"));
  conductor->setName(QStringLiteral("conductor"));
  // Starts inside the limits, with 200 units to roll towards smaller x and 50 towards larger x.
  conductor->setPosition(REST_X, 140);
  addChild(conductor);
  declareMember(conductor->name(), conductor);

  addTerminal(0, QStringLiteral("lightPoster0"), {480, 210}, QStringLiteral("poster0000"));
  addTerminal(1, QStringLiteral("lightPoster1"), {480, 260}, QStringLiteral("poster0000"));
  magLR1 = addPole(QStringLiteral("magLR1"), {-30, 50, 50, 40, 25, {368, 14}});
  magLR2 = addPole(QStringLiteral("magLR2"), {30, 50, 50, 40, 25, {368, 204}});
  startFrameStep([this](double seconds) { roll(seconds); });
  initFirst();
}

MagnetHSBoardElectri::~MagnetHSBoardElectri() = default;

void MagnetHSBoardElectri::setWorkPower(double volts) {
  power = volts;
}

void MagnetHSBoardElectri::roll(double seconds) {
  // Zero voltage leaves the conductor where it is, and a frame time that is not finite or not
  // positive is ignored.
  if (power == 0.0 || !std::isfinite(seconds) || seconds <= 0.0) return;
  // Scaling by elapsed time keeps the speed independent of the frame rate: 1.5 V for half a second
  // is 0.1 x 1.5 x 30 = 4.5 units, from 350 to 345.5.
  conductor->setX(std::clamp(
      conductor->x() - UNITS_PER_VOLT_TICK * power * seconds * TICKS_PER_SECOND, MIN_X, MAX_X));
}

}  // namespace experimentalApparatus::ElecMagnetTool
