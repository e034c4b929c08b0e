#pragma once

#include <QString>

#include "platform/controls/PanelScreen.h"
#include "platform/display/ClassName.h"

namespace physics::base {

// The preset scrolling panel: the body of every popup and the base of the toolbox tabs.
// Content clipped, no horizontal scrolling, touch dragging of content and scroll bar, a floating
// vertical bar on the right that fades within 1 s after scrolling, wheel steps of 88 units
// animated over 0.5 s, and a thumb skinned with textureAtlas1
// "vertical-scroll-bar-thumb-skin".
class BasePanelScreen : public platform::controls::PanelScreen {
  LAB_CLASS_NAME("physics.base", BasePanelScreen)
 public:
  inline static const QString THUMB_SKIN = QStringLiteral("vertical-scroll-bar-thumb-skin");

  BasePanelScreen();
};

}  // namespace physics::base
