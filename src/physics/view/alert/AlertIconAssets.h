#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace physics::view::alert {

// The shared prompt icons, each made once on first use. Each is a single display object:
// showing it in a prompt moves it there from wherever it was.
class AlertIconAssets {
 public:
  AlertIconAssets() = delete;

  // textureAtlas1 "failure_face".
  static std::shared_ptr<platform::display::DisplayObject> failureFace();
  // textureAtlas1 "successful_face".
  static std::shared_ptr<platform::display::DisplayObject> successfulFace();
  // A Loading spinner, turning while it is on the stage.
  static std::shared_ptr<platform::display::DisplayObject> loading();

  // Forgets the icons, so the next use makes them from the resources then installed (tests;
  // also run as the application object goes).
  static void resetForTests();
};

}  // namespace physics::view::alert
