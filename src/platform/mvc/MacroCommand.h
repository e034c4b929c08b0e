#pragma once

#include <vector>

#include "platform/mvc/ICommand.h"

namespace platform::mvc {

// A command made of steps. initializeMacroCommand() adds them; execute runs them in the order
// added, each as a fresh object bound to the same facade and given the very same notification.
class MacroCommand : public ICommand {
 public:
  void execute(const Notification& note) final;

 protected:
  virtual void initializeMacroCommand() {}

  void addSubCommand(CommandFactory factory);
  template <class C>
  void addSubCommand() {
    addSubCommand(commandFactory<C>());
  }

 private:
  std::vector<CommandFactory> subCommands_;
  bool initialized_ = false;
};

}  // namespace platform::mvc
