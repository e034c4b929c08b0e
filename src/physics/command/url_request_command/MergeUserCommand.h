#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Merges the guest account into a signed-in one ("userDataMergeCommand").
// Placeholder for now: registered under its final name so that the command table is complete;
// it only notes the call.
class MergeUserCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
