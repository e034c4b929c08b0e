#pragma once

#include "tixaGesture/gestures/GestureRecognizerPlugin.h"

namespace tixaGesture::gestures {

// Pan: begins at the first movement event of a touch and ends at its release; every event in
// between reports the movement since the previous one.
class PanGestureRecognizer : public GestureRecognizerPlugin {
 public:
  PanGestureRecognizer();

  bool checkGesture(const TouchList& touches) override;
  bool updateValue(const TouchList& touches) override;

  bool isBegun() const { return begun_; }

 private:
  bool begun_ = false;
};

}  // namespace tixaGesture::gestures
