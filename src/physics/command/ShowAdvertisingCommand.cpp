#include "physics/command/ShowAdvertisingCommand.h"

#include "physics/LogCategories.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

void ShowAdvertisingCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote()
      << "ShowAdvertisingCommand" << note.name() << note.type();
}

}  // namespace physics::command
