/*
 * Reduces one native extension call to a yes or no: ask, parse the JSON answer, read one field,
 * and answer false as soon as a step fails.
 */
#include "physics/utils/AndroidTool.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/device/NativeExtensions.h"

namespace physics::utils {

AndroidTool& AndroidTool::getInstance() {
  static AndroidTool instance;
  return instance;
}

bool AndroidTool::isConnected() const {
  const auto extension = platform::device::NativeExtensions::get(EXTENSION_ID);
  if (!extension) return false;
  const auto answer = extension->call(CONNECTIVITY_FUNCTION, QStringLiteral("{}"));
  if (!answer) return false;
  const QJsonDocument doc = QJsonDocument::fromJson(answer->toUtf8());
  if (!doc.isObject()) return false;
  const QJsonValue connected = doc.object().value(QStringLiteral("isConnected"));
  // The text "true" or the number 1 is not a JSON Boolean, so either counts as not connected.
  return connected.isBool() && connected.toBool();
}

}  // namespace physics::utils
