#pragma once

#include "platform/mvc/ICommand.h"

namespace platform::mvc {

// A command of one step; subclasses override execute.
class SimpleCommand : public ICommand {
 public:
  void execute(const Notification& note) override;
};

}  // namespace platform::mvc
