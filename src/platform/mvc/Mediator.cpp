/*
 * Supplies the defaults for a mediator: no interests and empty hooks, so a subclass overrides just
 * the ones it needs.
 */
#include "platform/mvc/Mediator.h"

namespace platform::mvc {

Mediator::Mediator(QString name) : name_(std::move(name)) {}

void Mediator::clearViewComponent() {
  view_.reset();
  viewType_ = typeid(void);
}

QStringList Mediator::listNotificationInterests() const {
  return {};
}

void Mediator::handleNotification(const Notification&) {}

void Mediator::onRegister() {}

void Mediator::onRemove() {}

}  // namespace platform::mvc
