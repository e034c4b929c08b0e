#pragma once

#include "platform/display/ClassName.h"

#include <memory>

#include "physics/view/property/MinPropertySet.h"

namespace platform::display {
class TextField;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus {

// The small panel of charged bodies: delete, and "电荷归零", which takes the body's charge to
// zero, asks for a pass and closes the panel.
class StaticElectrySet : public physics::view::property::MinPropertySet {
  LAB_CLASS_NAME("experimentalApparatus", StaticElectrySet)
 public:
  StaticElectrySet();
  ~StaticElectrySet() override;

  std::shared_ptr<platform::display::TextField> clearButton;

 private:
  void clearTouched(platform::display::TouchEvent& event);
};

}  // namespace experimentalApparatus
