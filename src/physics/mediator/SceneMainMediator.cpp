/*
 * Puts a screen navigator into the root's content container at registration, then sends the
 * notification this same mediator listens for, so the first display takes the same path as a later
 * request. The handler builds the screen and registers its mediator on the first pass; after that
 * it only shows the screen again.
 */
#include "physics/mediator/SceneMainMediator.h"

#include "physics/AppStr.h"
#include "physics/SceneMain.h"
#include "physics/mediator/BodyMediator.h"
#include "physics/view/BodyView.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::mediator {

SceneMainMediator::SceneMainMediator(std::shared_ptr<SceneMain> root)
    : Mediator(NAME, std::move(root)),
      screenNavigator(std::make_shared<platform::controls::ScreenNavigator>()) {
  screenNavigator->transitionDuration = TRANSITION_SECONDS;
}

std::shared_ptr<SceneMain> SceneMainMediator::view() const {
  return viewComponentAs<SceneMain>();
}

QStringList SceneMainMediator::listNotificationInterests() const {
  return {COME_BODY_SCREEN};
}

void SceneMainMediator::handleNotification(const platform::mvc::Notification& note) {
  if (note.name() == COME_BODY_SCREEN) showBodyScreen();
}

void SceneMainMediator::onRegister() {
  // The clip keeps the height of the moment: a later resize leaves it as it is.
  screenNavigator->setClipRectangle(QRectF(0, 0, AppStr::W, AppStr::H));
  if (const auto root = view()) root->contentContainer->addChild(screenNavigator);
  sendNotification(COME_BODY_SCREEN);
}

void SceneMainMediator::showBodyScreen() {
  if (!screenNavigator->hasScreen(COME_BODY_SCREEN)) {
    auto bodyView = std::make_shared<view::BodyView>();
    screenNavigator->addScreen(COME_BODY_SCREEN, bodyView);
    // The move must stay after addScreen: it empties bodyView, and the navigator would otherwise
    // be given a null screen.
    facade().registerMediator(std::make_shared<BodyMediator>(std::move(bodyView)));
  }
  screenNavigator->showScreen(COME_BODY_SCREEN);
}

}  // namespace physics::mediator
