/*
 * Runs each Qt event delivery inside the uncaught-error guard.
 */
#include "physics/LabApplication.h"

#include "platform/device/UncaughtErrors.h"

namespace physics {

LabApplication::LabApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool LabApplication::notify(QObject* receiver, QEvent* event) {
  // Stays false when an exception cuts delivery short, so the event then counts as not handled.
  bool handled = false;
  platform::device::UncaughtErrors::guard([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace physics
