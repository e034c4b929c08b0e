/*
 * Passes an event's type, bubbling flag and data to the base.
 */
#include "physics/view/CommonEvent.h"

namespace physics::view {

CommonEvent::CommonEvent(QString type, bool bubbles, QVariant data)
    : Event(std::move(type), bubbles, std::move(data)) {}

}  // namespace physics::view
