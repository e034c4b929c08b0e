#pragma once

#include <QString>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace physics::view {
class SettingToolView;
}

namespace physics::mediator {

// The tool bar's mediator. Stand-in until the tool bar is built: registered under its name with
// the tool bar as its view, it hears nothing yet.
class SettingToolMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("SettingToolMediator");

  explicit SettingToolMediator(std::shared_ptr<view::SettingToolView> view);

  std::shared_ptr<view::SettingToolView> view() const;
};

}  // namespace physics::mediator
