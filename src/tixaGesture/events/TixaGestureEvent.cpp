/*
 * Gives the event its fixed type and stores the manager weakly, so a kept event never keeps the
 * manager alive.
 */
#include "tixaGesture/events/TixaGestureEvent.h"

namespace tixaGesture::events {

TixaGestureEvent::TixaGestureEvent(std::weak_ptr<GestureManager> manager)
    : Event(TIXA_GESTURE, false), gm_(std::move(manager)) {}

}  // namespace tixaGesture::events
