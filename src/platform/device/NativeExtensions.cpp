#include "platform/device/NativeExtensions.h"

#include <QHash>

#include "platform/device/AbsentNativeExtension.h"

namespace platform::device {

namespace {

QHash<QString, std::shared_ptr<INativeExtension>>& installed() {
  static QHash<QString, std::shared_ptr<INativeExtension>> map;
  return map;
}

}  // namespace

std::shared_ptr<INativeExtension> NativeExtensions::get(const QString& identifier) {
  if (auto found = installed().value(identifier)) return found;
  return std::make_shared<AbsentNativeExtension>(identifier);
}

void NativeExtensions::install(const QString& identifier,
                               std::shared_ptr<INativeExtension> extension) {
  if (extension) {
    installed().insert(identifier, std::move(extension));
  } else {
    installed().remove(identifier);
  }
}

void NativeExtensions::uninstall(const QString& identifier) {
  installed().remove(identifier);
}

void NativeExtensions::clear() {
  installed().clear();
}

}  // namespace platform::device
