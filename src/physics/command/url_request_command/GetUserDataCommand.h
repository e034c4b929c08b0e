#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Fetches the signed-in user's profile ("GET_USER_DATA_URLREQUEST_COMMAND").
// Placeholder for now: registered under its final name so that the command table is complete;
// it only notes the call.
class GetUserDataCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
