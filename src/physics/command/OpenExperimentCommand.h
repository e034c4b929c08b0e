#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Opens a saved experiment on the bench ("OPEN_EXPERIMENT_COMMAND", the ExperimentData as the
// notification's object): its undo and redo stacks and its id become the current ones and the
// bench is rebuilt from its snapshot.
class OpenExperimentCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
