#pragma once

#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/TextFormat.h"
#include "platform/display/ClassName.h"

namespace physics::base {

// The application's push button: its label is a device-font text drawn with the button's own
// textFormat object (Verdana 25, white). Callers change the format's size and colour right
// after creating the button, before it is first shown.
class BaseButton : public platform::controls::Button {
  LAB_CLASS_NAME("physics.base", BaseButton)
 public:
  BaseButton();

  std::shared_ptr<platform::controls::TextFormat> textFormat;
};

}  // namespace physics::base
