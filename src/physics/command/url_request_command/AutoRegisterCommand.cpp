#include "physics/command/url_request_command/AutoRegisterCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void AutoRegisterCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote() << "AutoRegisterCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
