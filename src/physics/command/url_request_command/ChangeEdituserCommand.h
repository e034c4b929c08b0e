#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Stores the edited profile ("CHANGE_EDITUSER_COMMAND").
// Placeholder for now: registered under its final name so that the command table is complete;
// it only notes the call.
class ChangeEdituserCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
