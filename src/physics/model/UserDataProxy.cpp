#include "physics/model/UserDataProxy.h"

#include "physics/LogCategories.h"
#include "physics/data/UserData.h"

namespace physics::model {

UserDataProxy::UserDataProxy() : Proxy(NAME) {}

void UserDataProxy::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "UserDataProxy registered";
}

bool UserDataProxy::isGuest() const {
  return data::UserData::getInstance()->email().isEmpty();
}

}  // namespace physics::model
