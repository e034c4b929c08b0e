#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Fills the save-experiment popup when it is shown ("experiment_create_popup_added_to_stage").
// Placeholder for now: registered under its final name so that the command table is complete;
// it only notes the call.
class ExperimentCreatePopUpAddToStageCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
