#pragma once

#include <QString>
#include <QStringList>

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Start-up step: installs the uncaught-error handler for as long as the entry object lives.
// The handler only writes the error to the debug output, framed so it stands out; the user sees
// nothing and the program goes on with the next event.
class PhysicsLogCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;

  // Writes debugLines(text) to the debug output, one write each.
  static void writeUncaughtError(const QString& text);
  // The handler's writes, in order.
  static QStringList debugLines(const QString& text);
};

}  // namespace physics::command
