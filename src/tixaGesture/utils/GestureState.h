/*
 * Keeps the state texts in one place as inline static strings, which need no definition in a
 * source file, so that recognisers and callbacks can use the same constants.
 */
#pragma once

#include <QString>

namespace tixaGesture::utils {

// The state text each callback's event carries.
class GestureState {
 public:
  GestureState() = delete;

  inline static const QString POSSIBLE = QStringLiteral("possible");
  inline static const QString RECOGNIZED = QStringLiteral("recognized");
  inline static const QString FAILED = QStringLiteral("failed");
  inline static const QString BEGAN = QStringLiteral("began");
  inline static const QString CHANGED = QStringLiteral("changed");
  inline static const QString ENDED = QStringLiteral("ended");
  inline static const QString CANCELLED = QStringLiteral("cancelled");
};

}  // namespace tixaGesture::utils
