#include "physics/view/SettingToolView.h"

namespace physics::view {

SettingToolView::SettingToolView() = default;

void SettingToolView::undoButtonAndRestoreButtonEnabled(bool undoEnabled, bool redoEnabled) {
  undoEnabled_ = undoEnabled;
  redoEnabled_ = redoEnabled;
  ++calls_;
}

}  // namespace physics::view
