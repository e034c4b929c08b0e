#include "physics/model/UserDataProxy.h"

#include "physics/LogCategories.h"

namespace physics::model {

UserDataProxy::UserDataProxy() : Proxy(NAME) {}

void UserDataProxy::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "UserDataProxy registered";
}

}  // namespace physics::model
