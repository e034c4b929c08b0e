#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Asks the web site for the start-up advert and hands the reply to "AdvertisingProxy" (start-up
// step on every platform but iOS; also "showAdCommand"). A build without a web-site address
// asks nothing.
class ShowAdvertisingCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
