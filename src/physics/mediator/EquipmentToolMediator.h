#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Mediator.h"

namespace physics::view {
class EquipmentToolView;
}

namespace physics::mediator {

// The toolbox's mediator: sizes and builds the toolbox from the bench configuration, turns a
// tab change into "equipment_tool_tab_bar_change" and a touch on the hide tab into a toggle.
// It hears no notifications.
class EquipmentToolMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("EquipmentToolMediator");

  explicit EquipmentToolMediator(std::shared_ptr<view::EquipmentToolView> view);
  ~EquipmentToolMediator() override;

  std::shared_ptr<view::EquipmentToolView> view() const;

  void onRegister() override;
  void onRemove() override;
  QStringList listNotificationInterests() const override { return {}; }

  void showBasicNavi();
  void showSeniorNavi();
  void showAssistNavi();
  void showToolScrollContainer();
  void toggleHideButton();

 private:
  platform::display::ListenerId changeListener_ = 0;
  platform::display::ListenerId hideAreaListener_ = 0;
};

}  // namespace physics::mediator
