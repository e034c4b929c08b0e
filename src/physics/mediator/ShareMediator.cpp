#include "physics/mediator/ShareMediator.h"

#include "physics/LogCategories.h"

namespace physics::mediator {

ShareMediator::ShareMediator() : Mediator(NAME) {}

void ShareMediator::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "ShareMediator registered";
}

}  // namespace physics::mediator
