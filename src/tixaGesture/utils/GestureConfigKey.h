#pragma once

#include <QString>

namespace tixaGesture::utils {

// Keys of a gesture description's config, read once when its recogniser is attached.
class GestureConfigKey {
 public:
  GestureConfigKey() = delete;

  // Tap: margin around the target's stage bounds within which a release still counts.
  inline static const QString MAX_DIST = QStringLiteral("max_dist");
  // Hold: how long to hold, in ms.
  inline static const QString TIME_THRESHOLD = QStringLiteral("timeThreshold");
  // Tap: judge movement by the distance from the press point instead of the bounds.
  inline static const QString POINT_MODE = QStringLiteral("pointMode");
  // Tap: press time in ms after which it is no longer a tap (0: never).
  inline static const QString LONG_FAILED = QStringLiteral("longFailed");
  // Tap in point mode: the largest movement allowed; setting it turns point mode on.
  inline static const QString POINT_DISTANCE = QStringLiteral("pointDistance");
};

}  // namespace tixaGesture::utils
