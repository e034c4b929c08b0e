#pragma once

#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class TextField;
}

namespace physics::view::popup_view {

// The about page of the settings popup: the logo of the language over a bordered box with the
// about text in a scrolling panel; built for a given height.
class AboutUsView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.popup_view", AboutUsView)
 public:
  explicit AboutUsView(double h);
  ~AboutUsView() override;

  const std::shared_ptr<platform::display::TextField>& content() const { return content_; }

 private:
  std::shared_ptr<platform::display::TextField> content_;
};

}  // namespace physics::view::popup_view
