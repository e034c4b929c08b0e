/*
 * Hands its view to the Mediator base under a fixed name and returns it with its own type.
 */
#include "physics/mediator/BaseEquipmentMediator.h"

#include "physics/view/BaseEquipment.h"

namespace physics::mediator {

BaseEquipmentMediator::BaseEquipmentMediator(std::shared_ptr<view::BaseEquipment> view)
    : Mediator(NAME, std::move(view)) {}

std::shared_ptr<view::BaseEquipment> BaseEquipmentMediator::view() const {
  return viewComponentAs<view::BaseEquipment>();
}

}  // namespace physics::mediator
