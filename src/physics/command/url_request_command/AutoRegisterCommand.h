#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// The guest quick login ("quickLoginCommand"): signs in the device's guest account, registering
// one with a new address first when none is stored. Without a usable server the local guest is
// signed in at once, with no request and no waiting prompt.
class AutoRegisterCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
