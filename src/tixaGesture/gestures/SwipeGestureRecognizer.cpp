/*
 * Judges a swipe from the first touch of the list. Each move overwrites the stored step and
 * interval, the release only compares them with the limits, and the callback then reads the same
 * fields, which nothing clears before the next press.
 */
#include "tixaGesture/gestures/SwipeGestureRecognizer.h"

#include <cmath>

#include "platform/display/Touch.h"
#include "tixaGesture/utils/GestureState.h"
#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::gestures {

using platform::display::TouchPhase;

namespace {

constexpr double kTimeMargin = 1e-9;

}  // namespace

SwipeGestureRecognizer::SwipeGestureRecognizer()
    : GestureRecognizerPlugin(utils::GestureType::SWIPE, false, 1) {}

bool SwipeGestureRecognizer::checkGesture(const TouchList& touches) {
  if (touches.empty() || !touches.front()) return false;
  const auto& touch = *touches.front();
  switch (touch.phase()) {
    case TouchPhase::Began:
      dx_ = dy_ = interval_ = previousTime_ = 0.0;
      return false;
    case TouchPhase::Moved:
      dx_ = touch.globalX() - touch.previousGlobalX();
      dy_ = touch.globalY() - touch.previousGlobalY();
      // With moves at 2.00 s and 2.05 s the interval is 0.05 s, so a last step of 8 units straight
      // down counts; with the second at 2.20 s it does not.
      interval_ = touch.timestamp() - previousTime_;
      previousTime_ = touch.timestamp();
      return false;
    case TouchPhase::Ended:
      // Time stamps are seconds made from milliseconds; the margin keeps an interval of exactly
      // 0.1 s from counting as below it through rounding.
      return std::abs(dx_) > MIN_STEP ||
             (std::abs(dy_) > MIN_STEP && interval_ < MAX_INTERVAL - kTimeMargin);
    default:
      return false;
  }
}

void SwipeGestureRecognizer::executeGesturRecognizedCallback() {
  if (!_callBack || !_callBack->recognized) return;
  events::TixaGestureEvent event(_g);
  event.state = utils::GestureState::RECOGNIZED;
  event.dx = dx_;
  event.dy = dy_;
  event.interval = interval_;
  // The callback may drop the last owner of this recogniser or replace _callBack, so both the
  // object and the function are held until the call returns.
  const auto keepSelf = shared_from_this();
  const data::GestureCallback fn = _callBack->recognized;
  fn(event);
}

}  // namespace tixaGesture::gestures
