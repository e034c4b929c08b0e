#pragma once

#include <QString>

namespace physics {

// The platform test every subsystem consults. The values are the platform texts the rest of the
// program compares against; "ISO" (not "IOS") is how iOS has always been spelt here.
class OS {
 public:
  OS() = delete;

  inline static const QString IOS = QStringLiteral("ISO");
  inline static const QString ANDROID = QStringLiteral("android");
  inline static const QString MAC = QStringLiteral("mac");
  inline static const QString WINDOWS = QStringLiteral("windows");
  inline static const QString WINDOWS8 = QStringLiteral("windows8");
  // A Linux desktop: no back key, no mobile-only mediators, no self-update.
  inline static const QString LINUX = QStringLiteral("linux");

  // One of the values above. Read through the device facts on every call, so a forced value
  // (setting or override) takes effect at once.
  static QString osType();

  // Desktops whose window takes the main screen's bounds at start.
  static bool isDesktopWithScreenWindow(const QString& type);
};

}  // namespace physics
