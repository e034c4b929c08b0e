#pragma once

#include <QString>

namespace physics::model {

// The account server's addresses. The two base addresses, the update feed and the lost-password
// page are deployment settings (no host is built in); every address is fixed when the instance
// is first made.
class UrlPathStr {
 public:
  static constexpr const char* kWebSiteKey = "net/webSite";
  static constexpr const char* kUpdateFeedKey = "net/updateFeed";
  static constexpr const char* kForgotPasswordKey = "net/forgotPassword";

  static const UrlPathStr& getInstance();
  // Makes the next getInstance() read the settings again (tests).
  static void resetForTests();

  // True when a base address of the account server is set.
  bool isConfigured() const { return !PREFIX_URL.isEmpty(); }

  QString PREFIX_URL;
  QString LOGIN_URL;
  QString REGISTER_URL;
  QString MERGE_UER_URL;
  QString AUTO_LOGIN_URL;
  QString APP_LOGIN;
  QString GET_INFO_URL;
  QString CHANGE_PASSWORD_URL;
  QString CHANGE_EDITUSER_URL;
  QString SEND_FEED_BACK_URL;
  QString AD_PIC_URL;
  QString UPDATE_URL_ALPHA_URL;
  QString FORGOT_PASSWORD;

  // Reads the settings; the application uses the one instance of getInstance().
  UrlPathStr();
};

}  // namespace physics::model
