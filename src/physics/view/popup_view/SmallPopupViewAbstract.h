#pragma once

#include <memory>

#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/display/ClassName.h"

namespace physics::view::popup_view {

// The smaller popup preset: a 750 x 530 body under a title bar as wide.
class SmallPopupViewAbstract : public PopupViewAbstract {
  LAB_CLASS_NAME("physics.view.popup_view", SmallPopupViewAbstract)
 public:
  static constexpr double SMALL_WIDTH = 750.0;
  static constexpr double SMALL_HEIGHT = 530.0;

 protected:
  std::shared_ptr<platform::display::DisplayObject> alertBackgroundSkin() override;
};

}  // namespace physics::view::popup_view
