/*
 * Writes its own width and height into the inherited size fields before handing over to the base
 * class's skin method.
 */
#include "physics/view/popup_view/SmallPopupViewAbstract.h"

#include "platform/display/DisplayObject.h"

namespace physics::view::popup_view {

std::shared_ptr<platform::display::DisplayObject> SmallPopupViewAbstract::alertBackgroundSkin() {
  alertBackgroundSkinWidth = SMALL_WIDTH;
  alertBackgroundSkinHeight = SMALL_HEIGHT;
  return PopupViewAbstract::alertBackgroundSkin();
}

}  // namespace physics::view::popup_view
