#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Changes the password ("CHANGE_PASSWORD_URLREQUEST_COMMAND").
// Placeholder for now: registered under its final name so that the command table is complete;
// it only notes the call.
class ChangePasswordCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
