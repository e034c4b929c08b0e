#pragma once

#include <functional>
#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace physics::base {
class BaseToggleButton;
}

namespace physics::view::popup_view {

// The show/hide switch of a password field: a labelled eye toggle. Each press flips its label
// between "show" and "hide" and reports whether the field is to show its text plainly.
class ShowPasswordToggleButton : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.popup_view", ShowPasswordToggleButton)
 public:
  static constexpr double WIDTH = 100.0;
  static constexpr double SKIN_HEIGHT = 40.0;
  static constexpr double LABEL_SIZE = 25.0;

  ShowPasswordToggleButton();
  ~ShowPasswordToggleButton() override;

  std::function<void(bool)> buttonTriggeredCallback;
  double ww = WIDTH;
  double hh = 0.0;

  const std::shared_ptr<base::BaseToggleButton>& toggle() const { return toggle_; }

 private:
  std::shared_ptr<base::BaseToggleButton> toggle_;
};

}  // namespace physics::view::popup_view
