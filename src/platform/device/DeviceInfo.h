#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

namespace platform::device {

// Facts about the machine the application runs on.
class DeviceInfo {
 public:
  // Setting that forces osType() to one of the known values (tests cover every platform branch).
  static constexpr const char* kOsTypeKey = "device/osType";

  // "android", "ISO" (iOS), "windows", "windows8", "mac", or "linux" on a Linux desktop.
  static QString osType();
  // What this build really runs on, ignoring overrides.
  static QString nativeOsType();
  static QStringList knownOsTypes();
  static bool isKnownOsType(const QString& type);
  // Takes precedence over the setting; an empty text removes it. Unknown values are ignored.
  static void setOsTypeOverride(const QString& type);

  // Description of the operating system in the form "Windows 10", "Mac OS 13.1", otherwise the
  // system's own pretty name.
  static QString osDescription();

  // The main screen's bounds in device-independent pixels; 1024 x 768 when there is no screen.
  static QRect screenBounds();

  // The main screen's dots per inch as the operating system reports them; 96 when there is no
  // screen or it reports nothing usable. A positive override takes precedence (tests).
  static double screenDpi();
  static void setScreenDpiOverride(double dpi);
};

}  // namespace platform::device
