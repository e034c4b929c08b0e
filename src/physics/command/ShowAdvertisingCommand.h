#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Asks for the start-up advert and shows it on the top layer (start-up step; "showAdCommand").
// Placeholder for now: registered under its final name so that the command table is complete;
// it only notes the call.
class ShowAdvertisingCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
