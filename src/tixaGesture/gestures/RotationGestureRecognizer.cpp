#include "tixaGesture/gestures/RotationGestureRecognizer.h"

#include <QLineF>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"
#include "tixaGesture/utils/GestureState.h"
#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::gestures {

using platform::display::TouchPhase;

namespace {

bool eitherEnded(const data::TouchList& touches) {
  for (const auto& t : touches) {
    if (!t || t->phase() == TouchPhase::Ended) return true;
  }
  return false;
}

// Direction of a vector measured from straight down, growing counter-clockwise on the screen
// (y grows downward), so that "before minus after" is positive for a clockwise turn.
double direction(const QPointF& v) {
  return std::atan2(v.x(), v.y());
}

// Into (-pi, pi]: a turn between two events is never more than half a circle.
double wrap(double angle) {
  constexpr double pi = std::numbers::pi;
  angle = std::remainder(angle, 2.0 * pi);
  return angle <= -pi ? angle + 2.0 * pi : angle;
}

}  // namespace

RotationGestureRecognizer::RotationGestureRecognizer()
    : GestureRecognizerPlugin(utils::GestureType::ROTATE, true, 2) {}

void RotationGestureRecognizer::unsetFingers() {
  haveFingers_ = false;
  havePivot_ = false;
}

bool RotationGestureRecognizer::checkGesture(const TouchList& touches) {
  if (touches.size() != 2) {
    havePivot_ = false;
    return inProgress_;
  }
  if (eitherEnded(touches)) return inProgress_;
  if (!inProgress_) {
    inProgress_ = true;
    unsetFingers();
    gestureBegan();
  }
  if (!haveFingers_) {
    p1_ = touches[0]->globalPosition();
    p2_ = touches[1]->globalPosition();
    haveFingers_ = true;
    havePivot_ = false;
  }
  return true;
}

bool RotationGestureRecognizer::updateValue(const TouchList& touches) {
  if (touches.size() != 2 || eitherEnded(touches)) {
    inProgress_ = false;
    unsetFingers();
    gestureEnded();
    return false;
  }
  const QPointF q1 = touches[0]->globalPosition();
  const QPointF q2 = touches[1]->globalPosition();
  if (!haveFingers_) {
    p1_ = q1;
    p2_ = q2;
    haveFingers_ = true;
  }
  const double m1 = QLineF(p1_, q1).length();
  const double m2 = QLineF(p2_, q2).length();
  if (m1 == 0.0 && m2 == 0.0) {
    p1_ = q1;
    p2_ = q2;
    return true;
  }
  const QPointF pivot = p1_ + (p2_ - p1_) * (m1 / (m1 + m2));
  const QPointF movement = havePivot_ ? pivot - pivot_ : QPointF();
  _result->dx = movement.x();
  _result->dy = movement.y();
  const auto object = target();
  _result->localLocation = object ? object->globalToLocal(pivot) : pivot;
  // The turn of the line between the fingers: it turns by the same angle whichever finger
  // stands still, also when the first finger is the pivot itself.
  _result->rotation = wrap(direction(p1_ - p2_) - direction(q1 - q2));
  pivot_ = pivot;
  havePivot_ = true;
  if (_callBack) call(_callBack->changed, utils::GestureState::CHANGED);
  p1_ = q1;
  p2_ = q2;
  return inProgress_;
}

}  // namespace tixaGesture::gestures
