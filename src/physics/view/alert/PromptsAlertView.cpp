/*
 * Cuts the general alert down to a plain square body by overriding its hooks: the look is set
 * through the base's fields, and the other parts are declined with null. Since no title bar adds
 * height, bgW and bgH both equal SIZE.
 */
#include "physics/view/alert/PromptsAlertView.h"

#include "physics/base/BaseButton.h"
#include "platform/display/DisplayObject.h"

namespace physics::view::alert {

using platform::display::DisplayObject;

PromptsAlertView::PromptsAlertView() {
  type = NAME;
}

std::shared_ptr<DisplayObject> PromptsAlertView::alertBackgroundSkin() {
  // These fields must be set before the base hook runs, because it reads them to pick the texture
  // and the size.
  alertBackgroundSkinBgString = QStringLiteral("alert_bg");
  alertBackgroundSkinWidth = SIZE;
  alertBackgroundSkinHeight = SIZE;
  return AlertViewAbstract::alertBackgroundSkin();
}

std::shared_ptr<DisplayObject> PromptsAlertView::alertBackgroundTitleSkin() {
  return nullptr;
}

std::shared_ptr<base::BaseButton> PromptsAlertView::okButton() {
  return nullptr;
}

std::shared_ptr<base::BaseButton> PromptsAlertView::cancelButton() {
  return nullptr;
}

// Without buttons no listener is attached, so there is nothing to answer.
void PromptsAlertView::buttonTriggered(platform::display::Event&) {}

}  // namespace physics::view::alert
