#include "platform/device/UncaughtErrors.h"

#include <QDebug>

namespace platform::device {

namespace {
UncaughtErrors::Handler& handlerSlot() {
  static UncaughtErrors::Handler handler;
  return handler;
}
int& countSlot() {
  static int count = 0;
  return count;
}
}  // namespace

void UncaughtErrors::setHandler(Handler handler) { handlerSlot() = std::move(handler); }

void UncaughtErrors::report(const std::exception& error) {
  reportText(QString::fromUtf8(error.what()));
}

void UncaughtErrors::reportText(const QString& text) {
  ++countSlot();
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
