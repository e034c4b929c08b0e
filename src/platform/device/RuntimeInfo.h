#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace platform::device {

// Where the application runtime is installed on a desktop, for running its installer.
class RuntimeInfo {
 public:
  // The runtime's folder name (its installation folder, or "<name>.framework" on macOS). A
  // deployment setting: without one, no runtime is found.
  static constexpr const char* kRuntimeNameKey = "device/runtimeName";

  // The folder that holds the runtime's installation folder, or none.
  static std::optional<QString> runtimeDir();

  // The search itself: on a description containing "Mac", "/Library/Frameworks" when
  // "<name>.framework/Versions/1.0" lies under it; on one containing "Windows", the first of
  // "C:\Program Files (x86)\Common Files", "C:\Program Files\Common Files" and the application's
  // install folder under which "<name>/Versions/1.0" exists; none elsewhere.
  static std::optional<QString> findRuntimeDir(
      const QString& osDescription, const QString& runtimeName, const QString& appInstallDir,
      const std::function<bool(const QString& folder)>& folderExists);
};

}  // namespace platform::device
