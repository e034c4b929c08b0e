#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// "doSoundChanelCommand": type "add" / "remove" with a KVSoundChannel registers or disposes a
// playing effect; type "set_mute" with body 1 or 0 switches the global mute.
class DoSoundChannelCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
