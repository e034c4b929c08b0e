#include "physics/command/url_request_command/GetUserDataCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void GetUserDataCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote() << "GetUserDataCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
