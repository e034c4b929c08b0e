#pragma once

#include <memory>
#include <vector>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::controls {
class ListCollection;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace physics::view {

namespace component {
class KVLabelToggleSwitch;
}

// The display-option pop-up of the tool bar's eye button: one labelled switch per display
// option. A switch sends its own notification when flipped; the pop-up sends nothing.
class EyeAlertView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view", EyeAlertView)
 public:
  static constexpr double WIDTH = 320.0;
  static constexpr double ROW = 80.0;

  EyeAlertView();

  // One switch per EyeDataVO of the list, in order.
  void setData(const std::shared_ptr<platform::controls::ListCollection>& list);
  // Stands on top of `container` with its bottom edge at y, centred on x.
  void show(const std::shared_ptr<platform::display::DisplayObjectContainer>& container, double x,
            double y);

  const std::shared_ptr<platform::display::DisplayObject>& background() const {
    return background_;
  }
  const std::vector<std::shared_ptr<component::KVLabelToggleSwitch>>& switches() const {
    return switches_;
  }

 private:
  void sizeBackground(double width, double height);

  std::shared_ptr<platform::display::DisplayObject> background_;
  std::vector<std::shared_ptr<component::KVLabelToggleSwitch>> switches_;
};

}  // namespace physics::view
