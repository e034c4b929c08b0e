#include "platform/device/RuntimeInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/device/DeviceInfo.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AppSettings.h"

namespace platform::device {

namespace {

const QString kVersionFolder = QStringLiteral("/Versions/1.0");

}  // namespace

std::optional<QString> RuntimeInfo::findRuntimeDir(
    const QString& osDescription, const QString& runtimeName, const QString& appInstallDir,
    const std::function<bool(const QString&)>& folderExists) {
  if (runtimeName.isEmpty() || !folderExists) return std::nullopt;
  if (osDescription.contains(QLatin1String("Mac"))) {
    const QString base = QStringLiteral("/Library/Frameworks");
    if (folderExists(base + QLatin1Char('/') + runtimeName + QStringLiteral(".framework") +
                     kVersionFolder)) {
      return base;
    }
    return std::nullopt;
  }
  if (osDescription.contains(QLatin1String("Windows"))) {
    const QStringList bases = {QStringLiteral("C:/Program Files (x86)/Common Files"),
                               QStringLiteral("C:/Program Files/Common Files"), appInstallDir};
    for (const QString& base : bases) {
      if (base.isEmpty()) continue;
      if (folderExists(base + QLatin1Char('/') + runtimeName + kVersionFolder)) {
        return QDir::toNativeSeparators(base);
      }
    }
  }
  return std::nullopt;
}

std::optional<QString> RuntimeInfo::runtimeDir() {
  return findRuntimeDir(DeviceInfo::osDescription(),
                        io::AppSettings::text(QString::fromLatin1(kRuntimeNameKey)).trimmed(),
                        io::AppPaths::appDir(),
                        [](const QString& folder) { return QFileInfo(folder).isDir(); });
}

}  // namespace platform::device
