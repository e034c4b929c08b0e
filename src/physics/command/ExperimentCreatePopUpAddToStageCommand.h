#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Fills the save-experiment popup when it is shown ("experiment_create_popup_added_to_stage",
// the popup as the notification's object) with the title and description of the current
// experiment's file, or empties both when there is none.
class ExperimentCreatePopUpAddToStageCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
