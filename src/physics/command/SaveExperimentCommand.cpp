#include "physics/command/SaveExperimentCommand.h"

#include <memory>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/mediator/BodyMediator.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

using data::ExperimentData;

QString SaveExperimentCommand::dateText(const QDate& day, const QString& languageType) {
  if (languageType == Locale::EN_US) {
    return QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year());
  }
  return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}

void SaveExperimentCommand::execute(const platform::mvc::Notification& note) {
  if (!data::UserData::isLogin) {
    sendNotification(AppStr::NOT_LOGIN_NOTIFICATION);
    return;
  }
  const auto proxy =
      facade().retrieveProxyAs<model::PhysicsDataProxy>(model::PhysicsDataProxy::NAME);
  const auto bench =
      facade().retrieveMediatorAs<mediator::BodyMediator>(mediator::BodyMediator::NAME);
  if (!proxy || !bench) return;
  const QVariantMap request = note.body().toMap();

  auto record = std::make_shared<ExperimentData>();
  record->setTitle(request.value(QStringLiteral("titleString")).toString());
  record->setContent(request.value(QStringLiteral("contentString")).toString());
  // A picture is kept only when its size and its pixels agree.
  const QByteArray pixels = request.value(QStringLiteral("bitmapDataByteArray")).toByteArray();
  const int width = request.value(QStringLiteral("bitmapWidth")).toInt();
  const int height = request.value(QStringLiteral("bitmapHeight")).toInt();
  if (ExperimentData::fitsThumbnail(pixels, width, height)) {
    record->setBitmapDataByteArray(pixels);
    record->setBitmapWidth(width);
    record->setBitmapHeight(height);
  }
  record->setDate(dateText(QDate::currentDate(), Locale::TYPE));
  // The id is taken once, here: a New right after the save cannot send it to another file.
  record->setName(ExperimentData::NAME());
  record->setUndoArray(proxy->undoArray);
  record->setRestoreArray(proxy->restoreArray);
  record->setUndoArrayShift(proxy->undoArrayShift);
  record->setEquipmentShellDataArray(
      data::BenchSnapshot::store(bench->getEquipmentShellDataArray()));

  proxy->saveExperimentData(record, data::UserData::getInstance()->userid(),
                            [](const platform::io::File::WriteResult& result) {
                              if (result) return;
                              AlertViewCommand::popUpPrompts(
                                  Locale::getInstance().getProperty(SAVE_FAILED_KEY), 1000,
                                  view::alert::AlertIconAssets::failureFace());
                            });
}

}  // namespace physics::command
