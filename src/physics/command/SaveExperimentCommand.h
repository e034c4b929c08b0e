#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Saves the bench as an experiment ("SAVE_EXPERIMENT_COMMAND").
// Placeholder for now: registered under its final name so that the command table is complete;
// it only notes the call.
class SaveExperimentCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
