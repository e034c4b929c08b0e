#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Changes the password ("CHANGE_PASSWORD_URLREQUEST_COMMAND", body: oldpassword, newpassword).
class ChangePasswordCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
