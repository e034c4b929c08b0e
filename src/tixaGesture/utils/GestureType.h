#pragma once

#include <QString>

namespace tixaGesture::utils {

// Gesture types: the keys of a vars object and of the recogniser table.
class GestureType {
 public:
  GestureType() = delete;

  inline static const QString TAP = QStringLiteral("tap");
  inline static const QString DOUBLE_TAP = QStringLiteral("doubleTap");
  inline static const QString HOLD = QStringLiteral("hold");
  inline static const QString PAN = QStringLiteral("pan");
  inline static const QString SWIPE = QStringLiteral("swipe");
  inline static const QString PINCH = QStringLiteral("pinch");
  inline static const QString ROTATE = QStringLiteral("rotate");
};

}  // namespace tixaGesture::utils
