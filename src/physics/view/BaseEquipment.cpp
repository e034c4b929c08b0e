/*
 * Turns raw stage touches into blank-area taps. The first arrival on the stage swaps the one-time
 * added listener for a stage-wide touch listener, which stores where a finger began and judges it
 * when the finger lifts. A container checks only its own display tree, so a touch inside one can
 * still be blank to the other.
 */
#include "physics/view/BaseEquipment.h"

#include <QLineF>

#include "physics/PhysicsBridge.h"
#include "physics/view/CommonEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace physics::view {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

BaseEquipment::BaseEquipment() {
  addedListener_ = addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { firstOnStage(); });
}

BaseEquipment::~BaseEquipment() {
  if (const auto stage = stage_.lock()) stage->removeEventListener(Event::TOUCH, stageListener_);
}

void BaseEquipment::firstOnStage() {
  // Dropped at once so that leaving and re-entering the stage does not add a second touch
  // listener.
  removeEventListener(Event::ADDED_TO_STAGE, addedListener_);
  const auto stage = this->stage();
  if (!stage) return;
  stage_ = stage;
  // The stage outlives the bench in practice; the listener still checks that this container
  // is there, and the destructor takes it off.
  const std::weak_ptr<BaseEquipment> weak = sharedAs<BaseEquipment>();
  stageListener_ = stage->addEventListener(Event::TOUCH, [weak](Event& event) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!touchEvent) return;
    if (const auto self = weak.lock()) self->stageTouch(*touchEvent);
  });
}

void BaseEquipment::stageTouch(TouchEvent& event) {
  for (const auto& touch : event.touches()) {
    if (touch->phase() == TouchPhase::Began) {
      began_.insert(touch->id(), touch->globalPosition());
    } else if (touch->phase() == TouchPhase::Ended) {
      const auto start = began_.constFind(touch->id());
      // A finger whose start was not seen cannot be measured, so its lift is ignored.
      if (start == began_.constEnd()) continue;
      const QPointF from = *start;
      began_.remove(touch->id());
      const auto target = touch->target();
      // Strictly closer: from (100, 100) to (106, 108) is exactly 10 units and no longer a tap.
      if (QLineF(from, touch->globalPosition()).length() < BLANK_TAP_DISTANCE &&
          !(target && contains(target.get()))) {
        CommonEvent tap(CommonEvent::CLICK_BLANK_AREA);
        PhysicsBridge::dispatchEvent(tap);
      }
    }
  }
}

}  // namespace physics::view
