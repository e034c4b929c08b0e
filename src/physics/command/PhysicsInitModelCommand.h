#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Start-up model set-up: the class aliases of the stored records (before the stored login is
// read by "UserDataProxy"), the in-memory logger, the proxies in their order, then the sound
// effects.
class PhysicsInitModelCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
