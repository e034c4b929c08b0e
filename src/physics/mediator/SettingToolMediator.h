#pragma once

#include <QString>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace physics::view {
class SettingToolView;
}

namespace physics::mediator {

// The tool bar's mediator: hands the tool bar its display options at once and its share
// targets five seconds after registration, and shows the share button when a share target
// becomes available.
class SettingToolMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("SettingToolMediator");
  static constexpr double SHARE_DELAY_SECONDS = 5.0;

  explicit SettingToolMediator(std::shared_ptr<view::SettingToolView> view);

  std::shared_ptr<view::SettingToolView> view() const;

  void onRegister() override;
  QStringList listNotificationInterests() const override;
  void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace physics::mediator
