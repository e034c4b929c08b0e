#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// "changePhysicsCommand": nothing sends it and the command does nothing; it keeps the name
// bound as the command table has always had it.
class ChangePhysicsStatusCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
