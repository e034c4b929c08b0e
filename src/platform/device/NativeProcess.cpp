#include "platform/device/NativeProcess.h"

#include <QProcess>

#include "platform/device/ProcessLauncher.h"

namespace platform::device {

namespace {
// How long to wait for the system to take or refuse the program; it answers within the fork.
constexpr int kStartAnswerMs = 10000;
}  // namespace

NativeProcess::NativeProcess(Key, io::Owner owner, Callbacks callbacks)
    : owner_(std::move(owner)), callbacks_(std::move(callbacks)) {}

NativeProcess::~NativeProcess() {
  if (process_) {
    process_->disconnect();
    if (process_->state() != QProcess::NotRunning) process_->kill();
  }
}

qint64 NativeProcess::processId() const {
  return process_ ? process_->processId() : 0;
}

void NativeProcess::kill() {
  if (process_ && process_->state() != QProcess::NotRunning) process_->kill();
}

void NativeProcess::start(const QString& program, const QStringList& arguments) {
  process_ = io::makeLater<QProcess>();
  QProcess* process = process_.get();
  process->setProgram(program);
  process->setArguments(arguments);
  const std::weak_ptr<NativeProcess> weak = weak_from_this();
  QObject::connect(process, &QProcess::readyReadStandardOutput, process, [weak] {
    if (auto self = weak.lock()) self->readOutput();
  });
  QObject::connect(process, &QProcess::readyReadStandardError, process, [weak] {
    if (auto self = weak.lock()) self->readErrorOutput();
  });
  QObject::connect(process, &QProcess::finished, process,
                   [weak](int exitCode, QProcess::ExitStatus status) {
                     auto self = weak.lock();
                     if (!self) return;
                     // Output still buffered belongs before the exit.
                     self->readOutput();
                     self->readErrorOutput();
                     Exit exit;
                     exit.exitCode = exitCode;
                     exit.crashed = status == QProcess::CrashExit;
                     if (exit.crashed) exit.error = self->process_->errorString();
                     self->end(exit);
                   });
  QObject::connect(process, &QProcess::errorOccurred, process, [weak](QProcess::ProcessError e) {
    auto self = weak.lock();
    if (!self || e != QProcess::FailedToStart) return;
    Exit exit;
    exit.failedToStart = true;
    exit.error = self->process_->errorString();
    self->end(exit);
  });
  running_ = true;
  process->start(QIODevice::ReadOnly);
  // The system's answer to the start (exec refused, no permission) comes back at once, so a
  // caller never holds a process that was never started. A refusal ends this object here.
  process->waitForStarted(kStartAnswerMs);
}

void NativeProcess::readOutput() {
  if (!process_) return;
  const QByteArray bytes = process_->readAllStandardOutput();
  if (bytes.isEmpty()) return;
  const QString text = outDecoder_.decode(bytes);
  if (!text.isEmpty() && callbacks_.output && io::isOwnerAlive(owner_)) callbacks_.output(text);
}

void NativeProcess::readErrorOutput() {
  if (!process_) return;
  const QByteArray bytes = process_->readAllStandardError();
  if (bytes.isEmpty()) return;
  const QString text = errDecoder_.decode(bytes);
  if (!text.isEmpty() && callbacks_.errorOutput && io::isOwnerAlive(owner_)) {
    callbacks_.errorOutput(text);
  }
}

void NativeProcess::end(const Exit& exit) {
  if (!running_) return;
  running_ = false;
  // Keep this alive through the callback: leaving the launcher's list may drop the last reference.
  const auto self = shared_from_this();
  ProcessLauncher::forget(this);
  if (callbacks_.finished && io::isOwnerAlive(owner_)) callbacks_.finished(exit);
}

}  // namespace platform::device
