#include "physics/model/UserDataProxy.h"

#include "physics/LogCategories.h"
#include "physics/data/UserData.h"

namespace physics::model {

UserDataProxy::UserDataProxy() : Proxy(NAME) {}

void UserDataProxy::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote()
      << "UserDataProxy registered; local guest account stands in for the account server";
  signInLocalGuest();
}

void UserDataProxy::signInLocalGuest() {
  if (data::UserData::isLogin) return;
  data::UserData::getInstance()->setUserid(LOCAL_GUEST_USERID);
  data::UserData::isLogin = true;
}

bool UserDataProxy::isGuest() const {
  return data::UserData::getInstance()->email().isEmpty();
}

}  // namespace physics::model
