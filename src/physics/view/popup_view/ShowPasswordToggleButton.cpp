/*
 * Wraps a toggle whose press swaps the label and tells the owner, through buttonTriggeredCallback,
 * whether the text should now be readable. The constructor wires everything up; the owner only has
 * to set the callback, and without one a press just changes the label.
 */
#include "physics/view/popup_view/ShowPasswordToggleButton.h"

#include "physics/TextureStr.h"
#include "physics/base/BaseToggleButton.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace physics::view::popup_view {

using platform::display::Event;

ShowPasswordToggleButton::ShowPasswordToggleButton() {
  toggle_ = std::make_shared<base::BaseToggleButton>();
  auto skin = std::make_shared<platform::display::Quad>(WIDTH, SKIN_HEIGHT, QColor(0, 0, 0, 0));
  toggle_->setDefaultSkin(skin);
  const auto up = getTexture(TextureStr::TEXTURE_ATLAS1,
                             QStringLiteral("display_the_password_change_the_password_bg_icon_up"));
  const auto down = getTexture(
      TextureStr::TEXTURE_ATLAS1, QStringLiteral("display_the_password_change_the_password_bg_icon_down"));
  if (up) {
    auto icon = std::make_shared<platform::display::Image>(up);
    hh = icon->height();
    toggle_->setDefaultIcon(icon);
  }
  if (down) toggle_->setDefaultSelectedIcon(std::make_shared<platform::display::Image>(down));
  // Without the icon texture hh is still 0, so the skin's height of 40 stands in.
  if (hh <= 0) hh = SKIN_HEIGHT;
  toggle_->textFormat->size = LABEL_SIZE;
  toggle_->setLabel(getLocaleString(QStringLiteral("show")));
  addChild(toggle_);
  // The toggle reports the press before its selection flips.
  toggle_->addEventListener(Event::TRIGGERED, [this](Event&) {
    const QString show = getLocaleString(QStringLiteral("show"));
    toggle_->setLabel(toggle_->label() == show ? getLocaleString(QStringLiteral("hide")) : show);
    const auto callback = buttonTriggeredCallback;
    // Negated to give the state after this press: on the first press isSelected() is still false,
    // so the callback receives true.
    if (callback) callback(!toggle_->isSelected());
  });
}

ShowPasswordToggleButton::~ShowPasswordToggleButton() = default;

}  // namespace physics::view::popup_view
