#pragma once

#include <memory>
#include <vector>

#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"

namespace physics::view::popup_view {
class PopupViewAbstract;
}

namespace physics::view {

// The display root's top layer: alerts, popups, the icon dragged out of the toolbox and the
// start-up advert stand here, above the bench and the header bar, in the order they were added
// or raised.
class TopLevelContainer : public platform::display::Sprite {
  LAB_CLASS_NAME("physics.view", TopLevelContainer)
 public:
  TopLevelContainer();

  // The popups among the children, bottom to top (a new list on every call).
  std::vector<std::shared_ptr<popup_view::PopupViewAbstract>> getPopupViewAbstractArray() const;
};

}  // namespace physics::view
