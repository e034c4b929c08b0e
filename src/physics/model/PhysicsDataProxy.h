#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/mvc/Proxy.h"

namespace physics::model {

// The undo and redo stacks and the saved-experiment files.
// Placeholder for now: registered under its final name, holding the stacks that the bench reads
// and empties; the undo command only records pushes on them so far.
class PhysicsDataProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("physicsDataProxy");

  PhysicsDataProxy();

  void onRegister() override;

  // Bench snapshots: the undo stack (top last), the redo stack, and the snapshot the last push
  // pushed off the bottom of the undo stack (none otherwise).
  QVariantList undoArray;
  QVariantList restoreArray;
  QVariant undoArrayShift;

  // Empties both stacks and drops the bottom snapshot.
  void disposeRestoreArrayAndUndoArray();
};

}  // namespace physics::model
