#pragma once

#include <QString>
#include <memory>

#include "platform/controls/ToggleSwitch.h"
#include "platform/display/ClassName.h"

namespace physics::view::component {

// The skinned on/off switch: a thumb and an on-track made once with the switch, no on/off
// labels, selected at first. Every write of the state (by code or a tap) sets it and then
// reskins both buttons with fresh images of textureAtlas1.
class KVToggleSwitch : public platform::controls::ToggleSwitch {
  LAB_CLASS_NAME("physics.view.component", KVToggleSwitch)
 public:
  inline static const QString THUMB_SELECTED = QStringLiteral("toggle_thumb_select");
  inline static const QString THUMB = QStringLiteral("toggle_thumb");
  inline static const QString ON_TRACK_SELECTED = QStringLiteral("toggle_on_track_select");
  inline static const QString ON_TRACK = QStringLiteral("toggle_on_track");

  KVToggleSwitch();

  void setIsSelected(bool value) override;

  const std::shared_ptr<platform::controls::Button>& thumbButton() const { return thumbButton_; }
  const std::shared_ptr<platform::controls::Button>& onTrackButton() const {
    return onTrackButton_;
  }

 private:
  void reskin();

  const std::shared_ptr<platform::controls::Button> thumbButton_;
  const std::shared_ptr<platform::controls::Button> onTrackButton_;
};

}  // namespace physics::view::component
