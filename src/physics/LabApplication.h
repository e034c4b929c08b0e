#pragma once

#include <QApplication>

namespace physics {

// The application object. The runtime already guards its listeners, tweens, commands and
// replies; notify() is the last net for whatever else Qt delivers (paint, timers, queued calls):
// an exception escaping an event is reported as an uncaught error instead of ending the program.
class LabApplication : public QApplication {
 public:
  LabApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace physics
