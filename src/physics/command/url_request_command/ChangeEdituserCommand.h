#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Sends the edited profile ("CHANGE_EDITUSER_COMMAND"); once the server accepts it, the fields
// go into the signed-in record and the header shows them.
class ChangeEdituserCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
