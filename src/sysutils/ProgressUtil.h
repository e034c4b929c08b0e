#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform::device {
class NativeProcess;
}

namespace sysutils {

class ProgressUtil {
 public:
  ProgressUtil() = delete;

  using Finish = std::function<void()>;
  using ReadData = std::function<void(const QString& text)>;

  // Starts `executable` with `arguments` (handed over unchanged, no shell) and returns the
  // process. Each arrival of output calls readOutputData / readErrorData with that chunk as
  // UTF-8 text; the exit calls finish once. A program that does not exist gives none after a
  // debug line. A start the system refuses (not executable, no permission) also gives none,
  // reported through `startFailed` before exec returns. finish is called exactly once for
  // every process returned (also when it crashes or is killed), never for none.
  static std::shared_ptr<platform::device::NativeProcess> exec(
      const QString& executable, const QStringList& arguments, Finish finish = {},
      ReadData readOutputData = {}, ReadData readErrorData = {},
      std::function<void(const QString& error)> startFailed = {});
};

}  // namespace sysutils
