#include "physics/core/MagCore.h"

#include "physics/PhysicsBridge.h"
#include "physics/PhysicsFacade.h"
#include "physics/command/ChangeMagInfoCommand.h"
#include "physics/command/OnBatteryChanged.h"

namespace physics::core {

MagCore::MagCore(Key) {}

std::shared_ptr<MagCore>& MagCore::slot() {
  static std::shared_ptr<MagCore> instance;
  return instance;
}

std::shared_ptr<MagCore> MagCore::getInstance() {
  auto& instance = slot();
  if (!instance) {
    instance = std::make_shared<MagCore>(Key());
    // The bridge registers with the framework's facade; make sure that is the application's.
    PhysicsFacade::getInstance();
    PhysicsBridge::registerCommand<command::ChangeMagInfoCommand>(SHOW_ELEC_LINE);
    PhysicsBridge::registerCommand<command::OnBatteryChanged>(ON_BATTERY_CHANGED);
  }
  return instance;
}

bool MagCore::hasInstance() {
  return slot() != nullptr;
}

void MagCore::resetForTests() {
  slot().reset();
}

}  // namespace physics::core
