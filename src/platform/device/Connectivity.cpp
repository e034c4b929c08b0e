/*
 * Answers whether the device is online and over which medium, from Qt's network information. A
 * stored setting can override the online answer, but not the transport name.
 */
#include "platform/device/Connectivity.h"

#include <QNetworkInformation>

#include "platform/io/AppSettings.h"

namespace platform::device {

namespace {

QNetworkInformation* information() {
  // The backend is loaded once, on first use; a failure is remembered and not tried again.
  static const bool loaded =
      QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  return loaded ? QNetworkInformation::instance() : nullptr;
}

}  // namespace

bool Connectivity::isOnline() {
  const QString key = QString::fromLatin1(kOnlineKey);
  // The setting comes first, so a forced answer does not load a backend.
  if (io::AppSettings::contains(key)) return io::AppSettings::value(key).toBool();
  const QNetworkInformation* info = information();
  if (!info) return true;
  // Only Disconnected counts as offline; unknown, local and site reachability all count as online.
  return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString Connectivity::transportName() {
  const QNetworkInformation* info = information();
  if (!info) return {};
  switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
      return QStringLiteral("ethernet");
    case QNetworkInformation::TransportMedium::WiFi:
      return QStringLiteral("wifi");
    case QNetworkInformation::TransportMedium::Cellular:
      return QStringLiteral("cellular");
    case QNetworkInformation::TransportMedium::Bluetooth:
      return QStringLiteral("bluetooth");
    default:
      return {};
  }
}

}  // namespace platform::device
