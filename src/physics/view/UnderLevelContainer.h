#pragma once

#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"

namespace physics::view {

// The display root's under layer: the content (bench screen) and the header bar. Popups and
// alerts switch its touchability off while they are shown; the bench and the toolbox listen to
// its touch events. No behaviour of its own.
class UnderLevelContainer : public platform::display::Sprite {
  LAB_CLASS_NAME("physics.view", UnderLevelContainer)
 public:
  UnderLevelContainer();
};

}  // namespace physics::view
