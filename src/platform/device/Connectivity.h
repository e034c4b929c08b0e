#pragma once

#include <QString>

namespace platform::device {

// Whether the device has a network connection. Asked of the system's network information
// where it has any; a system that cannot tell counts as online.
class Connectivity {
 public:
  // Setting that forces the answer (true or false).
  static constexpr const char* kOnlineKey = "device/online";

  static bool isOnline();
  // The kind of network ("ethernet", "wifi", "cellular", "bluetooth") or empty when unknown.
  static QString transportName();
};

}  // namespace platform::device
