#include "platform/device/ProcessLauncher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <vector>

namespace platform::device {

namespace {

std::vector<std::shared_ptr<NativeProcess>>& running() {
  static std::vector<std::shared_ptr<NativeProcess>> list;
  return list;
}

void endAll() {
  // Children still running at exit are killed with the list, before the application goes.
  auto list = std::move(running());
  running().clear();
}

bool programExists(const QString& program) {
  if (!program.isEmpty() && QFileInfo(program).isFile()) return true;
  qDebug().noquote() << QStringLiteral("file ") + QDir::toNativeSeparators(program) +
                            QStringLiteral(" does not exist!");
  return false;
}

}  // namespace

std::shared_ptr<NativeProcess> ProcessLauncher::exec(const QString& program,
                                                     const QStringList& arguments, io::Owner owner,
                                                     NativeProcess::Callbacks callbacks) {
  if (!programExists(program)) return nullptr;
  static const bool cleanupAdded = [] {
    qAddPostRoutine(&endAll);
    return true;
  }();
  (void)cleanupAdded;
  auto process =
      std::make_shared<NativeProcess>(NativeProcess::Key(), std::move(owner), std::move(callbacks));
  running().push_back(process);
  process->start(program, arguments);
  // Refused by the system: finished() has been told; the caller gets no process.
  if (!process->isRunning()) return nullptr;
  return process;
}

bool ProcessLauncher::startDetached(const QString& program, const QStringList& arguments) {
  if (!programExists(program)) return false;
  return QProcess::startDetached(program, arguments);
}

int ProcessLauncher::runningCount() {
  return int(running().size());
}

void ProcessLauncher::forget(const NativeProcess* process) {
  std::erase_if(running(), [process](const auto& p) { return p.get() == process; });
}

}  // namespace platform::device
