#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// "ADD_EQUIPMENT_TO_EQUIPMENT_SHELL": adds an apparatus to the bench through the bench mediator
// and pushes one undo snapshot once it has built itself. The body is a record of
// definitionName (a qualified class name), footholdGlobalPoint (the drop point in stage
// coordinates, a point or {x, y}), dragDistance (-1 for a tap) and playSound (true when
// absent); an apparatus already made travels as the notification's object and is used when
// definitionName is empty.
class AddEquipmentToShellCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override;
};

}  // namespace physics::command
