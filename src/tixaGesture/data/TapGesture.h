#pragma once

#include "tixaGesture/data/Gesture.h"

namespace tixaGesture::data {

// A "tap" gesture with its recognised and possible callbacks.
class TapGesture : public Gesture {
 public:
  explicit TapGesture(GestureCallback recognized, GestureCallback possible = {});
};

}  // namespace tixaGesture::data
