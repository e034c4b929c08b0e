#include "physics/command/url_request_command/RegisterCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void RegisterCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote() << "RegisterCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
