#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Repeats the auto-login request ("SYNCHRONOUS_URLREQUEST_DATA_COMMAND", which nothing sends)
// and uses nothing of its reply.
class SynchronousDataCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
