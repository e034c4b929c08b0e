#include "physics/command/url_request_command/AppLoginCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void AppLoginCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote() << "AppLoginCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
