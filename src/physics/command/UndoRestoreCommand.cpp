#include "physics/command/UndoRestoreCommand.h"

#include "physics/AppStr.h"
#include "physics/LogCategories.h"
#include "physics/model/PhysicsDataProxy.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

void UndoRestoreCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote() << "UndoRestoreCommand" << note.name() << note.type();
  // Until undo and redo exist, a push is only recorded on the undo stack.
  if (note.type() != AppStr::SAVE_RESTORE_UNDO) return;
  if (const auto proxy =
          facade().retrieveProxyAs<model::PhysicsDataProxy>(model::PhysicsDataProxy::NAME)) {
    proxy->undoArray.append(QVariant(note.body().toList()));
  }
}

}  // namespace physics::command
