/*
 * Passes the body as a boolean to the shared magnetism core; an empty body counts as off.
 */
#include "physics/command/ChangeMagInfoCommand.h"

#include "physics/core/MagCore.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

void ChangeMagInfoCommand::execute(const platform::mvc::Notification& note) {
  core::MagCore::getInstance()->setShowElecLine(note.body().toBool());
}

}  // namespace physics::command
