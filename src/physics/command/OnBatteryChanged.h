#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// "mag.onBatteryChanged": the device bridge reports the power accessory's state; the hardware
// power source (made and placed by the first report) follows it.
class OnBatteryChanged : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
