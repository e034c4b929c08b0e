#pragma once

#include <memory>
#include <optional>

#include "physics/base/BaseSprite.h"
#include "physics/interfaces/IPropertySet.h"

namespace platform::controls {
class TextInput;
}
namespace platform::display {
class Sprite;
}

namespace physics::view::property {

// The option panel. Stand-in until the panels are built: the parts the bench restores (page
// strip, the two edit inputs) and the shell and direction the bench gives it.
class PropertySet : public base::BaseSprite, public interfaces::IPropertySet {
 public:
  PropertySet();
  ~PropertySet() override;

  void setCurrentEquipmentShell(const std::shared_ptr<EquipmentShell>& shell) override;
  std::shared_ptr<EquipmentShell> currentEquipmentShell() const override;
  double bgW() const override { return 460.0; }
  double bgH() const override { return 300.0; }
  void direction(bool up) override { direction_ = up; }
  // Stops the page slide.
  void killTween() { ++killTweenCalls_; }

  const std::shared_ptr<platform::display::Sprite> propertyOverlay;
  const std::shared_ptr<platform::controls::TextInput> textInput1;
  const std::shared_ptr<platform::controls::TextInput> textInput2;

  std::optional<bool> lastDirection() const { return direction_; }
  int killTweenCalls() const { return killTweenCalls_; }

 private:
  std::weak_ptr<EquipmentShell> shell_;
  std::optional<bool> direction_;
  int killTweenCalls_ = 0;
};

}  // namespace physics::view::property
