#include "platform/mvc/Notifier.h"

#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace platform::mvc {

Facade& Notifier::facade() const {
  if (auto bound = facade_.lock()) {
    // The facade outlives this call: its owner (the singleton slot or the caller that made it)
    // still holds it, since we just locked it.
    return *bound;
  }
  return Facade::getInstance();
}

void Notifier::sendNotification(const QString& name, const QVariant& body,
                                const QString& type) const {
  facade().sendNotification(Notification(name, body, type));
}

void Notifier::sendNotification(const Notification& note) const {
  facade().sendNotification(note);
}

}  // namespace platform::mvc
