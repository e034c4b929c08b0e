/*
 * Keeps a switch's pictures in step with its state: each call of the setter stores the value
 * through the base and then picks the matching skins.
 */
#include "physics/view/component/KVToggleSwitch.h"

#include "physics/TextureStr.h"
#include "physics/manager/RManager.h"
#include "platform/display/Image.h"

namespace physics::view::component {

using platform::controls::Button;

KVToggleSwitch::KVToggleSwitch()
    : thumbButton_(std::make_shared<Button>()), onTrackButton_(std::make_shared<Button>()) {
  // The factories hand out the buttons made here, so a rebuild keeps the same two.
  setThumbFactory([this] { return thumbButton_; });
  setOnTrackFactory([this] { return onTrackButton_; });
  setShowLabels(false);
  // Comes after the factories and ends in reskin(), which needs both buttons; the initializer list
  // has already made them.
  setIsSelected(true);
}

void KVToggleSwitch::setIsSelected(bool value) {
  // The base goes first, because reskin() reads the state back through isSelected().
  ToggleSwitch::setIsSelected(value);
  reskin();
}

void KVToggleSwitch::reskin() {
  const auto resources = manager::RManager::getInstance();
  const bool on = isSelected();
  thumbButton_->setDefaultSkin(
      resources->getImage(TextureStr::TEXTURE_ATLAS1, on ? THUMB_SELECTED : THUMB));
  onTrackButton_->setDefaultIcon(
      resources->getImage(TextureStr::TEXTURE_ATLAS1, on ? ON_TRACK_SELECTED : ON_TRACK));
}

}  // namespace physics::view::component
