#include "physics/command/SaveExperimentCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

void SaveExperimentCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote()
      << "SaveExperimentCommand" << note.name() << note.type();
}

}  // namespace physics::command
