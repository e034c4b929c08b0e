#include "physics/model/URLRequestProxy.h"

#include "physics/LogCategories.h"

namespace physics::model {

URLRequestProxy::URLRequestProxy() : Proxy(NAME) {}

void URLRequestProxy::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "URLRequestProxy registered";
}

}  // namespace physics::model
