#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/device/NativeProcess.h"
#include "platform/io/Owner.h"

namespace platform::device {

// Starts native programs. The arguments go to the program unchanged (no shell).
class ProcessLauncher {
 public:
  // Starts the program and reports its output and exit to the callbacks, each only while owner
  // lives. A program file that does not exist gives none after a debug line; nothing starts.
  // A start the system refuses (not executable, no permission) calls finished() with
  // failedToStart set before exec returns, and gives none.
  static std::shared_ptr<NativeProcess> exec(const QString& program, const QStringList& arguments,
                                             io::Owner owner, NativeProcess::Callbacks callbacks);
  // Starts a program that outlives this application (an installer that replaces it).
  static bool startDetached(const QString& program, const QStringList& arguments);
  static int runningCount();

 private:
  friend class NativeProcess;
  static void forget(const NativeProcess* process);
};

}  // namespace platform::device
