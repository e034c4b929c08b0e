#pragma once

#include <QString>
#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::controls {
class Label;
}
namespace platform::display {
class Quad;
}

namespace physics::view::component {

class KVToggleSwitch;

// A switch with a caption: an invisible 200 x 40 touch area (a touch beginning on it or on the
// caption flips the switch), the caption (device font, 24, white) and the switch at (130, 12).
// Every change is dispatched again as "change" from this object, then the notification named
// by broadCastString is sent with the new state as body. Starts on and sends nothing until its
// first change.
class KVLabelToggleSwitch : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.component", KVLabelToggleSwitch)
 public:
  static constexpr double AREA_WIDTH = 200.0;
  static constexpr double AREA_HEIGHT = 40.0;
  static constexpr double TEXT_SIZE = 24.0;

  KVLabelToggleSwitch();

  // The notification sent on every change.
  QString broadCastString;

  void setText(const QString& str);
  bool isSelect() const;

  const std::shared_ptr<KVToggleSwitch>& toggleSwitch() const { return switch_; }
  const std::shared_ptr<platform::controls::Label>& label() const { return label_; }
  const std::shared_ptr<platform::display::Quad>& touchArea() const { return area_; }

 private:
  void switchChanged();

  std::shared_ptr<platform::display::Quad> area_;
  std::shared_ptr<platform::controls::Label> label_;
  std::shared_ptr<KVToggleSwitch> switch_;
  const std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
};

}  // namespace physics::view::component
