#pragma once

#include <memory>
#include <optional>

#include "physics/base/BaseSprite.h"
#include "physics/interfaces/IPropertySet.h"

namespace physics::view::property {

// The small panel (delete only). Stand-in until the panels are built: it keeps the shell and the
// direction the bench gives it, and has a background size of its own.
class MinPropertySet : public base::BaseSprite, public interfaces::IPropertySet {
 public:
  MinPropertySet();

  void setCurrentEquipmentShell(const std::shared_ptr<EquipmentShell>& shell) override;
  std::shared_ptr<EquipmentShell> currentEquipmentShell() const override;
  double bgW() const override { return backgroundWidth_; }
  double bgH() const override { return backgroundHeight_; }
  void direction(bool up) override { direction_ = up; }

  // The last direction given; none before the first.
  std::optional<bool> lastDirection() const { return direction_; }
  void setBackgroundSize(double width, double height);

 private:
  std::weak_ptr<EquipmentShell> shell_;
  double backgroundWidth_ = 270.0;
  double backgroundHeight_ = 200.0;
  std::optional<bool> direction_;
};

}  // namespace physics::view::property
