#include "physics/mediator/PopupViewMediator.h"

#include "physics/LogCategories.h"

namespace physics::mediator {

PopupViewMediator::PopupViewMediator() : Mediator(NAME) {}

void PopupViewMediator::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "PopupViewMediator registered";
}

}  // namespace physics::mediator
