#pragma once

#include <memory>

namespace physics::view {
class EquipmentShell;
}

namespace physics::interfaces {

// A property panel: the bubble that opens at an apparatus on the bench. Panels are display
// objects; the bench places them by their x and y (the anchor is the panel's pivot) and shows
// one at a time.
class IPropertySet {
 public:
  virtual ~IPropertySet() = default;

  // The shell the panel acts on. The panel does not own it: a shell that left the bench reads
  // as none.
  virtual void setCurrentEquipmentShell(const std::shared_ptr<view::EquipmentShell>& shell) = 0;
  virtual std::shared_ptr<view::EquipmentShell> currentEquipmentShell() const = 0;
  // Size of the panel's background picture.
  virtual double bgW() const = 0;
  virtual double bgH() const = 0;
  // true: above the apparatus, upright; false: below it, flipped.
  virtual void direction(bool up) = 0;
};

}  // namespace physics::interfaces
