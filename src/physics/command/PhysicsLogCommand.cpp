#include "physics/command/PhysicsLogCommand.h"

#include <QDebug>

#include "physics/LogCategories.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/io/Owner.h"

namespace physics::command {

void PhysicsLogCommand::execute(const platform::mvc::Notification&) {
  platform::io::Owner owner;
  if (auto* physicsFacade = dynamic_cast<PhysicsFacade*>(&facade())) {
    if (auto entry = physicsFacade->main.lock()) owner = entry->owner();
  }
  platform::device::UncaughtErrors::setHandler([owner](const QString& text) {
    if (platform::io::isOwnerAlive(owner)) {
      writeUncaughtError(text);
    } else {
      qWarning().noquote() << "uncaught error:" << text;
    }
  });
  qCDebug(lcStartUp).noquote() << "uncaught-error logger installed";
}

QStringList PhysicsLogCommand::debugLines(const QString& text) {
  return {QStringLiteral("\t\t\n"),
          QStringLiteral(">>>>>>>>>>>报错---->\n【") + text +
              QStringLiteral("】\n<<<<<<<<<<<<<<<\n\n\n"),
          QStringLiteral("\n\t\t")};
}

void PhysicsLogCommand::writeUncaughtError(const QString& text) {
  for (const QString& line : debugLines(text)) qDebug("%s", qUtf8Printable(line));
}

}  // namespace physics::command
