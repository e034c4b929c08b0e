#pragma once

#include <QString>

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Signs in through a social platform ("appLoginCommand", body: uinfo, the platform user as
// JSON text); then merges the stored guest into that account.
class AppLoginCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;

  // The platform name the server knows for a sharing-service platform id ("qq" for unknown ids).
  static QString platformName(int shareSDK_str);
};

}  // namespace physics::command::url_request_command
