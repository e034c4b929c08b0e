#pragma once

#include "platform/mvc/MacroCommand.h"

namespace physics::command::equipment {

// Runs on every toolbox tab change ("equipment_tool_tab_bar_change"). Its one step is the
// command class that the bench configuration names (equipment_tool's "execute"), looked up in
// the class registry; a name that resolves to nothing is reported and the change does nothing.
class EquipmentToolTabBarChangeCommand : public platform::mvc::MacroCommand {
 protected:
  void initializeMacroCommand() override;
};

}  // namespace physics::command::equipment
