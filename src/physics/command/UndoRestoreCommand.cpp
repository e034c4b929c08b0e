#include "physics/command/UndoRestoreCommand.h"

#include "physics/AppStr.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/model/PhysicsDataProxy.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

using model::PhysicsDataProxy;

void UndoRestoreCommand::execute(const platform::mvc::Notification& note) {
  const auto proxy = facade().retrieveProxyAs<PhysicsDataProxy>(PhysicsDataProxy::NAME);
  if (!proxy) return;
  const QString& type = note.type();
  if (type == AppStr::SAVE_RESTORE_UNDO) {
    // A copy: what the bench does afterwards never reaches the stack.
    QVariant snapshot = data::BenchSnapshot::store(note.body());
    if (!snapshot.isValid()) snapshot = data::BenchSnapshot::store(QVariantList{});
    proxy->restoreArray.clear();
    proxy->undoArray.append(snapshot);
    while (proxy->undoArray.size() > PhysicsDataProxy::UNDO_DEPTH) {
      proxy->undoArrayShift = proxy->undoArray.takeFirst();
    }
    sendNotification(AppStr::REDO_UNDO_DATE_UPDATE);
  } else if (type == AppStr::UNDO) {
    if (proxy->undoArray.isEmpty()) return;
    proxy->restoreArray.append(proxy->undoArray.takeLast());
    // Below the last snapshot lies the base snapshot, or, before any overflow, the empty bench.
    const QVariant shown =
        proxy->undoArray.isEmpty() ? proxy->undoArrayShift : proxy->undoArray.last();
    sendNotification(AppStr::REDO_UNDO_DATE_UPDATE, shown, AppStr::UNDO);
  } else if (type == AppStr::RESTORE) {
    if (proxy->restoreArray.isEmpty()) return;
    const QVariant snapshot = proxy->restoreArray.takeLast();
    proxy->undoArray.append(snapshot);
    sendNotification(AppStr::REDO_UNDO_DATE_UPDATE, snapshot, AppStr::RESTORE);
  }
}

}  // namespace physics::command
