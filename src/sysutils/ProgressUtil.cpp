#include "sysutils/ProgressUtil.h"

#include "platform/device/NativeProcess.h"
#include "platform/device/ProcessLauncher.h"

namespace sysutils {

std::shared_ptr<platform::device::NativeProcess> ProgressUtil::exec(
    const QString& executable, const QStringList& arguments, Finish finish, ReadData readOutputData,
    ReadData readErrorData, std::function<void(const QString& error)> startFailed) {
  using platform::device::NativeProcess;
  NativeProcess::Callbacks callbacks;
  callbacks.output = std::move(readOutputData);
  callbacks.errorOutput = std::move(readErrorData);
  // The launcher reports a refused start before it returns (and then gives none), and every
  // started process ends exactly once, crashed or not.
  callbacks.finished = [finish = std::move(finish),
                        startFailed = std::move(startFailed)](const NativeProcess::Exit& exit) {
    if (exit.failedToStart) {
      if (startFailed) startFailed(exit.error);
      return;
    }
    if (finish) finish();
  };
  return platform::device::ProcessLauncher::exec(executable, arguments, {}, std::move(callbacks));
}

}  // namespace sysutils
