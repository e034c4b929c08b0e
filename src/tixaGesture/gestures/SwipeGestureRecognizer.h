#pragma once

#include "tixaGesture/gestures/GestureRecognizerPlugin.h"

namespace tixaGesture::gestures {

// Swipe: decided at the release from the last movement step. A horizontal step of more than 5
// units is enough however slow; a vertical one must also follow the movement before it within
// 0.1 s.
class SwipeGestureRecognizer : public GestureRecognizerPlugin {
 public:
  static constexpr double MIN_STEP = 5.0;
  static constexpr double MAX_INTERVAL = 0.1;

  SwipeGestureRecognizer();

  bool checkGesture(const TouchList& touches) override;
  // Hands a fresh event to each recognised callback.
  void executeGesturRecognizedCallback() override;

 private:
  double dx_ = 0.0;
  double dy_ = 0.0;
  double interval_ = 0.0;
  double previousTime_ = 0.0;
};

}  // namespace tixaGesture::gestures
