#include "physics/command/equipment/EquipmentToolTabBarChangeCommand.h"

#include "physics/command/equipment/ElecEquipmentToolTabBarChange.h"
#include "physics/model/ConfigProxy.h"
#include "physics/utils/ClassRegister.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/mvc/Facade.h"

namespace physics::command::equipment {

void EquipmentToolTabBarChangeCommand::initializeMacroCommand() {
  auto& registry = utils::ClassRegister::instance();
  // Keeps the class of this edition's configuration resolvable by its name.
  if (!registry.contains(ElecEquipmentToolTabBarChange::QUALIFIED_NAME)) {
    registry.registerToolboxTabCommand<ElecEquipmentToolTabBarChange>(
        ElecEquipmentToolTabBarChange::QUALIFIED_NAME);
  }

  const auto config = facade().retrieveProxyAs<model::ConfigProxy>(model::ConfigProxy::NAME);
  const QString name = config ? config->getEquipmentToolTabBarExecCommand() : QString();
  if (name.isEmpty() || registry.kindOf(name) != utils::ClassRegister::Kind::ToolboxTabCommand) {
    platform::device::UncaughtErrors::reportText(
        QStringLiteral("toolbox tab command \"%1\" cannot be resolved").arg(name));
    return;
  }
  addSubCommand([name] { return utils::ClassRegister::instance().createToolboxTabCommand(name); });
}

}  // namespace physics::command::equipment
