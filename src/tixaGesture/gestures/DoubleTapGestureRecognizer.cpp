/*
 * Recognises a double tap by counting releases: the first starts the timer and stores its
 * position, the second is compared with it. If the timer runs out first, onTimer turns the lone
 * tap into a failure. _onInitGesture must run before checkGesture, which uses the timer without a
 * null test.
 */
#include "tixaGesture/gestures/DoubleTapGestureRecognizer.h"

#include <cmath>

#include "platform/anim/Timer.h"
#include "platform/display/Touch.h"
#include "tixaGesture/GestureManager.h"
#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::gestures {

using platform::display::TouchPhase;

DoubleTapGestureRecognizer::DoubleTapGestureRecognizer()
    : GestureRecognizerPlugin(utils::GestureType::DOUBLE_TAP, false, 1) {}

DoubleTapGestureRecognizer::~DoubleTapGestureRecognizer() {
  if (timer_) timer_->stop();
}

bool DoubleTapGestureRecognizer::_onInitGesture(std::shared_ptr<data::Gesture> callback,
                                                const QVariantMap& config,
                                                const std::shared_ptr<GestureManager>& manager) {
  const bool ok = GestureRecognizerPlugin::_onInitGesture(std::move(callback), config, manager);
  // Made after the base call, which stores the manager that makeTimer needs to find the target;
  // without a target the timer would never run.
  timer_ = makeTimer(INTERVAL_MS, &DoubleTapGestureRecognizer::onTimer);
  return ok;
}

bool DoubleTapGestureRecognizer::checkGesture(const TouchList& touches) {
  if (touches.empty() || !touches.front()) return false;
  const auto& touch = *touches.front();
  if (touch.phase() == TouchPhase::Began) {
    // Only the press that opens a new attempt clears an earlier failure.
    if (count_ == 0) _failed = false;
    return false;
  }
  if (touch.phase() != TouchPhase::Ended) return false;
  if (count_ == 0) {
    count_ = 1;
    valid_ = true;
    timer_->reset();
    timer_->start();
    firstRelease_ = touch.globalPosition();
    return false;
  }
  const QPointF p = touch.globalPosition();
  // Each axis is tested alone: from (100, 100), a release at (170, 170) passes, while (180, 100)
  // fails because 80 is not below the limit.
  const bool recognized = valid_ && std::abs(p.x() - firstRelease_.x()) < MAX_AXIS_DISTANCE &&
                          std::abs(p.y() - firstRelease_.y()) < MAX_AXIS_DISTANCE;
  // Reset on a mismatch too, so a distant second release does not serve as the first tap of
  // another pair.
  count_ = 0;
  timer_->stop();
  return recognized;
}

void DoubleTapGestureRecognizer::onTimer() {
  _failed = true;
  valid_ = false;
  count_ = 0;
  // The state is already settled here, so a manager that looks back at this recogniser sees the
  // failure.
  if (!_requireGestureRecognizerToFail) return;
  if (const auto m = manager()) m->gestureRecognizerStateChange(_gestureType, false);
}

void DoubleTapGestureRecognizer::cancelPending() {
  if (timer_) timer_->stop();
  count_ = 0;
  valid_ = false;
}

}  // namespace tixaGesture::gestures
