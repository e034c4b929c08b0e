/*
 * Stands for a resistance between two markers of a composite, storing each voltage or current it
 * receives before passing it to an optional callback.
 */
#include "experimentalApparatus/BaseElecResistance.h"

#include "experimentalApparatus/_DataType.h"
#include "platform/display/DisplayObject.h"

namespace experimentalApparatus {

BaseElecResistance::BaseElecResistance(const BASEElectricity* box) {
  // Held without ownership, so a composite and its parts do not keep each other alive.
  zuheBox = ApparatusRef(box);
  setCategory(_DataType::isConductor);
}

BaseElecResistance::~BaseElecResistance() = default;

void BaseElecResistance::set_bposter(
    const std::shared_ptr<platform::display::DisplayObject>& marker0,
    const std::shared_ptr<platform::display::DisplayObject>& marker1, double resistance) {
  declareMember(QStringLiteral("bposter0"), marker0);
  declareMember(QStringLiteral("bposter1"), marker1);
  Resistance = resistance;
}

void BaseElecResistance::setWorkPower(double volts) {
  // Stored first, so the callback already reads the new value from the part.
  tempPower = volts;
  if (setWorkPowerFunc) setWorkPowerFunc(*this, volts);
}

void BaseElecResistance::setWorkElec(double amperes) {
  tempElec = amperes;
  if (setWorkElecFunc) setWorkElecFunc(*this, amperes);
}

}  // namespace experimentalApparatus
