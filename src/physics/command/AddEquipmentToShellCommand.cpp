/*
 * Turns a loosely typed notification into one call on the bench mediator. The helpers read the
 * drop point and the ready-made apparatus, execute fills in defaults for absent fields, and the
 * mediator hands back the shell it made. Only a shell that allows its data to be saved leads on to
 * the undo command, so the add has to come before the snapshot.
 */
#include "physics/command/AddEquipmentToShellCommand.h"

#include <QPointF>
#include <QVariantMap>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/EABase.h"
#include "physics/AppStr.h"
#include "physics/mediator/BodyMediator.h"
#include "physics/view/EquipmentShell.h"
#include "platform/display/DisplayObject.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

using experimentalApparatus::EABase;

namespace {

// Gives no point for an absent or null value and for a map lacking x or y, so half a point is
// never completed with 0. A map {x: 120, y: 80} gives (120, 80).
std::optional<QPointF> pointOf(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  if (value.typeId() == QMetaType::QVariantMap) {
    const QVariantMap map = value.toMap();
    if (!map.contains(QStringLiteral("x")) || !map.contains(QStringLiteral("y"))) {
      return std::nullopt;
    }
    return QPointF(map.value(QStringLiteral("x")).toDouble(),
                   map.value(QStringLiteral("y")).toDouble());
  }
  if (value.canConvert<QPointF>()) return value.toPointF();
  return std::nullopt;
}

// Tries the object under each type in turn; a plain display object still needs the dynamic cast,
// which gives null when it is no apparatus.
std::shared_ptr<EABase> instanceOf(const platform::mvc::Notification& note) {
  if (auto apparatus = note.objectAs<EABase>()) return apparatus;
  if (auto apparatus = note.objectAs<experimentalApparatus::BASEElectricity>()) return apparatus;
  return std::dynamic_pointer_cast<EABase>(note.objectAs<platform::display::DisplayObject>());
}

}  // namespace

void AddEquipmentToShellCommand::execute(const platform::mvc::Notification& note) {
  const auto bench =
      facade().retrieveMediatorAs<mediator::BodyMediator>(mediator::BodyMediator::NAME);
  if (!bench) return;
  // A body that is no map becomes an empty one, so the name stays empty and the notification's
  // object is used.
  const QVariantMap body = note.body().toMap();
  const QString definitionName = body.value(QStringLiteral("definitionName")).toString();
  const std::optional<QPointF> point = pointOf(body.value(QStringLiteral("footholdGlobalPoint")));
  const QVariant distance = body.value(QStringLiteral("dragDistance"));
  const double dragDistance = distance.isValid() ? distance.toDouble() : -1.0;
  const QVariant sound = body.value(QStringLiteral("playSound"));
  // Only a value that is present and converts to false silences the sound.
  const bool playSound = !sound.isValid() || sound.isNull() || sound.toBool();

  const std::shared_ptr<view::EquipmentShell> shell =
      definitionName.isEmpty()
          ? bench->addEquipmentShell(instanceOf(note), point, dragDistance, playSound)
          : bench->addEquipmentShell(definitionName, point, dragDistance, playSound);
  // One add, one snapshot, taken after the apparatus has built itself.
  if (shell && shell->getAllowSaveData()) {
    sendNotification(AppStr::UNDO_RESTORE_COMMAND, QVariant(bench->getEquipmentShellDataArray()),
                     AppStr::SAVE_RESTORE_UNDO);
  }
}

}  // namespace physics::command
