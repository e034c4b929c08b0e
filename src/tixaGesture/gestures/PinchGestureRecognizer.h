#pragma once

#include <QPointF>

#include "tixaGesture/gestures/GestureRecognizerPlugin.h"

namespace tixaGesture::gestures {

// Pinch: two fingers on the target. Each event reports the movement of their midpoint and the
// change of their distance as a factor (dScale) since the previous event; a caller multiplies
// the factors to follow the whole pinch.
class PinchGestureRecognizer : public GestureRecognizerPlugin {
 public:
  PinchGestureRecognizer();

  bool checkGesture(const TouchList& touches) override;
  bool updateValue(const TouchList& touches) override;

  bool isStarted() const { return started_; }

 private:
  void stop();

  bool started_ = false;
  QPointF centre_;
  QPointF movement_;
  QPointF previousVector_;
};

}  // namespace tixaGesture::gestures
