/*
 * Follows a panel on and off the stage and listens to touches on the whole stage in between. watch
 * hooks the panel's two stage events; entered adds the stage listener, left removes it, and
 * stageTouched takes the panel away, which leads back into left.
 */
#include "physics/view/property/PanelStageWatch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace physics::view::property {

using platform::display::Event;
using platform::display::TouchPhase;

PanelStageWatch::~PanelStageWatch() {
  if (const auto stage = stage_.lock()) stage->removeEventListener(Event::TOUCH, stageListener_);
}

void PanelStageWatch::watch(platform::display::DisplayObject& panel,
                            std::function<void()> entered, std::function<void()> left) {
  // The watch is a member of the panel, so the panel outlives every call below.
  panel_ = &panel;
  onEntered_ = std::move(entered);
  onLeft_ = std::move(left);
  const std::weak_ptr<const int> alive = lifeToken_;
  panel.addEventListener(Event::ADDED_TO_STAGE, [this, alive](Event&) {
    if (!alive.expired()) this->entered();
  });
  panel.addEventListener(Event::REMOVED_FROM_STAGE, [this, alive](Event&) {
    if (!alive.expired()) this->left();
  });
}

void PanelStageWatch::entered() {
  const auto stage = panel_->stage();
  if (!stage) return;
  // Releases a listener left from an earlier stage, so at most one is registered at a time.
  if (const auto old = stage_.lock()) old->removeEventListener(Event::TOUCH, stageListener_);
  stage_ = stage;
  const std::weak_ptr<const int> alive = lifeToken_;
  stageListener_ = stage->addTouchListener([this, alive](platform::display::TouchEvent& event) {
    if (!alive.expired()) stageTouched(event);
  });
  if (onEntered_) onEntered_();
}

void PanelStageWatch::left() {
  if (const auto stage = stage_.lock()) stage->removeEventListener(Event::TOUCH, stageListener_);
  stageListener_ = 0;
  stage_.reset();
  // Runs after the listener and stage are cleared, so the callback finds the watch already
  // detached.
  if (onLeft_) onLeft_();
}

void PanelStageWatch::stageTouched(platform::display::TouchEvent& event) {
  if (!panel_->stageObject()) return;
  for (const auto& touch : event.getTouches(nullptr, TouchPhase::Began)) {
    const QPointF local = panel_->globalToLocal(touch->globalPosition());
    // The touch is converted to the panel's own coordinates for the hit test. The first one that
    // misses settles the matter, so the remaining touches are not examined.
    if (!panel_->hitTest(local, true)) {
      panel_->removeFromParent();
      return;
    }
  }
}

}  // namespace physics::view::property
