#include "physics/model/UserDataProxy.h"

#include "physics/Locale.h"
#include "physics/LogCategories.h"
#include "physics/data/UserData.h"

namespace physics::model {

UserDataProxy::UserDataProxy() : Proxy(NAME) {}

void UserDataProxy::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "UserDataProxy registered";
}

void UserDataProxy::signInLocalGuest() {
  if (data::UserData::isLogin) return;
  const auto user = data::UserData::getInstance();
  user->setUserid(LOCAL_GUEST_USERID);
  // The header shows who is signed in: a visitor of this computer only.
  user->setNickname(Locale::getInstance().getProperty(QStringLiteral("local_visitor")));
  data::UserData::isLogin = true;
}

bool UserDataProxy::isGuest() const {
  return data::UserData::getInstance()->email().isEmpty();
}

}  // namespace physics::model
