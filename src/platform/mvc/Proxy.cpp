/*
 * Stores a proxy's name and value; both registration hooks default to nothing.
 */
#include "platform/mvc/Proxy.h"

namespace platform::mvc {

Proxy::Proxy(QString name, QVariant data) : name_(std::move(name)), data_(std::move(data)) {}

void Proxy::onRegister() {}

void Proxy::onRemove() {}

}  // namespace platform::mvc
