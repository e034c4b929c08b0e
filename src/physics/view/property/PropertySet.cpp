#include "physics/view/property/PropertySet.h"

#include "physics/view/EquipmentShell.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Sprite.h"

namespace physics::view::property {

PropertySet::PropertySet()
    : propertyOverlay(std::make_shared<platform::display::Sprite>()),
      textInput1(std::make_shared<platform::controls::TextInput>()),
      textInput2(std::make_shared<platform::controls::TextInput>()) {
  setPivot(230, 225);
  addChild(propertyOverlay);
  propertyOverlay->addChild(textInput1);
  propertyOverlay->addChild(textInput2);
}

PropertySet::~PropertySet() = default;

void PropertySet::setCurrentEquipmentShell(const std::shared_ptr<EquipmentShell>& shell) {
  shell_ = shell;
}

std::shared_ptr<EquipmentShell> PropertySet::currentEquipmentShell() const {
  return shell_.lock();
}

}  // namespace physics::view::property
