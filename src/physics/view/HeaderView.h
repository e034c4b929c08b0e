#pragma once

#include <memory>

#include "physics/base/BaseSprite.h"

namespace platform::display {
class Image;
}

namespace physics::view {

// The header bar across the top of the stage. For now it shows only its background,
// textureAtlas1 "title_bg" stretched to the stage's width; the logo, title, account, mute and
// settings controls come later. Building it sets AppStr::HEADER_VIEW_HEIGHT to the
// background's height, which the bench and the toolbox lay themselves out by.
class HeaderView : public base::BaseSprite {
 public:
  HeaderView();

  const std::shared_ptr<platform::display::Image>& background() const { return background_; }

 private:
  std::shared_ptr<platform::display::Image> background_;
};

}  // namespace physics::view
