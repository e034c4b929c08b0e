#include "platform/device/DeviceInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <cmath>

#include "platform/io/AppSettings.h"

namespace platform::device {

namespace {

QString& overrideType() {
  static QString type;
  return type;
}

}  // namespace

QStringList DeviceInfo::knownOsTypes() {
  return {QStringLiteral("android"),  QStringLiteral("ISO"), QStringLiteral("windows"),
          QStringLiteral("windows8"), QStringLiteral("mac"), QStringLiteral("linux")};
}

bool DeviceInfo::isKnownOsType(const QString& type) {
  return knownOsTypes().contains(type);
}

QString DeviceInfo::nativeOsType() {
#if defined(Q_OS_ANDROID)
  return QStringLiteral("android");
#elif defined(Q_OS_IOS)
  return QStringLiteral("ISO");
#elif defined(Q_OS_WIN)
  return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
  return QStringLiteral("mac");
#else
  return QStringLiteral("linux");
#endif
}

QString DeviceInfo::osType() {
  if (isKnownOsType(overrideType())) return overrideType();
  const QString fromSetting = io::AppSettings::text(QString::fromLatin1(kOsTypeKey)).trimmed();
  if (isKnownOsType(fromSetting)) return fromSetting;
  return nativeOsType();
}

void DeviceInfo::setOsTypeOverride(const QString& type) {
  overrideType() = isKnownOsType(type) ? type : QString();
}

QString DeviceInfo::osDescription() {
  const QString product = QSysInfo::productType();
  if (product == QLatin1String("windows")) {
    return QStringLiteral("Windows ") + QSysInfo::productVersion();
  }
  if (product == QLatin1String("macos") || product == QLatin1String("osx")) {
    return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
  }
  return QSysInfo::prettyProductName();
}

QRect DeviceInfo::screenBounds() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect bounds = screen->geometry();
      if (bounds.width() > 0 && bounds.height() > 0) return bounds;
    }
  }
  return QRect(0, 0, 1024, 768);
}

namespace {
double& dpiOverride() {
  static double value = 0.0;
  return value;
}
}  // namespace

void DeviceInfo::setScreenDpiOverride(double dpi) {
  dpiOverride() = std::isfinite(dpi) && dpi > 0.0 ? dpi : 0.0;
}

double DeviceInfo::screenDpi() {
  if (dpiOverride() > 0.0) return dpiOverride();
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const double dpi = screen->physicalDotsPerInch();
      // Distances are divided by it.
      if (std::isfinite(dpi) && dpi > 0.0) return dpi;
    }
  }
  return 96.0;
}

}  // namespace platform::device
