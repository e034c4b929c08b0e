#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Pushes, undoes and redoes bench snapshots ("UNDO_RESTORE_COMMAND").
// Placeholder for now: registered under its final name so that the command table is complete;
// it notes the call and records each push on the proxy's undo stack.
class UndoRestoreCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
