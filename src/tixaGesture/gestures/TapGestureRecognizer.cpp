/*
 * Follows the first touch of the list from press to release and keeps the verdict in the inherited
 * _possible flag. A press sets the flag and starts the optional long-press timer, moves and the
 * timer change it, and the release returns it. The limits used on the way come from the config
 * read in _onInitGesture.
 */
#include "tixaGesture/gestures/TapGestureRecognizer.h"

#include <QLineF>
#include <algorithm>

#include "platform/anim/Timer.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"
#include "tixaGesture/utils/GestureConfigKey.h"
#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::gestures {

using platform::display::TouchPhase;
using utils::GestureConfigKey;

namespace {

// Unsigned settings: negative values count as 0.
double unsignedSetting(const QVariantMap& config, const QString& key, double fallback) {
  // A missing or non-numeric setting gives the fallback: "abc" for max_dist yields 80, while -5
  // yields 0.
  if (!config.contains(key)) return fallback;
  bool ok = false;
  const double value = config.value(key).toDouble(&ok);
  return ok ? std::max(0.0, value) : fallback;
}

}  // namespace

TapGestureRecognizer::TapGestureRecognizer()
    : GestureRecognizerPlugin(utils::GestureType::TAP, false, 1) {}

TapGestureRecognizer::~TapGestureRecognizer() {
  stopTimeout();
}

bool TapGestureRecognizer::_onInitGesture(std::shared_ptr<data::Gesture> callback,
                                          const QVariantMap& config,
                                          const std::shared_ptr<GestureManager>& manager) {
  maxDist_ = unsignedSetting(config, GestureConfigKey::MAX_DIST, 80.0);
  pointMode_ = config.value(GestureConfigKey::POINT_MODE, false).toBool();
  longFailed_ = unsignedSetting(config, GestureConfigKey::LONG_FAILED, 0.0);
  // A point distance is enough by itself: it turns point mode on even when pointMode is given as
  // false.
  if (config.contains(GestureConfigKey::POINT_DISTANCE)) {
    pointDistance_ = config.value(GestureConfigKey::POINT_DISTANCE).toDouble();
    pointMode_ = true;
  }
  return GestureRecognizerPlugin::_onInitGesture(std::move(callback), config, manager);
}

bool TapGestureRecognizer::checkGesture(const TouchList& touches) {
  if (touches.empty() || !touches.front()) return false;
  const auto& touch = *touches.front();
  switch (touch.phase()) {
    case TouchPhase::Began:
      press_ = touch.globalPosition();
      stopTimeout();
      gesturePossible(true);
      _failed = false;
      if (longFailed_ > 0.0) {
        // The timer is made at the first press that needs it and then reused; the reset before the
        // start gives each press the full time again.
        if (!timeout_) timeout_ = makeTimer(longFailed_, &TapGestureRecognizer::onLongPress);
        timeout_->reset();
        timeout_->start();
      }
      return false;
    case TouchPhase::Moved:
      if (pointMode_) {
        // With a press at (0, 0) and the limit at 10, a move to (8, 6) has length 10 and still
        // fits, while (9, 6) has about 10.8 and fails. Moving back does not restore the tap, since
        // in this mode only a new press sets _possible again.
        if (QLineF(press_, touch.globalPosition()).length() > pointDistance_) {
          stopTimeout();
          _failed = true;
          if (_possible) gesturePossible(false);
        }
        return false;
      }
      if (const auto object = target()) {
        const QRectF box =
            object->getBounds(nullptr).adjusted(-maxDist_, -maxDist_, maxDist_, maxDist_);
        const QPointF p = touch.globalPosition();
        // The edges belong to the box: with max_dist 80 and a target spanning x from 100 to 200,
        // 280 is inside and 281 is outside.
        const bool inside = p.x() >= box.left() && p.x() <= box.right() && p.y() >= box.top() &&
                            p.y() <= box.bottom();
        gesturePossible(inside);
      }
      return false;
    case TouchPhase::Ended: {
      // Stopped before the verdict is read, so a long press cannot be reported after the finger
      // has gone.
      stopTimeout();
      const bool recognized = _possible;
      _failed = false;
      return recognized;
    }
    default:
      return false;
  }
}

void TapGestureRecognizer::onLongPress() {
  if (_possible) gesturePossible(false);
}

void TapGestureRecognizer::stopTimeout() {
  if (timeout_) timeout_->stop();
}

void TapGestureRecognizer::cancelPending() {
  stopTimeout();
}

}  // namespace tixaGesture::gestures
