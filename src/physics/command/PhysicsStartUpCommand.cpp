#include "physics/command/PhysicsStartUpCommand.h"

#include "physics/OS.h"
#include "physics/command/AddClassRegisterCommand.h"
#include "physics/command/CheckUpdateCommand.h"
#include "physics/command/PhysicsInitModelCommand.h"
#include "physics/command/PhysicsInitViewCommand.h"
#include "physics/command/PhysicsLogCommand.h"
#include "physics/command/ShowAdvertisingCommand.h"

namespace physics::command {

void PhysicsStartUpCommand::initializeMacroCommand() {
  addSubCommand<PhysicsInitModelCommand>();
  addSubCommand<PhysicsInitViewCommand>();
  addSubCommand<PhysicsLogCommand>();
  addSubCommand<CheckUpdateCommand>();
  if (OS::osType() != OS::IOS) addSubCommand<ShowAdvertisingCommand>();
  addSubCommand<AddClassRegisterCommand>();
}

}  // namespace physics::command
