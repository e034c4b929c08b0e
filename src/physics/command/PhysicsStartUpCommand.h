#pragma once

#include "platform/mvc/MacroCommand.h"

namespace physics::command {

// "START_UP" (body: the display root): model set-up, view set-up, the uncaught-error logger,
// the update check, the start-up advert (not on iOS) and the class registration, in this order,
// each a fresh command given the same notification.
class PhysicsStartUpCommand : public platform::mvc::MacroCommand {
 protected:
  void initializeMacroCommand() override;
};

}  // namespace physics::command
