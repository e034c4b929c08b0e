/*
 * Hands the reported state on as text to the single hardware power source, without interpreting it
 * here.
 */
#include "physics/command/OnBatteryChanged.h"

#include "experimentalApparatus/Electricity/HardPower.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

void OnBatteryChanged::execute(const platform::mvc::Notification& note) {
  experimentalApparatus::Electricity::HardPower::getInstance()->freshFlag(note.body().toString());
}

}  // namespace physics::command
