#pragma once

#include "tixaGesture/data/Gesture.h"

namespace tixaGesture::data {

// A "pan" gesture with its began, changed and ended callbacks.
class PanGesture : public Gesture {
 public:
  PanGesture(GestureCallback began, GestureCallback changed, GestureCallback ended = {});
};

}  // namespace tixaGesture::data
