/*
 * Accepts the notification and returns without touching any state.
 */
#include "physics/command/ChangePhysicsStatusCommand.h"

namespace physics::command {

void ChangePhysicsStatusCommand::execute(const platform::mvc::Notification&) {}

}  // namespace physics::command
