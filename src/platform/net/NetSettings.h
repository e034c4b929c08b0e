#pragma once

#include <QString>
#include <QUrl>

namespace platform::net {

// Server addresses and the request time-out are settings (platform::io::AppSettings), never
// constants in code, so a deployment or a test can point the client elsewhere.
class NetSettings {
 public:
  static constexpr const char* kAccountServerKey = "net/accountServer";
  static constexpr const char* kTimeoutKey = "net/timeoutMs";
  static constexpr int kDefaultTimeoutMs = 15000;

  // The account server's base address: scheme and host (and port), no trailing slash. Empty when
  // no setting names one; requests to it then fail as invalid without touching the network.
  static QString accountServerBase();
  // Any address setting, trailing slashes removed.
  static QString address(const QString& key);
  static int timeoutMs();
};

}  // namespace platform::net
