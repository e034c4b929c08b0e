#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/io/LaterPtr.h"
#include "platform/io/Owner.h"

class QProcess;

namespace platform::device {

// One native program started by ProcessLauncher. The launcher keeps it alive until it exits.
class NativeProcess : public std::enable_shared_from_this<NativeProcess> {
 public:
  struct Exit {
    int exitCode = -1;
    bool crashed = false;
    bool failedToStart = false;
    QString error;
  };
  struct Callbacks {
    std::function<void(const Exit&)> finished;
    // Each arrival of output, as UTF-8 text (a character split between arrivals is kept whole).
    std::function<void(const QString&)> output;
    std::function<void(const QString&)> errorOutput;
  };

  class Key {
    friend class ProcessLauncher;
    Key() = default;
  };
  NativeProcess(Key, io::Owner owner, Callbacks callbacks);
  ~NativeProcess();
  NativeProcess(const NativeProcess&) = delete;
  NativeProcess& operator=(const NativeProcess&) = delete;

  bool isRunning() const { return running_; }
  qint64 processId() const;
  void kill();

 private:
  friend class ProcessLauncher;

  void start(const QString& program, const QStringList& arguments);
  void readOutput();
  void readErrorOutput();
  void end(const Exit& exit);

  io::Owner owner_;
  Callbacks callbacks_;
  io::LaterPtr<QProcess> process_;
  QStringDecoder outDecoder_{QStringDecoder::Utf8};
  QStringDecoder errDecoder_{QStringDecoder::Utf8};
  bool running_ = false;
};

}  // namespace platform::device
