#include "physics/mediator/HeaderMediator.h"

#include "physics/LogCategories.h"
#include "physics/view/HeaderView.h"

namespace physics::mediator {

HeaderMediator::HeaderMediator(std::shared_ptr<view::HeaderView> view)
    : Mediator(NAME, std::move(view)) {}

void HeaderMediator::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "HeaderMediator registered";
}

}  // namespace physics::mediator
