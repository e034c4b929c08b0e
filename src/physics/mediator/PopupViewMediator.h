#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "physics/model/vo/ThridPartyLoginButtonVO.h"
#include "platform/mvc/Mediator.h"

namespace physics::model {
class ThridPartyProxy;
}

namespace physics::view::popup_view {
class LoginPopup;
class PersonalCenterPopup;
class PopupViewAbstract;
class SettingPopup;
class StandInPopup;
class MyExperimentPopup;
class MyExperimentCreatePopup;
}  // namespace physics::view::popup_view

namespace physics::mediator {

// The popup router: opens the large popups on the header's and the tool bar's requests. Each
// popup is made on its first request and kept for the run; one that is off the stage is
// refreshed before it is shown, one already shown is only re-centred and raised. Every opening
// is reported as one analytics event ("send_umeng").
//
class PopupViewMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("PopupViewMediator");
  inline static const QString SET_BUTTON = QStringLiteral("SET_BUTTON");
  inline static const QString NOTES_BUTTON = QStringLiteral("NOTES_BUTTON");
  inline static const QString LOCAL_EXPERIMENT_FILE_BUTTON =
      QStringLiteral("LOCAL_EXPERIMENT_FILE_BUTTON");

  PopupViewMediator();
  ~PopupViewMediator() override;

  void onRegister() override;
  QStringList listNotificationInterests() const override;
  void handleNotification(const platform::mvc::Notification& note) override;

  // Opens the login popup.
  void showLoginRegister();
  // Starts the automatic guest login ("quickLoginCommand").
  void showSelectLoginPopup();

  // The cached popups; none before their first request.
  const std::shared_ptr<view::popup_view::LoginPopup>& loginPopup() const { return loginPopup_; }
  const std::shared_ptr<view::popup_view::SettingPopup>& settingPopup() const {
    return settingPopup_;
  }
  const std::shared_ptr<view::popup_view::PersonalCenterPopup>& personalCenterPopup() const {
    return personalCenterPopup_;
  }
  const std::shared_ptr<view::popup_view::MyExperimentPopup>& myExperimentPopup() const {
    return myExperimentPopup_;
  }
  const std::shared_ptr<view::popup_view::MyExperimentCreatePopup>& myExperimentCreatePopup()
      const {
    return myExperimentCreatePopup_;
  }

 private:
  void showLoginPanel(bool switchAccount);
  void showSettings();
  void showPersonalCenter();
  void showSaveExperiment();
  void showMyExperiments();
  bool isGuest() const;
  // The login popup's row of social-platform buttons, one per entry; with any, the caption.
  static void fillPlatformButtons(view::popup_view::LoginPopup& popup,
                                  std::vector<model::vo::ThridPartyLoginButtonVO> list);
  void sendUmeng(const QString& command, const QString& label);

  std::shared_ptr<model::ThridPartyProxy> thridPartyProxy_;
  std::shared_ptr<view::popup_view::LoginPopup> loginPopup_;
  std::shared_ptr<view::popup_view::SettingPopup> settingPopup_;
  std::shared_ptr<view::popup_view::PersonalCenterPopup> personalCenterPopup_;
  std::shared_ptr<view::popup_view::MyExperimentPopup> myExperimentPopup_;
  std::shared_ptr<view::popup_view::MyExperimentCreatePopup> myExperimentCreatePopup_;
};

}  // namespace physics::mediator
