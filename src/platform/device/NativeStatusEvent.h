#pragma once

#include <QString>
#include <optional>

namespace platform::device {

// A status event of a native extension: a code and, usually, a level holding a JSON text.
struct NativeStatusEvent {
  QString code;
  std::optional<QString> level;
};

}  // namespace platform::device
