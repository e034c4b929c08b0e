#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Creates or reuses a guest account and signs it in ("quickLoginCommand").
// Stand-in for now: until the account server's guest registration exists, it signs in the
// local guest account (UserDataProxy::signInLocalGuest) and shows it in the header.
class AutoRegisterCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
