#include "physics/command/url_request_command/ChangePasswordCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void ChangePasswordCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote()
      << "ChangePasswordCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
