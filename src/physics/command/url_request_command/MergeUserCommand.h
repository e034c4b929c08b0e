#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Merges the device's guest account into the account that has just signed in
// ("userDataMergeCommand"); after the guest's own registration it stores the guest's server id
// instead.
class MergeUserCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
