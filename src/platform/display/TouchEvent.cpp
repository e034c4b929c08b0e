/*
 * Filters the touches carried by an event by object, phase and finger id. The list belongs to the
 * event, but the Touch objects are shared with the processor, so an event kept after its dispatch
 * shows their later state.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform::display {

TouchEvent::TouchEvent(TouchList touches, double timestamp)
    : Event(Event::TOUCH, true), touches_(std::move(touches)), timestamp_(timestamp) {}

TouchEvent::TouchList TouchEvent::getTouches(const DisplayObject* target,
                                             std::optional<TouchPhase> phase) const {
  TouchList result;
  for (const auto& touch : touches_) {
    // A touch matches an ancestor of its target too, because isTouching searches the whole
    // recorded chain.
    if (target != nullptr && !touch->isTouching(*target)) continue;
    if (phase && touch->phase() != *phase) continue;
    result.push_back(touch);
  }
  return result;
}

std::shared_ptr<Touch> TouchEvent::getTouch(const DisplayObject* target,
                                            std::optional<TouchPhase> phase, int id) const {
  for (const auto& touch : touches_) {
    if (target != nullptr && !touch->isTouching(*target)) continue;
    if (phase && touch->phase() != *phase) continue;
    if (id >= 0 && touch->id() != id) continue;
    // With several matches the earliest in the list wins; pass an id to follow one finger.
    return touch;
  }
  return {};
}

bool TouchEvent::interactsWith(const DisplayObject* target) const {
  for (const auto& touch : touches_) {
    if (target != nullptr && !touch->isTouching(*target)) continue;
    // Hover counts as a change here, as do began, moved and ended.
    if (touch->phase() != TouchPhase::Stationary) return true;
  }
  return false;
}

}  // namespace platform::display
