/*
 * Gives the one-step command a default execute that does nothing.
 */
#include "platform/mvc/SimpleCommand.h"

namespace platform::mvc {

void SimpleCommand::execute(const Notification&) {}

}  // namespace platform::mvc
