/*
 * Keeps the account state in step between the sign-in flag, the current user record, the user data
 * proxy and the header bar. Registration either resumes the stored user or asks for the quick
 * login; from then on account notifications drive the changes. Server records pass through
 * takeIn(), which merges them into the current record and hands that to the proxy, and
 * changePersonalViewState() then shows the result. Signing out undoes this in a fixed order,
 * because the stored user id has to be read before the proxy forgets it.
 */
#include "physics/mediator/HeaderMediator.h"

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/SceneMain.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/UserData.h"
#include "physics/mediator/BodyMediator.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/mediator/ShareMediator.h"
#include "physics/model/UrlPathStr.h"
#include "physics/model/UserDataProxy.h"
#include "physics/model/vo/UMengEventVO.h"
#include "physics/view/HeaderView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/anim/Juggler.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::mediator {

using command::AlertViewCommand;
using data::UserData;

namespace {

QString text(const QString& key) {
  return Locale::getInstance().getProperty(key);
}

void failurePrompt(const QString& message) {
  AlertViewCommand::popUpPrompts(message, 1000, view::alert::AlertIconAssets::failureFace());
}

}  // namespace

HeaderMediator::HeaderMediator(std::shared_ptr<view::HeaderView> view)
    : Mediator(NAME, std::move(view)) {
  // Uses the global facade, as the mediator is not registered yet. The result may be null when the
  // proxy is registered later, so onRegister() tries again.
  userDataProxy_ = platform::mvc::Facade::getInstance().retrieveProxyAs<model::UserDataProxy>(
      model::UserDataProxy::NAME);
}

HeaderMediator::~HeaderMediator() = default;

std::shared_ptr<view::HeaderView> HeaderMediator::headerView() const {
  return viewComponentAs<view::HeaderView>();
}

void HeaderMediator::onRegister() {
  if (!userDataProxy_) {
    userDataProxy_ = facade().retrieveProxyAs<model::UserDataProxy>(model::UserDataProxy::NAME);
  }
  std::shared_ptr<UserData> stored;
  // A currentUserId of -1 means that nobody is stored as signed in.
  if (userDataProxy_ && userDataProxy_->currentUserId != -1) {
    stored = userDataProxy_->getUserData(userDataProxy_->currentUserId);
  }
  if (stored) {
    UserData::setInstance(stored);
    const auto share = facade().retrieveMediatorAs<ShareMediator>(ShareMediator::NAME);
    // A platform above 0 marks a login made through a third party. The share mediator gets the
    // platform back, because loginSuccessfully() copies it from there into the record.
    if (stored->platform() > 0 && share) {
      share->shareSDK_str = stored->platform();
      AppStr::IS_LOGIN_BY_OTHER = true;
    }
    sendNotification(AppStr::AUTO_LOGIN_COMMAND);
    // Without a server there is nothing to wait for.
    if (model::UrlPathStr::getInstance().isConfigured()) {
      AlertViewCommand::popUpPrompts(text(QStringLiteral("loading")), -1,
                                     view::alert::AlertIconAssets::loading());
    }
    // Returns without touching the header or the sign-in flag: the outcome of the automatic login
    // sets both later.
    return;
  }
  UserData::isLogin = false;
  changePersonalViewState(nullptr, false);
  sendNotification(AppStr::SHOW_SELECT_LOGIN_NOTIFICATION);
}

QStringList HeaderMediator::listNotificationInterests() const {
  // Has to list every name that handleNotification() tests for; a name missing here would leave
  // its branch unreached.
  return {AppStr::LOGIN_SUCCESSFULLY,
          AppStr::REGISTER_SUCCESSFULLY,
          AppStr::LOGIN_FAILURE,
          AppStr::REGISTER_FAILURE,
          AppStr::LOGIN_OUT,
          AppStr::GET_USER_DATA_SUCCESSFULLY,
          AppStr::IOErrorEvent,
          AppStr::NOT_LOGIN_NOTIFICATION,
          CHANGE_HEADER};
}

void HeaderMediator::handleNotification(const platform::mvc::Notification& note) {
  const QString& name = note.name();
  if (name == AppStr::LOGIN_SUCCESSFULLY) {
    // Any type other than STORED_RECORD counts as confirmed by the server.
    loginSuccessfully(note.body(), note.type() != STORED_RECORD);
  } else if (name == AppStr::REGISTER_SUCCESSFULLY) {
    registerSuccessfully(note.body());
  } else if (name == AppStr::LOGIN_FAILURE || name == AppStr::REGISTER_FAILURE) {
    loginFailure(note.body());
  } else if (name == AppStr::LOGIN_OUT) {
    loginOut();
  } else if (name == AppStr::GET_USER_DATA_SUCCESSFULLY) {
    takeIn(note.body());
    changePersonalViewState(UserData::getInstance());
  } else if (name == AppStr::IOErrorEvent) {
    ioError(note.body());
  } else if (name == CHANGE_HEADER) {
    if (const auto view = headerView()) view->changeHeader(note.body().toInt());
  } else if (name == AppStr::NOT_LOGIN_NOTIFICATION) {
    notLogin(note.body().typeId() == QMetaType::QString ? note.body().toString() : QString());
  }
}

void HeaderMediator::changePersonalViewState(const std::shared_ptr<UserData>& userData,
                                             bool isLogin) {
  // Signed out, no record is kept as shown, even if the caller passes one.
  shown_ = isLogin ? userData : nullptr;
  if (const auto view = headerView()) view->changeState(userData, isLogin);
}

void HeaderMediator::signInLocalGuest() {
  if (!userDataProxy_) return;
  userDataProxy_->signInLocalGuest();
  UserData::isLogin = true;
  changePersonalViewState(UserData::getInstance());
}

// Merges a record from the server into the current one, field by field, so fields absent from the
// body keep their values. Anything but a map is ignored. getInstance() has to yield a record here,
// also after loginOut() has set the instance to null.
void HeaderMediator::takeIn(const QVariant& body) {
  if (body.typeId() != QMetaType::QVariantMap) return;
  const QVariantMap fields = body.toMap();
  auto record = UserData::getInstance();
  // Another account's record starts afresh: nothing of the last user stays in it.
  const QVariant id = fields.value(QStringLiteral("userid"));
  // With user 7 in memory, a body for user 9 gets a new record, while one for user 7, or one
  // without an id, updates the record in place.
  if (id.isValid() && !id.isNull() && id.toInt() != record->userid()) {
    record = std::make_shared<UserData>();
    UserData::setInstance(record);
  }
  for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
    record->setField(it.key(), it.value());
  }
  if (userDataProxy_) {
    // The local guest mark is cleared before isGuest() is asked, so the answer is about the
    // account just taken in. The nickname is replaced before the record is handed over, so the
    // proxy receives the localized one.
    userDataProxy_->setLocalGuest(false);
    if (userDataProxy_->isGuest()) record->setNickname(text(QStringLiteral("visitor")));
    userDataProxy_->setUserData(record);
  }
}

void HeaderMediator::loginSuccessfully(const QVariant& body, bool confirmed) {
  UserData::isLogin = true;
  AlertViewCommand::hide();
  takeIn(body);
  if (userDataProxy_) userDataProxy_->setVerified(confirmed);
  const auto record = UserData::getInstance();
  sendNotification(AppStr::ADD_ALIAS, QVariantMap{{QStringLiteral("id"),
                                                   body.toMap().value(QStringLiteral("userid"))}});
  changePersonalViewState(record);
  const auto share = facade().retrieveMediatorAs<ShareMediator>(ShareMediator::NAME);
  if (share) share->hideLoading();
  // Comes after takeIn(), so for a third-party login the share mediator's platform wins over the
  // one in the body. The event below then reports that value: with 22 the label is 微信.
  if (AppStr::IS_LOGIN_BY_OTHER && share) record->setPlatform(share->shareSDK_str);
  sendLoginEvent(record->platform());
}

// Several platform numbers share one label, for example 6 and 24. Zero and negative values count
// as an ordinary login, and a number not listed here, such as 12, sends no event at all.
void HeaderMediator::sendLoginEvent(int platform) {
  QString label;
  if (platform <= 0) {
    label = QStringLiteral("普通");
  } else if (platform == 1) {
    label = QStringLiteral("微博");
  } else if (platform == 6 || platform == 24) {
    label = QStringLiteral("QQ");
  } else if (platform == 22 || platform == 23 || platform == 37) {
    label = QStringLiteral("微信");
  } else if (platform == 10) {
    label = QStringLiteral("Facebook");
  } else if (platform == 11) {
    label = QStringLiteral("Twitter");
  } else {
    return;
  }
  sendNotification(AppStr::SEND_UMENG,
                   model::vo::UMengEventVO{QStringLiteral("login_elec"), label}.toMap());
}

void HeaderMediator::registerSuccessfully(const QVariant& body) {
  UserData::isLogin = true;
  const auto router = facade().retrieveMediatorAs<PopupViewMediator>(PopupViewMediator::NAME);
  // The popup is taken away only if it was ever made and is on the stage now; loginPopup() is null
  // before its first request.
  if (router && router->loginPopup() && router->loginPopup()->parentObject()) {
    router->loginPopup()->removeFromDisplayList();
  }
  takeIn(body);
  if (userDataProxy_) userDataProxy_->setVerified(true);
  changePersonalViewState(UserData::getInstance());
  AlertViewCommand::hide();
  sendNotification(
      AppStr::SEND_UMENG,
      model::vo::UMengEventVO{QStringLiteral("regist_elec"), QStringLiteral("邮箱注册")}.toMap());
}

void HeaderMediator::loginFailure(const QVariant& body) {
  failurePrompt(
      Locale::getInstance().getErrorCode(body.toMap().value(QStringLiteral("errcode")).toString()));
  // A failure while someone is signed in, for instance when switching accounts, shows the prompt
  // but leaves the current user in the header.
  if (UserData::isLogin) return;
  changePersonalViewState(nullptr, false);
}

void HeaderMediator::loginOut() {
  if (userDataProxy_) {
    // Must run before loginOutCurrentUser(), as the id of the alias to remove is read from the
    // stored data.
    if (const auto stored = userDataProxy_->getData()) {
      sendNotification(AppStr::REMOVE_ALIAS,
                       QVariantMap{{QStringLiteral("id"),
                                    stored->value(model::UserDataProxy::CURRENT_USER_ID)}});
    }
  }
  UserData::isLogin = false;
  AlertViewCommand::hide();
  if (userDataProxy_) {
    userDataProxy_->loginOutCurrentUser();
    userDataProxy_->setLocalGuest(false);
    userDataProxy_->setVerified(false);
  }
  // The record in memory is no one's any more, whether or not the store held it.
  UserData::setInstance(nullptr);
  changePersonalViewState(nullptr, false);
  if (const auto scene = SceneMain::current()) {
    for (const auto& popup : scene->topLevelContainer->getPopupViewAbstractArray()) {
      popup->removeFromDisplayList();
    }
  }
  // The flag is cleared only after the notification, so its receivers still see a third-party
  // login.
  if (AppStr::IS_LOGIN_BY_OTHER) {
    sendNotification(AppStr::LOGIN_OUT_BY_OTHER);
    AppStr::IS_LOGIN_BY_OTHER = false;
  }
  auto& f = facade();
  if (const auto bench = f.retrieveMediatorAs<BodyMediator>(BodyMediator::NAME)) {
    // Drops the bench snapshot kept while the bench is off the stage, so the signed-out user's
    // experiment is not put back for the next one.
    bench->equipmentShellDataArray = QVariant();
  }
  if (const auto router = f.retrieveMediatorAs<PopupViewMediator>(PopupViewMediator::NAME)) {
    // Ends the sign-out by starting the guest quick login, so the header's signed-out state lasts
    // only until that succeeds.
    router->showSelectLoginPopup();
  }
}

void HeaderMediator::ioError(const QVariant& body) {
  const QVariantMap record = body.toMap();
  const QString url = record.value(QStringLiteral("url")).toString();
  // Only a failed automatic login resets the header; other network errors just show their message.
  // The empty check keeps an error without an address from matching a login address that is itself
  // empty.
  if (!url.isEmpty() && url == model::UrlPathStr::getInstance().AUTO_LOGIN_URL) {
    changePersonalViewState(nullptr, false);
  }
  failurePrompt(record.value(QStringLiteral("msg")).toString());
}

void HeaderMediator::notLogin(const QString& message) {
  // The call is tied to life_, which this mediator owns. The lambda captures nothing and looks up
  // the router when it fires, so no pointer is held during the delay. The prompt below is shown at
  // once and the popup follows it.
  platform::anim::Juggler::main().delayCall(life_, LOGIN_POPUP_DELAY_SECONDS, [] {
    const auto router = platform::mvc::Facade::getInstance().retrieveMediatorAs<PopupViewMediator>(
        PopupViewMediator::NAME);
    if (router) router->showLoginRegister();
  });
  failurePrompt(message.isEmpty() ? text(QStringLiteral("login_first")) : message);
}

}  // namespace physics::mediator
