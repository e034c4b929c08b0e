/*
 * Recognises a hold by elapsed time. A press starts the timer, a release or too much movement
 * stops it, and if it runs out onTimer reports success to the manager. The threshold is read at
 * initialisation, while the timer is made at the first press and reused, so its duration stays
 * fixed from then on.
 */
#include "tixaGesture/gestures/HoldGestureRecognizer.h"

#include <QLineF>
#include <algorithm>

#include "platform/anim/Timer.h"
#include "platform/display/Touch.h"
#include "tixaGesture/GestureManager.h"
#include "tixaGesture/utils/GestureConfigKey.h"
#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::gestures {

using platform::display::TouchPhase;

HoldGestureRecognizer::HoldGestureRecognizer()
    : GestureRecognizerPlugin(utils::GestureType::HOLD, false, 1) {}

HoldGestureRecognizer::~HoldGestureRecognizer() {
  if (timer_) timer_->stop();
}

bool HoldGestureRecognizer::_onInitGesture(std::shared_ptr<data::Gesture> callback,
                                           const QVariantMap& config,
                                           const std::shared_ptr<GestureManager>& manager) {
  if (config.contains(utils::GestureConfigKey::TIME_THRESHOLD)) {
    bool ok = false;
    const double value = config.value(utils::GestureConfigKey::TIME_THRESHOLD).toDouble(&ok);
    // A value that does not convert to a number keeps the default, and a negative one becomes 0:
    // "abc" leaves 1000, -50 gives 0.
    if (ok) threshold_ = std::max(0.0, value);
  }
  return GestureRecognizerPlugin::_onInitGesture(std::move(callback), config, manager);
}

bool HoldGestureRecognizer::checkGesture(const TouchList& touches) {
  if (touches.empty() || !touches.front()) return false;
  const auto& touch = *touches.front();
  switch (touch.phase()) {
    case TouchPhase::Began:
      if (!timer_) timer_ = makeTimer(threshold_, &HoldGestureRecognizer::onTimer);
      // Each press counts from zero, so one released after 400 ms adds nothing to the next.
      timer_->reset();
      timer_->start();
      press_ = touch.globalPosition();
      _failed = false;
      break;
    case TouchPhase::Moved:
      // Measured in a straight line from the press, not along the path: an offset of (6, 8) is
      // exactly 10 and still holds, (8, 8) is about 11.3 and fails. Moving back does not restart
      // the timer; only a new press does.
      if (QLineF(press_, touch.globalPosition()).length() > MAX_MOVEMENT) {
        if (timer_) timer_->stop();
        _failed = true;
      }
      break;
    case TouchPhase::Ended:
      if (timer_) timer_->stop();
      break;
    default:
      break;
  }
  return false;
}

bool HoldGestureRecognizer::isArmed() const {
  return timer_ && timer_->running();
}

void HoldGestureRecognizer::onTimer() {
  const auto m = manager();
  if (!m) return;
  // Another gesture in progress at the head keeps the hold from being recognised.
  const auto head = m->firstNode();
  if (head && head->r && !m->allowSimultaneous()) return;
  // Success goes through the manager, which decides between recognisers, instead of running the
  // callback directly.
  m->gestureRecognizerStateChange(_gestureType, true);
}

void HoldGestureRecognizer::cancelPending() {
  // The timer object is kept, so the next press can start it again.
  if (timer_) timer_->stop();
}

}  // namespace tixaGesture::gestures
