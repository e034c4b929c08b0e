#include "physics/command/url_request_command/LoginCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void LoginCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote() << "LoginCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
