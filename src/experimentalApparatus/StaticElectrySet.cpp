/*
 * Extends the small panel with a clear button and handles its touch: the constructor builds and
 * wires the button, and the handler finds the charged body through the panel's current shell,
 * resets it and takes the panel off its parent.
 */
#include "experimentalApparatus/StaticElectrySet.h"

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"
#include "physics/base/KvLabel.h"
#include "physics/view/EquipmentShell.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

StaticElectrySet::StaticElectrySet() {
  // The delete label moves left to make room for the clear button.
  if (delBtn) delBtn->setX(delBtn->x() - 50);
  clearButton = std::make_shared<platform::display::TextField>(
      50.0, 60.0, QStringLiteral("电荷归零"), QStringLiteral("Verdana"), 20.0, Qt::white);
  clearButton->setName(QStringLiteral("clearElecNum"));
  clearButton->setWordWrap(true);
  clearButton->setHAlign(platform::display::HAlign::Center);
  clearButton->setVAlign(platform::display::VAlign::Center);
  clearButton->setPosition(155, 45);
  addChild(clearButton);
  clearButton->addTouchListener([this](TouchEvent& e) { clearTouched(e); });
}

StaticElectrySet::~StaticElectrySet() = default;

void StaticElectrySet::clearTouched(TouchEvent& event) {
  // Only the start of a touch on the button counts, and nothing happens once the panel is off the
  // stage.
  if (!stageObject() || !event.getTouch(clearButton.get(), TouchPhase::Began)) return;
  const auto shell = currentEquipmentShell();
  const auto body =
      shell ? std::dynamic_pointer_cast<ElecMagnetTool::StaticElectriBC>(shell->apparatus())
            : nullptr;
  // The charge is cleared before diyChanged, so that the pass works with the new value. Without a
  // shell, or with another kind of apparatus, the panel just closes.
  if (body) {
    body->clear_elecNum();
    body->diyChanged();
  }
  removeFromParent();
}

}  // namespace experimentalApparatus
