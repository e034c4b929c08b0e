/*
 * Fixes the scrolling behaviour in the constructor and leaves the bar to nested factories: the
 * panel's factory makes the bar, and the bar's own factory makes the thumb.
 */
#include "physics/base/BasePanelScreen.h"

#include "physics/TextureStr.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/manager/RManager.h"
#include "platform/controls/Button.h"
#include "platform/controls/SimpleScrollBar.h"

namespace physics::base {

using namespace platform::controls;

BasePanelScreen::BasePanelScreen() {
  setClipContent(true);
  setHorizontalScrollPolicy(ScrollPolicy::Off);
  setInteractionMode(ScrollInteractionMode::TouchAndScrollBars);
  setScrollBarDisplayMode(ScrollBarDisplayMode::Float);
  setVerticalScrollBarPosition(VerticalScrollBarPosition::Right);
  hideScrollBarAnimationDuration = 1.0;
  mouseWheelScrollStep = 88.0;
  mouseWheelScrollDuration = 0.5;
  // The control set draws no focus indicator; nothing to switch on.
  setVerticalScrollBarFactory([] {
    auto bar = std::make_shared<SimpleScrollBar>();
    bar->setDirection(ScrollBarDirection::Vertical);
    bar->setThumbFactory([] {
      auto thumb = std::make_shared<Button>();
      // The texture is looked up when a thumb is made, not when the panel is constructed, so the
      // atlas has to be registered by then. Each thumb gets a skin object of its own.
      thumb->setDefaultSkin(std::make_shared<BaseScale9Image>(
          manager::RManager::getInstance()->getTexture(TextureStr::TEXTURE_ATLAS1, THUMB_SKIN)));
      return thumb;
    });
    return bar;
  });
}

}  // namespace physics::base
