#include "sysutils/ProgressUtil.h"

#include "platform/device/NativeProcess.h"
#include "platform/device/ProcessLauncher.h"

namespace sysutils {

std::shared_ptr<platform::device::NativeProcess> ProgressUtil::exec(
    const QString& executable, const QStringList& arguments, Finish finish, ReadData readOutputData,
    ReadData readErrorData, std::function<void(const QString& error)> startFailed) {
  using platform::device::NativeProcess;
  // Set when the refusal arrives while still starting, so the caller gets none.
  auto refusedAtStart = std::make_shared<bool>(false);
  auto starting = std::make_shared<bool>(true);
  NativeProcess::Callbacks callbacks;
  callbacks.output = std::move(readOutputData);
  callbacks.errorOutput = std::move(readErrorData);
  callbacks.finished = [finish = std::move(finish), startFailed = std::move(startFailed),
                        refusedAtStart, starting](const NativeProcess::Exit& exit) {
    if (exit.failedToStart) {
      if (*starting) *refusedAtStart = true;
      if (startFailed) startFailed(exit.error);
      return;
    }
    if (finish) finish();
  };
  auto process =
      platform::device::ProcessLauncher::exec(executable, arguments, {}, std::move(callbacks));
  *starting = false;
  if (*refusedAtStart) return nullptr;
  return process;
}

}  // namespace sysutils
