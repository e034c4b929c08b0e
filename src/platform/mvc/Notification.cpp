/*
 * Builds notifications; the object-carrying form runs the ordinary constructor first and attaches
 * the object afterwards, so body and type stay optional.
 */
#include "platform/mvc/Notification.h"

namespace platform::mvc {

Notification::Notification(QString name, QVariant body, QString type)
    : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

Notification Notification::withObject(QString name, std::any object, QString type, QVariant body) {
  Notification note(std::move(name), std::move(body), std::move(type));
  note.object_ = std::move(object);
  return note;
}

}  // namespace platform::mvc
