#include "physics/command/equipment/ElecEquipmentToolTabBarChange.h"

#include "physics/VersionData.h"
#include "physics/mediator/EquipmentToolMediator.h"
#include "platform/controls/TabBar.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command::equipment {

void ElecEquipmentToolTabBarChange::execute(const platform::mvc::Notification& note) {
  const auto tabBar = note.objectAs<platform::controls::TabBar>();
  const auto mediator = facade().retrieveMediatorAs<mediator::EquipmentToolMediator>(
      mediator::EquipmentToolMediator::NAME);
  if (!tabBar || !mediator) return;
  switch (tabBar->selectedIndex()) {
    case 0:
      mediator->showBasicNavi();
      break;
    case 1:
      mediator->showSeniorNavi();
      break;
    case 2:
      if (VersionData::getInstance().cateid() == QLatin1String("6")) mediator->showAssistNavi();
      break;
    default:
      break;
  }
}

}  // namespace physics::command::equipment
