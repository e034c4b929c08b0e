#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Signs in with an account and password ("LOGIN_URLREQUEST_COMMAND"), then merges the stored
// guest into it. The guest quick login signs its guest in here too; when the server cannot be
// reached for it, the local guest is signed in.
class LoginCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
