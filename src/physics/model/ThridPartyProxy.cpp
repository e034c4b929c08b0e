#include "physics/model/ThridPartyProxy.h"

#include "physics/LogCategories.h"

namespace physics::model {

ThridPartyProxy::ThridPartyProxy() : Proxy(NAME) {}

void ThridPartyProxy::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "ThridPartyProxy registered";
}

}  // namespace physics::model
