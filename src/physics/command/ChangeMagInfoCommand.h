#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// "mag.showElecLine": the display option "显示电流" turns the wires' current dots on or off; the
// body is the option's new state.
class ChangeMagInfoCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
