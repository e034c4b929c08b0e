#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace physics::view {
class HeaderView;
}

namespace physics::mediator {

// The header bar's account state. For now it knows no stored login (the stored login comes
// with the account services): at registration it shows the bar signed out and asks for the
// automatic guest login. It answers the personal centre's gender change, a request that needs
// a signed-in user and the server's sign-out.
class HeaderMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("HeaderMediator");
  inline static const QString CHANGE_HEADER = QStringLiteral("CHANGE_HEADER");
  // The login popup follows the "please sign in" prompt after this long.
  static constexpr double LOGIN_POPUP_DELAY_SECONDS = 1.0;

  explicit HeaderMediator(std::shared_ptr<view::HeaderView> view);

  void onRegister() override;
  QStringList listNotificationInterests() const override;
  void handleNotification(const platform::mvc::Notification& note) override;

 private:
  std::shared_ptr<view::HeaderView> headerView() const;
  void loginOut();
  void notLogin(const QString& text);

  // Owner of the delayed login popup.
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace physics::mediator
