#include "physics/mediator/UMengMediator.h"

#include "physics/LogCategories.h"

namespace physics::mediator {

UMengMediator::UMengMediator() : Mediator(NAME) {}

void UMengMediator::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "UMengMediator registered";
}

}  // namespace physics::mediator
