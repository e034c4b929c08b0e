#pragma once

#include "platform/display/Sprite.h"

namespace physics::view {

// The display root's top layer: alerts, popups, the icon dragged out of the toolbox and the
// start-up advert stand here, above the bench and the header bar.
class TopLevelContainer : public platform::display::Sprite {
 public:
  TopLevelContainer();
};

}  // namespace physics::view
