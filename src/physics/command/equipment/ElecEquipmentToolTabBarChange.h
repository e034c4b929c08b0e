#pragma once

#include <QString>

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::equipment {

// The tab change of this edition: shows the grid of the selected tab through the toolbox
// mediator. The notification carries the tab bar as its object. The Assist tab switches only
// in the electromagnetism edition (category "6").
class ElecEquipmentToolTabBarChange : public platform::mvc::SimpleCommand {
 public:
  // The name the bench configuration gives this class.
  inline static const QString QUALIFIED_NAME =
      QStringLiteral("cn.com.kivrel.physics.command.equipment::ElecEquipmentToolTabBarChange");

  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::equipment
