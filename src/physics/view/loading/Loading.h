#pragma once

#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"
#include "platform/display/EventDispatcher.h"

namespace platform::display {
class Image;
}

namespace physics::view::loading {

// The spinner: textureAtlas1 "loading" turning about its centre by 0.1 rad every displayed
// frame while it is on the stage. Off the stage it stands still at rotation 0. Its box starts
// at the container's origin.
class Loading : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.loading", Loading)
 public:
  static constexpr double STEP_RADIANS = 0.1;

  Loading();

  const std::shared_ptr<platform::display::Image>& image() const { return image_; }
  bool isTurning() const { return frameListener_ != 0; }

 private:
  void start();
  void stop();

  std::shared_ptr<platform::display::Image> image_;
  platform::display::ListenerId frameListener_ = 0;
};

}  // namespace physics::view::loading
