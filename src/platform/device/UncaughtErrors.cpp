#include "platform/device/UncaughtErrors.h"

#include <QDebug>

namespace platform::device {

namespace {
UncaughtErrors::Handler& handlerSlot() {
  static UncaughtErrors::Handler handler;
  return handler;
}
UncaughtErrors::Handler& watcherSlot() {
  static UncaughtErrors::Handler watcher;
  return watcher;
}
int& countSlot() {
  static int count = 0;
  return count;
}
}  // namespace

void UncaughtErrors::setHandler(Handler handler) { handlerSlot() = std::move(handler); }
void UncaughtErrors::setWatcher(Handler watcher) { watcherSlot() = std::move(watcher); }

void UncaughtErrors::report(const std::exception& error) {
  reportText(QString::fromUtf8(error.what()));
}

void UncaughtErrors::reportText(const QString& text) {
  ++countSlot();
  if (const auto& watcher = watcherSlot()) {
    try {
      watcher(text);
    } catch (...) {
    }
  }
  // A handler that fails itself must not take the event loop down with it.
  if (const auto& handler = handlerSlot()) {
    try {
      handler(text);
      return;
    } catch (...) {
    }
  }
  qWarning().noquote() << "uncaught error:" << text;
}

int UncaughtErrors::reportedCount() { return countSlot(); }

}  // namespace platform::device
