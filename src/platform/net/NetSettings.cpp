/*
 * Reads network settings on every call, so a changed setting applies to the next request.
 */
#include "platform/net/NetSettings.h"

#include "platform/io/AppSettings.h"

namespace platform::net {

QString NetSettings::address(const QString& key) {
  QString value = io::AppSettings::text(key).trimmed();
  while (value.endsWith(QLatin1Char('/'))) value.chop(1);
  return value;
}

QString NetSettings::accountServerBase() {
  return address(QString::fromLatin1(kAccountServerKey));
}

int NetSettings::timeoutMs() {
  bool ok = false;
  const int value = io::AppSettings::value(QString::fromLatin1(kTimeoutKey)).toInt(&ok);
  // Missing, non-numeric, zero and negative values fall back: "0" gives 15000.
  return ok && value > 0 ? value : kDefaultTimeoutMs;
}

}  // namespace platform::net
