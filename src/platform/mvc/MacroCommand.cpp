#include "platform/mvc/MacroCommand.h"

namespace platform::mvc {

void MacroCommand::addSubCommand(CommandFactory factory) {
  if (factory) {
    subCommands_.push_back(std::move(factory));
  }
}

void MacroCommand::execute(const Notification& note) {
  if (!initialized_) {
    initialized_ = true;
    initializeMacroCommand();
  }
  // Iterate a copy: a step that reaches back into this macro cannot disturb the walk.
  const std::vector<CommandFactory> steps = subCommands_;
  for (const CommandFactory& factory : steps) {
    std::shared_ptr<ICommand> step = factory();
    if (!step) {
      continue;
    }
    step->initializeNotifier(facadeRef());
    step->execute(note);
  }
}

}  // namespace platform::mvc
