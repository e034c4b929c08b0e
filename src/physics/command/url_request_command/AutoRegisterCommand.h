#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Creates or reuses a guest account and signs it in ("quickLoginCommand").
// Placeholder for now: registered under its final name so that the command table is complete;
// it only notes the call.
class AutoRegisterCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
