#pragma once

#include <QString>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace platform::controls {
class ScreenNavigator;
}

namespace physics {
class SceneMain;
}

namespace physics::mediator {

// The display root's mediator: holds the screen navigator in the root's content container and
// shows the bench screen, made once.
class SceneMainMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("SceneMainMediator");
  // A notification name and the id of the bench screen.
  inline static const QString COME_BODY_SCREEN = QStringLiteral("COME_BODY_SCREEN");
  static constexpr double TRANSITION_SECONDS = 0.4;

  explicit SceneMainMediator(std::shared_ptr<SceneMain> root);

  const std::shared_ptr<platform::controls::ScreenNavigator> screenNavigator;
  std::shared_ptr<SceneMain> view() const;

  QStringList listNotificationInterests() const override;
  void handleNotification(const platform::mvc::Notification& note) override;
  void onRegister() override;

 private:
  void showBodyScreen();
};

}  // namespace physics::mediator
