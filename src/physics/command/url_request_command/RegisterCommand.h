#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Registers a new account ("REGISTER_URLREQUEST_COMMAND", body: email, password). A failed
// registration of the device's guest drops its address, so the next quick login draws a new
// one; when the server cannot be reached for it, the local guest is signed in.
class RegisterCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
