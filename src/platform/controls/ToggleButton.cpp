/*
 * Adds a selected state to the button: setters store the selected looks and invalidate, and the
 * three lookup overrides choose among them by state. While unselected, the lookups defer to
 * Button. A tap arrives through the trigger handler, which flips the selection by the same setter
 * that code uses, so both paths invalidate and announce the change alike.
 */
#include "platform/controls/ToggleButton.h"

#include "platform/display/Event.h"

namespace platform::controls {

ToggleButton::ToggleButton() = default;

// The new value is stored before the event goes out, so listeners read the new state. The early
// return also ends feedback loops, such as a ToggleGroup writing back a value the button already
// has.
void ToggleButton::setIsSelected(bool value) {
  if (isSelected_ == value) return;
  isSelected_ = value;
  invalidate(InvalidSelected);
  dispatchEventWith(display::Event::CHANGE);
}

void ToggleButton::setDefaultSelectedSkin(Skin skin) {
  if (defaultSelectedSkin_ == skin) return;
  // Has to come before the move, which takes the value out of skin.
  rememberOriginalSize(skin);
  defaultSelectedSkin_ = std::move(skin);
  invalidate(InvalidSkin);
}

void ToggleButton::setSelectedSkinForState(ButtonState state, Skin skin) {
  auto& slot = selectedSkins_[index(state)];
  if (slot == skin) return;
  rememberOriginalSize(skin);
  slot = std::move(skin);
  invalidate(InvalidSkin);
}

void ToggleButton::setDefaultSelectedIcon(Skin icon) {
  if (defaultSelectedIcon_ == icon) return;
  defaultSelectedIcon_ = std::move(icon);
  invalidate(InvalidSkin);
}

void ToggleButton::setSelectedIconForState(ButtonState state, Skin icon) {
  auto& slot = selectedIcons_[index(state)];
  if (slot == icon) return;
  slot = std::move(icon);
  invalidate(InvalidSkin);
}

// Unlike the skin setters this does not compare first, so setting the same format object again
// still invalidates the styles.
void ToggleButton::setDefaultSelectedLabelFormat(std::shared_ptr<TextFormat> format) {
  defaultSelectedLabelFormat_ = std::move(format);
  invalidate(InvalidStyles);
}

void ToggleButton::setSelectedLabelFormatForState(ButtonState state,
                                                  std::shared_ptr<TextFormat> format) {
  selectedLabelFormats_[index(state)] = std::move(format);
  invalidate(InvalidStyles);
}

Button::Skin ToggleButton::skinFor(ButtonState state) const {
  if (isSelected_) {
    if (const auto& s = selectedSkins_[index(state)]) return s;
    if (defaultSelectedSkin_) return defaultSelectedSkin_;
    return defaultSkin();
  }
  return Button::skinFor(state);
}

Button::Skin ToggleButton::iconFor(ButtonState state) const {
  if (isSelected_) {
    if (const auto& s = selectedIcons_[index(state)]) return s;
    if (defaultSelectedIcon_) return defaultSelectedIcon_;
    return defaultIcon();
  }
  return Button::iconFor(state);
}

std::shared_ptr<TextFormat> ToggleButton::labelFormatFor(ButtonState state) const {
  if (isSelected_) {
    if (const auto& f = selectedLabelFormats_[index(state)]) return f;
    if (defaultSelectedLabelFormat_) return defaultSelectedLabelFormat_;
    return defaultLabelFormat();
  }
  return Button::labelFormatFor(state);
}

void ToggleButton::onTriggered() {
  // Held across the dispatch so that a listener dropping its reference to the button does not
  // destroy it before the members are read below.
  auto keep = ownerToken().lock();
  Button::onTriggered();
  // Read after the listeners have run: one that disposes the button or turns toggling off prevents
  // the flip, and one that selects it sees it flipped back.
  if (isToggle_ && !isDisposed()) setIsSelected(!isSelected_);
}

}  // namespace platform::controls
