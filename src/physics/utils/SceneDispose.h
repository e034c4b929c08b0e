#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace physics::utils {

class SceneDispose {
 public:
  SceneDispose() = delete;

  // Releases a display tree: every object below `object` gives up its listeners and scheduled
  // work (dispose) and the texture it shows, each exactly once. A container passed in is not
  // released itself; any other object is. Nothing is destroyed that someone still holds, and a
  // texture that is a region of an atlas only loses this object's reference, so the atlas and
  // its other regions stay usable.
  static void disposeAll(const std::shared_ptr<platform::display::DisplayObject>& object);
};

}  // namespace physics::utils
