/*
 * Opens the large popups in answer to notifications and reports the button-driven openings for
 * analytics. Each show method makes its popup on the first request, prepares it for the current
 * user and passes it to showCached(), which refreshes it only if it was off the stage. Whether the
 * user is a guest decides between the login popup and the personal center, and which settings
 * buttons can be seen. The quick login has no popup here: it is only sent on as a command.
 */
#include "physics/mediator/PopupViewMediator.h"

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "platform/anim/Juggler.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseButton.h"
#include "physics/manager/RManager.h"
#include "physics/data/UserData.h"
#include "physics/model/ThridPartyProxy.h"
#include "physics/model/UserDataProxy.h"
#include "physics/model/vo/UMengEventVO.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "physics/view/popup_view/MyExperimentCreatePopup.h"
#include "physics/view/popup_view/MyExperimentPopup.h"
#include "physics/view/popup_view/PersonalCenterPopup.h"
#include "physics/view/popup_view/SettingPopup.h"
#include "physics/view/popup_view/StandInPopup.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/display/Image.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::mediator {

using data::UserData;
using view::popup_view::LoginPopup;
using view::popup_view::MyExperimentCreatePopup;
using view::popup_view::MyExperimentPopup;
using view::popup_view::PersonalCenterPopup;
using view::popup_view::SettingPopup;
using view::popup_view::StandInPopup;

namespace {

template <class T>
void showCached(const std::shared_ptr<T>& popup) {
  // Refreshed only when it comes back from off the stage.
  if (!popup->parentObject()) popup->knockDoor();
  popup->addToDisplayList();
}

}  // namespace

PopupViewMediator::PopupViewMediator() : Mediator(NAME) {}
PopupViewMediator::~PopupViewMediator() = default;

void PopupViewMediator::onRegister() {
  // May be null when no such proxy is registered; the login popup then gets no platform buttons.
  thridPartyProxy_ = facade().retrieveProxyAs<model::ThridPartyProxy>(model::ThridPartyProxy::NAME);
}

QStringList PopupViewMediator::listNotificationInterests() const {
  return {AppStr::SHOW_LOGIN_PANEL_NOTIFICATION, SET_BUTTON, NOTES_BUTTON,
          LOCAL_EXPERIMENT_FILE_BUTTON, AppStr::SHOW_SELECT_LOGIN_NOTIFICATION,
          AppStr::GET_USER_DATA_SUCCESSFULLY};
}

void PopupViewMediator::handleNotification(const platform::mvc::Notification& note) {
  const QString& name = note.name();
  if (name == AppStr::SHOW_LOGIN_PANEL_NOTIFICATION) {
    // A body that is not a bool counts as false, meaning no request to switch accounts.
    showLoginPanel(note.body().typeId() == QMetaType::Bool && note.body().toBool());
    sendUmeng(QStringLiteral("btnclick_elec1"), QStringLiteral("头像按钮"));
  } else if (name == SET_BUTTON) {
    showSettings();
    sendUmeng(QStringLiteral("btnclick_elec1"),
              UserData::isLogin ? QStringLiteral("设置_已登录") : QStringLiteral("设置_未登录"));
  } else if (name == NOTES_BUTTON) {
    showSaveExperiment();
    sendUmeng(QStringLiteral("btnclick_elec2"), QStringLiteral("保存"));
  } else if (name == LOCAL_EXPERIMENT_FILE_BUTTON) {
    showMyExperiments();
    sendUmeng(QStringLiteral("btnclick_elec2"), QStringLiteral("我的实验"));
  } else if (name == AppStr::SHOW_SELECT_LOGIN_NOTIFICATION) {
    // This request comes from the program as well as from users, and it sends no analytics event.
    showSelectLoginPopup();
  } else if (name == AppStr::GET_USER_DATA_SUCCESSFULLY && personalCenterPopup_) {
    // After the header has taken the reply into the user record.
    const std::weak_ptr<PersonalCenterPopup> weak = personalCenterPopup_;
    // A delay of 0 defers the call past the current dispatch, so the order in which the mediators
    // are notified does not matter. The weak pointer keeps the waiting call from holding the
    // popup.
    platform::anim::Juggler::main().delayCall(personalCenterPopup_->owner(), 0, [weak] {
      if (const auto popup = weak.lock()) popup->userDataArrived();
    });
  }
}

bool PopupViewMediator::isGuest() const {
  const auto proxy = facade().retrieveProxyAs<model::UserDataProxy>(model::UserDataProxy::NAME);
  // Without a user proxy everybody counts as a guest, which leads to the login popup and the
  // reduced settings.
  return proxy ? proxy->isGuest() : true;
}

void PopupViewMediator::showLoginPanel(bool switchAccount) {
  // A guest has the sign-in flag set too, so the flag alone is not enough. A signed-in user who is
  // not a guest gets the personal center, unless switchAccount is true, which brings up the login
  // popup.
  if (!UserData::isLogin || isGuest() || switchAccount) {
    showLoginRegister();
  } else {
    showPersonalCenter();
  }
}

void PopupViewMediator::showLoginRegister() {
  if (!loginPopup_) {
    loginPopup_ = LoginPopup::make();
    // The platform list is read once: platforms reported later do not reach the popup.
    if (thridPartyProxy_) fillPlatformButtons(*loginPopup_, thridPartyProxy_->getLoginPlatsData());
  }
  showCached(loginPopup_);
}

void PopupViewMediator::fillPlatformButtons(LoginPopup& popup,
                                            std::vector<model::vo::ThridPartyLoginButtonVO> list) {
  using platform::controls::ButtonGroup;
  std::vector<ButtonGroup::Item> items;
  items.reserve(list.size());
  for (auto& entry : list) {
    ButtonGroup::Item item;
    item.label = entry.label;
    item.isEnabled = entry.touchAble;
    // Carries the two skin names to the button factory below: index 0 is the normal skin and index
    // 1 the pressed one.
    item.data = QStringList{entry.defaultSkin, entry.downSkin};
    // The callback is moved out of the entry, which is fine because the list was passed by value.
    // The label is copied, since the callback needs it to tell which platform was pressed.
    item.triggered = [triggered = std::move(entry.triggered), label = entry.label] {
      if (triggered) triggered(label);
    };
    items.push_back(std::move(item));
  }
  const auto& group = popup.buttonGroupView();
  // Installed before the items are handed over, so the group already has it when it builds their
  // buttons.
  group->setButtonFactory([](int, const ButtonGroup::Item& item) {
    // value() gives an empty string for a missing index, so a short list does not fail here. A
    // skin whose image is not found is left unset.
    const QStringList skins = item.data.toStringList();
    auto button = std::make_shared<base::BaseButton>();
    const auto& resources = manager::RManager::getInstance();
    if (const auto up = resources->getImage(TextureStr::TEXTURE_ATLAS1, skins.value(0))) {
      button->setDefaultSkin(up);
    }
    if (const auto down = resources->getImage(TextureStr::TEXTURE_ATLAS1, skins.value(1))) {
      button->setDownSkin(down);
    }
    button->setName(item.label);
    button->textFormat->size = 25;
    button->textFormat->color = QColor(0x5A5A5A);
    // The text reads under the platform's icon.
    button->setLabelOffsetY(70);
    // A disabled platform stays visible but takes no touches.
    button->setTouchable(item.isEnabled);
    return button;
  });
  // Has to be read before the move on the next line, which leaves `items` in an unspecified state.
  const bool any = !items.empty();
  group->setDataProvider(std::move(items));
  if (any) popup.showThridPartyLoginInfo();
}

void PopupViewMediator::showPersonalCenter() {
  if (!personalCenterPopup_) {
    personalCenterPopup_ = PersonalCenterPopup::make();
    // Decided once, when the popup is made; a later change of language would not bring the button
    // back.
    if (physics::Locale::TYPE == QLatin1String("en_US")) personalCenterPopup_->hideJoinGroupButton();
  }
  showCached(personalCenterPopup_);
}

void PopupViewMediator::showSettings() {
  if (!settingPopup_) settingPopup_ = SettingPopup::make();
  // The guest has no password to change and no account to leave.
  const bool guest = isGuest();
  // Set on every request and not just at creation, because the popup is kept while the account may
  // change between guest and registered user.
  settingPopup_->changePasswordButton->setVisible(!guest);
  settingPopup_->logOutButton->setVisible(!guest);
  showCached(settingPopup_);
}

void PopupViewMediator::showSaveExperiment() {
  if (!myExperimentCreatePopup_) {
    myExperimentCreatePopup_ =
        view::popup_view::PopupViewAbstract::create<MyExperimentCreatePopup>();
  }
  // The picture is taken before the popup shows, so it holds the bench without it.
  if (!myExperimentCreatePopup_->parentObject()) myExperimentCreatePopup_->cameraButtonTriggered();
  showCached(myExperimentCreatePopup_);
}

void PopupViewMediator::showMyExperiments() {
  if (!myExperimentPopup_) {
    myExperimentPopup_ = view::popup_view::PopupViewAbstract::create<MyExperimentPopup>();
  }
  // Like the picture above, the login view is prepared only when the popup is about to come back,
  // so pressing the button again does not reset a list in use.
  if (!myExperimentPopup_->parentObject()) myExperimentPopup_->loginView();
  showCached(myExperimentPopup_);
}

void PopupViewMediator::showSelectLoginPopup() {
  // Despite the name nothing is shown here; whoever handles the command carries out the guest
  // login.
  sendNotification(AppStr::QUICK_LOGIN_COMMAND);
}

void PopupViewMediator::sendUmeng(const QString& command, const QString& label) {
  sendNotification(AppStr::SEND_UMENG, model::vo::UMengEventVO{command, label}.toMap());
}

}  // namespace physics::mediator
