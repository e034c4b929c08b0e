#include "physics/model/AdvertisingProxy.h"

#include "physics/LogCategories.h"

namespace physics::model {

AdvertisingProxy::AdvertisingProxy() : Proxy(NAME) {}

void AdvertisingProxy::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "AdvertisingProxy registered";
}

}  // namespace physics::model
