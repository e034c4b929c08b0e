#include "physics/command/OpenExperimentCommand.h"

#include "physics/AppStr.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/data/ExperimentData.h"
#include "physics/model/PhysicsDataProxy.h"
#include "platform/data/AmfValue.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

using data::ExperimentData;

void OpenExperimentCommand::execute(const platform::mvc::Notification& note) {
  auto record = note.objectAs<ExperimentData>();
  if (!record) {
    record =
        std::dynamic_pointer_cast<ExperimentData>(platform::data::AmfValue::object(note.body()));
  }
  const auto proxy =
      facade().retrieveProxyAs<model::PhysicsDataProxy>(model::PhysicsDataProxy::NAME);
  if (!record || !proxy) return;
  proxy->restoreArray = data::BenchSnapshot::storeList(QVariant(record->restoreArray()));
  proxy->undoArray = data::BenchSnapshot::storeList(QVariant(record->undoArray()));
  proxy->undoArrayShift = data::BenchSnapshot::adopt(record->undoArrayShift());
  // A later save overwrites this experiment's file; an id of another form names no file, so the
  // experiment is then saved as a new one.
  ExperimentData::setNAME(ExperimentData::isValidName(record->name()) ? record->name()
                                                                      : ExperimentData::newName());
  sendNotification(AppStr::UPDATE_EQUIPMENT_CONTAINER_NOTIFICATION,
                   record->equipmentShellDataArray());
}

}  // namespace physics::command
