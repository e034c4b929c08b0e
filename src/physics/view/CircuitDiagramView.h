#pragma once

#include "physics/base/BaseSprite.h"

namespace platform::display {
class TouchEvent;
}

namespace physics::view {

// The circuit blackboard at the top left of the bench. Stand-in until the blackboard is built:
// an empty view that counts the touches the bench hands it (each one folds the real picker).
class CircuitDiagramView : public base::BaseSprite {
 public:
  CircuitDiagramView();

  void touch(platform::display::TouchEvent& event);
  int touchCalls() const { return touchCalls_; }

 private:
  int touchCalls_ = 0;
};

}  // namespace physics::view
