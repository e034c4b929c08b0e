/*
 * Gives each toggle button a label format of its own, which the label factory reads when it runs.
 */
#include "physics/base/BaseToggleButton.h"

#include "physics/base/ButtonLabelFormat.h"
#include "platform/controls/TextFieldTextRenderer.h"

namespace physics::base {

BaseToggleButton::BaseToggleButton() : textFormat(ButtonLabelFormat::make()) {
  setLabelFactory([this] { return platform::controls::TextFieldTextRenderer::create(textFormat); });
}

}  // namespace physics::base
