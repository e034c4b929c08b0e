#include "physics/command/url_request_command/MergeUserCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void MergeUserCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote() << "MergeUserCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
