#pragma once

#include <QString>

namespace platform::display {

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };

// The phase names as the touch records carry them: "began", "moved", "stationary", "ended",
// "hover".
inline QString touchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return QStringLiteral("began");
    case TouchPhase::Moved:
      return QStringLiteral("moved");
    case TouchPhase::Stationary:
      return QStringLiteral("stationary");
    case TouchPhase::Ended:
      return QStringLiteral("ended");
    case TouchPhase::Hover:
      return QStringLiteral("hover");
  }
  return {};
}

}  // namespace platform::display
