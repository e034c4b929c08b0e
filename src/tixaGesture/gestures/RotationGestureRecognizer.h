#pragma once

#include <QPointF>

#include "tixaGesture/gestures/GestureRecognizerPlugin.h"

namespace tixaGesture::gestures {

// Rotate: two fingers on the target. Each event reports the turn since the previous event
// (radians, clockwise on the screen positive) and the movement of the pivot, the point between
// the fingers' previous positions nearer the finger that moved less.
class RotationGestureRecognizer : public GestureRecognizerPlugin {
 public:
  RotationGestureRecognizer();

  bool checkGesture(const TouchList& touches) override;
  bool updateValue(const TouchList& touches) override;

  bool isInProgress() const { return inProgress_; }

 private:
  void unsetFingers();

  bool inProgress_ = false;
  bool haveFingers_ = false;
  QPointF p1_;
  QPointF p2_;
  bool havePivot_ = false;
  QPointF pivot_;
};

}  // namespace tixaGesture::gestures
