#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>

namespace testsupport {

// Runs the event loop until done() holds or timeoutMs pass; true when done() held. For waits on
// real outside events (sockets, child processes, decoders) that no manual clock can stand in for.
// The default bound is generous: decoders under the sanitizers on a busy machine are slow.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

}  // namespace testsupport
