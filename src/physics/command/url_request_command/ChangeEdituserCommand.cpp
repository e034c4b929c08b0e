#include "physics/command/url_request_command/ChangeEdituserCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void ChangeEdituserCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote()
      << "ChangeEdituserCommand" << note.name() << note.type();
}

}  // namespace physics::command::url_request_command
