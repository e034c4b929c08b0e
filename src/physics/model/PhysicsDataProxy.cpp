#include "physics/model/PhysicsDataProxy.h"

#include "physics/LogCategories.h"

namespace physics::model {

PhysicsDataProxy::PhysicsDataProxy() : Proxy(NAME) {}

void PhysicsDataProxy::onRegister() {
  qCDebug(physics::lcPlaceholder).noquote() << "PhysicsDataProxy registered";
}

void PhysicsDataProxy::disposeRestoreArrayAndUndoArray() {
  undoArray.clear();
  restoreArray.clear();
  undoArrayShift = QVariant();
}

}  // namespace physics::model
