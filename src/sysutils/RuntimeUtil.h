#pragma once

#include <QString>
#include <optional>

namespace sysutils {

class RuntimeUtil {
 public:
  RuntimeUtil() = delete;

  // The folder that holds the application runtime's installation folder on a desktop, or none
  // when it cannot be found (then no installer can be named).
  static std::optional<QString> getRuntimeDir();
};

}  // namespace sysutils
