#pragma once

#include "physics/base/BaseSprite.h"

namespace physics::view {

// The tool bar along the bottom of the bench. Stand-in until the tool bar is built: it keeps
// the undo and redo buttons' enabled state that the bench reports and draws nothing.
class SettingToolView : public base::BaseSprite {
 public:
  SettingToolView();

  void undoButtonAndRestoreButtonEnabled(bool undoEnabled, bool redoEnabled);
  bool undoEnabled() const { return undoEnabled_; }
  bool redoEnabled() const { return redoEnabled_; }
  int buttonStateCalls() const { return calls_; }

 private:
  // Both enabled until the first report.
  bool undoEnabled_ = true;
  bool redoEnabled_ = true;
  int calls_ = 0;
};

}  // namespace physics::view
