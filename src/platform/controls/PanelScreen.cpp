#include "platform/controls/PanelScreen.h"

namespace platform::controls {

PanelScreen::PanelScreen() = default;

}  // namespace platform::controls
