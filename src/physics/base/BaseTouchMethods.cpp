/*
 * Subscribes to one object's touch events and passes each event to the callback for its phase.
 * addTouchEvent stores weak links and a listener id, handle picks the touch and the callback, and
 * removeTouchEvent uses that id to unsubscribe, also before a rebind and on destruction.
 */
#include "physics/base/BaseTouchMethods.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace physics::base {

using platform::display::TouchPhase;

BaseTouchMethods::~BaseTouchMethods() {
  removeTouchEvent();
}

void BaseTouchMethods::addTouchEvent(
    const std::shared_ptr<platform::display::DisplayObject>& object,
    const std::shared_ptr<platform::display::DisplayObject>& touchTarget) {
  removeTouchEvent();
  if (!object) return;
  object_ = object;
  target_ = touchTarget;
  // Remembers that a target was given, so once it is gone handle does nothing instead of falling
  // back to the bound object.
  hasTarget_ = touchTarget != nullptr;
  const std::weak_ptr<BaseTouchMethods> weak = weak_from_this();
  listener_ = object->addTouchListener([weak](platform::display::TouchEvent& event) {
    if (auto self = weak.lock()) self->handle(event);
  });
}

void BaseTouchMethods::removeTouchEvent() {
  if (listener_ == 0) return;
  if (auto object = object_.lock()) {
    object->removeEventListener(platform::display::Event::TOUCH, listener_);
  }
  listener_ = 0;
}

void BaseTouchMethods::handle(platform::display::TouchEvent& event) {
  std::shared_ptr<platform::display::DisplayObject> on =
      hasTarget_ ? target_.lock() : object_.lock();
  if (!on) return;
  // Overwritten before the check below, so an event without a matching touch leaves the field
  // empty.
  touch = event.getTouch(on.get());
  const auto found = touch;
  if (!found) return;
  const Callback* callback = nullptr;
  switch (found->phase()) {
    case TouchPhase::Began:
      callback = &touchBeganFunction;
      break;
    case TouchPhase::Moved:
      callback = &touchMovedFunction;
      break;
    case TouchPhase::Ended:
      callback = &touchEndedFunction;
      break;
    default:
      break;
  }
  if (callback && *callback) {
    // The callback may drop this dispatcher; keep it for the call.
    const auto keep = shared_from_this();
    // Copied because the callback may replace or clear the very function being run.
    const Callback fn = *callback;
    fn(event);
  }
}

}  // namespace physics::base
