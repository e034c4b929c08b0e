#pragma once

#include <memory>

#include "platform/controls/TextFormat.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/ClassName.h"

namespace physics::base {

// The application's toggle button: the same label preset as BaseButton. A tap reports
// "triggered" first and flips the selection after.
class BaseToggleButton : public platform::controls::ToggleButton {
  LAB_CLASS_NAME("physics.base", BaseToggleButton)
 public:
  BaseToggleButton();

  std::shared_ptr<platform::controls::TextFormat> textFormat;
};

}  // namespace physics::base
