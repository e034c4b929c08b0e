#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Opens a saved experiment on the bench ("OPEN_EXPERIMENT_COMMAND").
// Placeholder for now: registered under its final name so that the command table is complete;
// it only notes the call.
class OpenExperimentCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
