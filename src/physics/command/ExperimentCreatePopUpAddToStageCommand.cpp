#include "physics/command/ExperimentCreatePopUpAddToStageCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

void ExperimentCreatePopUpAddToStageCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote()
      << "ExperimentCreatePopUpAddToStageCommand" << note.name() << note.type();
}

}  // namespace physics::command
