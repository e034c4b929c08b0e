#include "physics/command/url_request_command/AutoLoginCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void AutoLoginCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote() << "AutoLoginCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
