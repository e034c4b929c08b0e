#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Pushes, undoes and redoes bench snapshots ("UNDO_RESTORE_COMMAND"): type "SAVE_RESTORE_UNDO"
// with a snapshot pushes a copy of it, "UNDO" and "RESTORE" move the top of one stack onto the
// other. Every change of the stacks is announced with "REDO_UNDO_DATE_UPDATE"; for undo and
// redo its body is the snapshot to show.
//
// The base snapshot (undoArrayShift) is the state below the bottom of the undo stack once the
// depth limit has pushed snapshots off it. It stays until the stacks are emptied, so undoing
// down to the bottom always ends at a bench that existed.
class UndoRestoreCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
