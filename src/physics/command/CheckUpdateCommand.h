#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Start-up step: the self-update check. It runs on every platform but acts only where the
// platform text is "windows"; nothing in start-up waits for it.
// The update itself is still a placeholder that only notes the call.
class CheckUpdateCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;

  // Whether the check acts on this platform text.
  static bool actsOn(const QString& osType);
};

}  // namespace physics::command
