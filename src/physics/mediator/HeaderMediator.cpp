#include "physics/mediator/HeaderMediator.h"

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/LogCategories.h"
#include "physics/SceneMain.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/UserData.h"
#include "physics/mediator/BodyMediator.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/view/HeaderView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/anim/Juggler.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::mediator {

using data::UserData;

HeaderMediator::HeaderMediator(std::shared_ptr<view::HeaderView> view)
    : Mediator(NAME, std::move(view)) {}

std::shared_ptr<view::HeaderView> HeaderMediator::headerView() const {
  return viewComponentAs<view::HeaderView>();
}

void HeaderMediator::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "HeaderMediator registered";
  // No stored login yet: signed out, and the automatic guest is asked for.
  UserData::isLogin = false;
  if (const auto view = headerView()) view->changeState(nullptr, false);
  sendNotification(AppStr::SHOW_SELECT_LOGIN_NOTIFICATION);
}

QStringList HeaderMediator::listNotificationInterests() const {
  return {AppStr::LOGIN_OUT, AppStr::NOT_LOGIN_NOTIFICATION, CHANGE_HEADER};
}

void HeaderMediator::handleNotification(const platform::mvc::Notification& note) {
  const QString& name = note.name();
  if (name == CHANGE_HEADER) {
    if (const auto view = headerView()) view->changeHeader(note.body().toInt());
  } else if (name == AppStr::NOT_LOGIN_NOTIFICATION) {
    notLogin(note.body().toString());
  } else if (name == AppStr::LOGIN_OUT) {
    loginOut();
  }
}

void HeaderMediator::notLogin(const QString& text) {
  const QString shown =
      text.isEmpty() ? Locale::getInstance().getProperty(QStringLiteral("login_first")) : text;
  command::AlertViewCommand::popUpPrompts(shown, 1000, view::alert::AlertIconAssets::failureFace());
  platform::anim::Juggler::main().delayCall(life_, LOGIN_POPUP_DELAY_SECONDS, [] {
    const auto router = platform::mvc::Facade::getInstance().retrieveMediatorAs<PopupViewMediator>(
        PopupViewMediator::NAME);
    if (router) router->showLoginRegister();
  });
}

void HeaderMediator::loginOut() {
  UserData::isLogin = false;
  command::AlertViewCommand::hide();
  if (const auto view = headerView()) view->changeState(nullptr, false);
  if (const auto scene = SceneMain::current()) {
    for (const auto& popup : scene->topLevelContainer->getPopupViewAbstractArray()) {
      popup->removeFromDisplayList();
    }
  }
  auto& f = facade();
  if (const auto router = f.retrieveMediatorAs<PopupViewMediator>(PopupViewMediator::NAME)) {
    router->showSelectLoginPopup();
  }
  if (const auto bench = f.retrieveMediatorAs<BodyMediator>(BodyMediator::NAME)) {
    bench->equipmentShellDataArray = QVariant();
  }
}

}  // namespace physics::mediator
