#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Last start-up step: makes the class registration manager. The registry itself was complete
// before the display root's init (its first lookup happens there); this adds nothing.
class AddClassRegisterCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
