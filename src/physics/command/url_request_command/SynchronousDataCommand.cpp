#include "physics/command/url_request_command/SynchronousDataCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void SynchronousDataCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote()
      << "SynchronousDataCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
