#pragma once

#include "platform/controls/Button.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A button that can be selected. When it is a toggle, a release inside first dispatches
// "triggered" and then flips the selection. "change" is dispatched once for every actual flip,
// by a tap or by code; setting the value it already has dispatches nothing.
//
// In the selected state the button shows the selected skin for the state, else the default
// selected skin, else the default skin (the unselected state skins are not used); icons and
// label formats fall back the same way.
class ToggleButton : public Button {
  LAB_CLASS_NAME("platform.controls", ToggleButton)
 public:
  ToggleButton();

  bool isSelected() const { return isSelected_; }
  virtual void setIsSelected(bool value);
  // When off, taps only trigger; the selection changes by code alone.
  bool isToggle() const { return isToggle_; }
  void setIsToggle(bool value) { isToggle_ = value; }

  const Skin& defaultSelectedSkin() const { return defaultSelectedSkin_; }
  void setDefaultSelectedSkin(Skin skin);
  const Skin& selectedSkinForState(ButtonState state) const { return selectedSkins_[index(state)]; }
  void setSelectedSkinForState(ButtonState state, Skin skin);
  void setSelectedUpSkin(Skin skin) { setSelectedSkinForState(ButtonState::Up, std::move(skin)); }
  void setSelectedDownSkin(Skin skin) {
    setSelectedSkinForState(ButtonState::Down, std::move(skin));
  }
  void setSelectedHoverSkin(Skin skin) {
    setSelectedSkinForState(ButtonState::Hover, std::move(skin));
  }
  void setSelectedDisabledSkin(Skin skin) {
    setSelectedSkinForState(ButtonState::Disabled, std::move(skin));
  }

  const Skin& defaultSelectedIcon() const { return defaultSelectedIcon_; }
  void setDefaultSelectedIcon(Skin icon);
  void setSelectedIconForState(ButtonState state, Skin icon);
  void setSelectedUpIcon(Skin icon) { setSelectedIconForState(ButtonState::Up, std::move(icon)); }
  void setSelectedDownIcon(Skin icon) {
    setSelectedIconForState(ButtonState::Down, std::move(icon));
  }

  const std::shared_ptr<TextFormat>& defaultSelectedLabelFormat() const {
    return defaultSelectedLabelFormat_;
  }
  void setDefaultSelectedLabelFormat(std::shared_ptr<TextFormat> format);
  void setSelectedLabelFormatForState(ButtonState state, std::shared_ptr<TextFormat> format);

 protected:
  Skin skinFor(ButtonState state) const override;
  Skin iconFor(ButtonState state) const override;
  std::shared_ptr<TextFormat> labelFormatFor(ButtonState state) const override;
  void onTriggered() override;

 private:
  bool isSelected_ = false;
  bool isToggle_ = true;
  Skin defaultSelectedSkin_;
  std::array<Skin, STATE_COUNT> selectedSkins_;
  Skin defaultSelectedIcon_;
  std::array<Skin, STATE_COUNT> selectedIcons_;
  std::shared_ptr<TextFormat> defaultSelectedLabelFormat_;
  std::array<std::shared_ptr<TextFormat>, STATE_COUNT> selectedLabelFormats_;
};

}  // namespace platform::controls
