#pragma once

namespace platform::display {
class DisplayObject;
}

namespace physics::utils {

class SceneHitTestObject {
 public:
  SceneHitTestObject() = delete;

  // True when the stage bounds of a and b overlap; bounds that only touch at an edge do not.
  static bool hitTestObject(const platform::display::DisplayObject& a,
                            const platform::display::DisplayObject& b);
};

}  // namespace physics::utils
