/*
 * Follows two fingers by their midpoint and the vector between them. checkGesture stores both as
 * the baseline and sends a first changed callback with no movement and a factor of 1; updateValue
 * compares each event with the stored pair, then replaces it. Only updateValue sends ended;
 * checkGesture resets silently.
 */
#include "tixaGesture/gestures/PinchGestureRecognizer.h"

#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"
#include "tixaGesture/utils/GestureState.h"
#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::gestures {

using platform::display::TouchPhase;

namespace {

bool twoLiveTouches(const data::TouchList& touches) {
  // Exactly two touches are needed, so a third finger ends a pinch just as lifting one does.
  return touches.size() == 2 && touches[0] && touches[1] &&
         touches[0]->phase() != TouchPhase::Ended && touches[1]->phase() != TouchPhase::Ended;
}

double length(const QPointF& v) {
  return std::hypot(v.x(), v.y());
}

}  // namespace

PinchGestureRecognizer::PinchGestureRecognizer()
    : GestureRecognizerPlugin(utils::GestureType::PINCH, true, 2) {}

void PinchGestureRecognizer::stop() {
  started_ = false;
  movement_ = QPointF();
}

bool PinchGestureRecognizer::checkGesture(const TouchList& touches) {
  if (!twoLiveTouches(touches)) {
    stop();
    return false;
  }
  // The baseline is left alone once started; storing it again here would make updateValue measure
  // no change.
  if (started_) return true;
  started_ = true;
  const QPointF a = touches[0]->globalPosition();
  const QPointF b = touches[1]->globalPosition();
  centre_ = (a + b) / 2.0;
  previousVector_ = a - b;
  const auto object = target();
  _result->localLocation = object ? object->globalToLocal(centre_) : centre_;
  _result->dx = 0.0;
  _result->dy = 0.0;
  _result->dScale = 1.0;
  if (_callBack) call(_callBack->changed, utils::GestureState::CHANGED);
  return true;
}

bool PinchGestureRecognizer::updateValue(const TouchList& touches) {
  if (!twoLiveTouches(touches)) {
    // Reset before the callback runs, so isStarted() is already false inside it.
    stop();
    gestureEnded();
    return false;
  }
  const QPointF a = touches[0]->globalPosition();
  const QPointF b = touches[1]->globalPosition();
  const QPointF centre = (a + b) / 2.0;
  // A midpoint going from (100, 100) to (104, 97) gives (4, -3), in global units, unlike
  // localLocation.
  movement_ = centre - centre_;
  centre_ = centre;
  const auto object = target();
  _result->localLocation = object ? object->globalToLocal(centre) : centre;
  _result->dx = movement_.x();
  _result->dy = movement_.y();
  const QPointF vector = a - b;
  // Two fingers on one point have no distance to compare with.
  const double before = length(previousVector_);
  // Distances of 100, 150 and 120 give factors 1.5 and 0.8, whose product 1.2 is the whole change.
  _result->dScale = before > 0.0 ? length(vector) / before : 1.0;
  previousVector_ = vector;
  if (_callBack) call(_callBack->changed, utils::GestureState::CHANGED);
  return true;
}

}  // namespace tixaGesture::gestures
