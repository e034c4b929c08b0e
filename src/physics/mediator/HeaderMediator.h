#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace physics::data {
class UserData;
}
namespace physics::model {
class UserDataProxy;
}
namespace physics::view {
class HeaderView;
}

namespace physics::mediator {

// The header bar's account state: keeps UserData::isLogin, the stored login and the header bar
// in step. At registration it resumes the stored user or starts the guest quick login; it takes
// in every user record the server sends, shows the account errors and signs the user out.
//
// A "LOGIN_SUCCESSFULLY" of type STORED_RECORD carries the record kept on the device, not one the
// server just confirmed: the session then counts as not confirmed until the server answers.
class HeaderMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("HeaderMediator");
  inline static const QString CHANGE_HEADER = QStringLiteral("CHANGE_HEADER");
  inline static const QString STORED_RECORD = QStringLiteral("storedRecord");
  // The login popup follows the "please sign in" prompt after this long.
  static constexpr double LOGIN_POPUP_DELAY_SECONDS = 1.0;

  explicit HeaderMediator(std::shared_ptr<view::HeaderView> view);
  ~HeaderMediator() override;

  void onRegister() override;
  QStringList listNotificationInterests() const override;
  void handleNotification(const platform::mvc::Notification& note) override;

  // Refreshes the header bar.
  void changePersonalViewState(const std::shared_ptr<data::UserData>& userData,
                               bool isLogin = true);
  // Signs in the local guest: the account that works without any server, so that experiments
  // can be saved offline. Leaves the prompt on the screen as it is.
  void signInLocalGuest();

 private:
  std::shared_ptr<view::HeaderView> headerView() const;
  void loginSuccessfully(const QVariant& body, bool confirmed);
  void registerSuccessfully(const QVariant& body);
  void loginFailure(const QVariant& body);
  void takeIn(const QVariant& body);
  void loginOut();
  void ioError(const QVariant& body);
  void notLogin(const QString& text);
  void sendLoginEvent(int platform);

  std::shared_ptr<model::UserDataProxy> userDataProxy_;
  // The record shown last.
  std::shared_ptr<data::UserData> shown_;
  // Owner of the delayed login popup.
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace physics::mediator
