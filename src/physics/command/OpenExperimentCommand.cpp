#include "physics/command/OpenExperimentCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

void OpenExperimentCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote()
      << "OpenExperimentCommand" << note.name() << note.type();
}

}  // namespace physics::command
