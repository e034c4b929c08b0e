/*
 * Ends the application through a replaceable handler, or through the event loop when none is set.
 */
#include "platform/device/AppLifecycle.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform::device {

namespace {

std::function<void(int)>& exitHandler() {
  static std::function<void(int)> handler;
  return handler;
}

}  // namespace

void AppLifecycle::exit(int code) {
  if (exitHandler()) {
    exitHandler()(code);
    return;
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  // Queued because QCoreApplication::exit has no effect before the loop runs; the queued call
  // waits until the loop picks it up.
  QMetaObject::invokeMethod(
      app, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

void AppLifecycle::setExitHandler(std::function<void(int)> handler) {
  exitHandler() = std::move(handler);
}

void AppLifecycle::resetExitHandler() {
  exitHandler() = nullptr;
}

}  // namespace platform::device
