#pragma once

#include "platform/display/ClassName.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

// The plain container that views are built from.
class Sprite : public DisplayObjectContainer {
  LAB_CLASS_NAME("platform.display", Sprite)
 public:
  Sprite();
};

}  // namespace platform::display
