#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command::url_request_command {

// Resumes the signed-in user ("AUTO_LOGIN_URLREQUEST_COMMAND"): the record in memory is shown at
// once, then confirmed by the server. When the server cannot be asked the record stays signed
// in, marked as not confirmed.
class AutoLoginCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command::url_request_command
