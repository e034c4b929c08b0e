#include "physics/base/BaseButton.h"

#include "physics/base/ButtonLabelFormat.h"
#include "platform/controls/TextFieldTextRenderer.h"

namespace physics::base {

BaseButton::BaseButton() : textFormat(ButtonLabelFormat::make()) {
  // The renderer shares the very format object, so later changes to it reach the label.
  setLabelFactory([this] { return platform::controls::TextFieldTextRenderer::create(textFormat); });
}

}  // namespace physics::base
