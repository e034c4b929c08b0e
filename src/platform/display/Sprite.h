#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

// The plain container that views are built from.
class Sprite : public DisplayObjectContainer {
 public:
  Sprite();
};

}  // namespace platform::display
