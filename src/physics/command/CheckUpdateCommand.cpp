#include "physics/command/CheckUpdateCommand.h"

#include "physics/LogCategories.h"
#include "physics/OS.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

bool CheckUpdateCommand::actsOn(const QString& osType) {
  return osType == OS::WINDOWS;
}

void CheckUpdateCommand::execute(const platform::mvc::Notification& note) {
  if (!actsOn(OS::osType())) return;
  qCDebug(lcPlaceholder).noquote() << "CheckUpdateCommand" << note.name();
}

}  // namespace physics::command
