/*
 * Turns one finger's movement into began, changed and ended callbacks. checkGesture opens the pan
 * at the first movement, and updateValue reports each step and closes it at the release. Both
 * clear begun_ on a release, so updateValue sends ended by the touch phase alone, even if
 * checkGesture has already cleared the flag.
 */
#include "tixaGesture/gestures/PanGestureRecognizer.h"

#include "platform/display/Touch.h"
#include "tixaGesture/utils/GestureState.h"
#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::gestures {

using platform::display::TouchPhase;

PanGestureRecognizer::PanGestureRecognizer()
    : GestureRecognizerPlugin(utils::GestureType::PAN, true, 1) {}

bool PanGestureRecognizer::checkGesture(const TouchList& touches) {
  if (touches.empty() || !touches.front()) return false;
  const auto phase = touches.front()->phase();
  if (phase == TouchPhase::Moved) {
    if (!begun_) {
      begun_ = true;
      gestureBegan();
    }
    return true;
  }
  if (phase == TouchPhase::Ended) {
    // The old value is returned, so the release still counts as part of a pan that had begun.
    const bool wasBegun = begun_;
    begun_ = false;
    return wasBegun;
  }
  return false;
}

bool PanGestureRecognizer::updateValue(const TouchList& touches) {
  if (touches.empty() || !touches.front()) return begun_;
  const auto& touch = *touches.front();
  // A finger standing still while another one moved has not moved in this event, whatever
  // position it last came from.
  const bool still = touch.phase() == TouchPhase::Stationary;
  _result->dx = still ? 0.0 : touch.globalX() - touch.previousGlobalX();
  _result->dy = still ? 0.0 : touch.globalY() - touch.previousGlobalY();
  if (_callBack) call(_callBack->changed, utils::GestureState::CHANGED);
  // The release delivers its last step through changed before ended is sent.
  if (touch.phase() == TouchPhase::Ended) {
    begun_ = false;
    gestureEnded();
  }
  return begun_;
}

}  // namespace tixaGesture::gestures
