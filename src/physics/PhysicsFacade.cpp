/*
 * Ties notification names from AppStr to the command classes that handle them, so a sender needs
 * only the name. The table is filled while the facade is being created, ahead of the START_UP
 * notification that SceneMain sends later. The class registry is made in the same step.
 */
#include "physics/PhysicsFacade.h"

#include "physics/AppStr.h"
#include "physics/command/AddEquipmentToShellCommand.h"
#include "physics/command/ChangePhysicsStatusCommand.h"
#include "physics/command/DoSoundChannelCommand.h"
#include "physics/command/ExperimentCreatePopUpAddToStageCommand.h"
#include "physics/command/OpenExperimentCommand.h"
#include "physics/command/PhysicsStartUpCommand.h"
#include "physics/command/SaveExperimentCommand.h"
#include "physics/command/ShowAdvertisingCommand.h"
#include "physics/command/UndoRestoreCommand.h"
#include "physics/command/equipment/EquipmentToolTabBarChangeCommand.h"
#include "physics/command/url_request_command/AppLoginCommand.h"
#include "physics/command/url_request_command/AutoLoginCommand.h"
#include "physics/command/url_request_command/AutoRegisterCommand.h"
#include "physics/command/url_request_command/ChangeEdituserCommand.h"
#include "physics/command/url_request_command/ChangePasswordCommand.h"
#include "physics/command/url_request_command/GetUserDataCommand.h"
#include "physics/command/url_request_command/LoginCommand.h"
#include "physics/command/url_request_command/MergeUserCommand.h"
#include "physics/command/url_request_command/RegisterCommand.h"
#include "physics/command/url_request_command/SynchronousDataCommand.h"
#include "physics/utils/ClassRegister.h"

namespace physics {

PhysicsFacade& PhysicsFacade::getInstance() {
  // Naming the concrete type makes the first call create a PhysicsFacade, with its main and
  // sceneMain links, rather than a plain Facade.
  return getInstanceAs<PhysicsFacade>();
}

// A new command needs its include, a name in AppStr and a line here; the template takes the class
// itself, so no command object is built by hand.
void PhysicsFacade::initializeFacade() {
  using namespace command;
  using namespace command::url_request_command;

  // SceneMain::init sends this name after its services exist and with itself as the body, so the
  // command can count on both.
  registerCommand<PhysicsStartUpCommand>(AppStr::START_UP);
  registerCommand<OpenExperimentCommand>(AppStr::OPEN_EXPERIMENT_COMMAND);
  registerCommand<SaveExperimentCommand>(AppStr::SAVE_EXPERIMENT_COMMAND);
  registerCommand<UndoRestoreCommand>(AppStr::UNDO_RESTORE_COMMAND);
  registerCommand<LoginCommand>(AppStr::LOGIN_COMMAND);
  registerCommand<AppLoginCommand>(AppStr::APP_LOGIN_COMMAND);
  registerCommand<RegisterCommand>(AppStr::REGISTER_COMMAND);
  registerCommand<AutoLoginCommand>(AppStr::AUTO_LOGIN_COMMAND);
  registerCommand<MergeUserCommand>(AppStr::USER_DATA_MERGE_COMMAND);
  registerCommand<GetUserDataCommand>(AppStr::GET_USER_DATA_COMMAND);
  registerCommand<SynchronousDataCommand>(AppStr::SYNCHRONOUS_DATA_COMMAND);
  registerCommand<ChangePasswordCommand>(AppStr::CHANGE_PASSWORD_COMMAND);
  registerCommand<ChangeEdituserCommand>(AppStr::CHANGE_EDITUSER_COMMAND);
  registerCommand<AddEquipmentToShellCommand>(AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL);
  registerCommand<ExperimentCreatePopUpAddToStageCommand>(
      AppStr::EXPERIMENT_CREATE_POPUP_ADDED_TO_STAGE);
  registerCommand<equipment::EquipmentToolTabBarChangeCommand>(
      AppStr::EQUIPMENT_TOOL_TAB_BAR_CHANGE_COMMAND);
  registerCommand<ChangePhysicsStatusCommand>(AppStr::CHANGE_PHYSICS_STATUS_COMMAND);
  registerCommand<DoSoundChannelCommand>(AppStr::DO_SOUND_CHANNEL_COMMAND);
  registerCommand<ShowAdvertisingCommand>(AppStr::SHOW_AD_COMMAND);
  // The quick-login name runs AutoRegisterCommand, while AUTO_LOGIN_COMMAND above runs
  // AutoLoginCommand. Find a handler through this table, not by likeness of names.
  registerCommand<AutoRegisterCommand>(AppStr::QUICK_LOGIN_COMMAND);

  // Every class named in data is registered before the display root first looks one up.
  utils::ClassRegister::instance();
}

}  // namespace physics
