#include "physics/model/UrlPathStr.h"

#include <memory>

#include "platform/net/NetSettings.h"

namespace physics::model {

namespace {

std::unique_ptr<UrlPathStr>& slot() {
  static std::unique_ptr<UrlPathStr> instance;
  return instance;
}

}  // namespace

UrlPathStr::UrlPathStr() {
  using platform::net::NetSettings;
  PREFIX_URL = NetSettings::accountServerBase();
  // Without a server there is no address at all, so nothing can be sent by mistake to a path of
  // whatever host a relative address would meet.
  const auto onServer = [this](const char* path) {
    return isConfigured() ? PREFIX_URL + QLatin1String(path) : QString();
  };
  LOGIN_URL = onServer("/userapp/userv1/login");
  REGISTER_URL = onServer("/userapp/userv1/register");
  MERGE_UER_URL = onServer("/userapp/autohbuser/autotb");
  AUTO_LOGIN_URL = onServer("/userapp/userv1/autologin");
  APP_LOGIN = onServer("/userapp/api/applogin");
  GET_INFO_URL = onServer("/userapp/userv1/getinfo");
  CHANGE_PASSWORD_URL = onServer("/userapp/userv1/changepwd");
  CHANGE_EDITUSER_URL = onServer("/userapp/userv1/edituser");
  SEND_FEED_BACK_URL = onServer("/userapp/feedback/doform");
  const QString webSite = NetSettings::address(QString::fromLatin1(kWebSiteKey));
  AD_PIC_URL = webSite.isEmpty() ? QString() : webSite + QStringLiteral("/apphuodong");
  UPDATE_URL_ALPHA_URL = NetSettings::address(QString::fromLatin1(kUpdateFeedKey));
  FORGOT_PASSWORD = NetSettings::address(QString::fromLatin1(kForgotPasswordKey));
}

const UrlPathStr& UrlPathStr::getInstance() {
  auto& instance = slot();
  if (!instance) instance = std::make_unique<UrlPathStr>();
  return *instance;
}

void UrlPathStr::resetForTests() {
  slot().reset();
}

}  // namespace physics::model
