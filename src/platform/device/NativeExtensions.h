#pragma once

#include <QString>
#include <memory>

#include "platform/device/INativeExtension.h"

namespace platform::device {

// Finds native extensions by their identifier. Platform code (or a test) installs the ones a
// build has; any other identifier gives an AbsentNativeExtension.
class NativeExtensions {
 public:
  static std::shared_ptr<INativeExtension> get(const QString& identifier);
  static void install(const QString& identifier, std::shared_ptr<INativeExtension> extension);
  static void uninstall(const QString& identifier);
  static void clear();
};

}  // namespace platform::device
