#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace physics::utils {

// Opens a web address in the user's browser, outside the application. Only http and https
// addresses are opened: an address that comes from a server is never run as a command, nor
// handed to whatever program claims another scheme.
class OpenWindow {
 public:
  OpenWindow() = delete;

  // False (and nothing opened) for anything but an http(s) address with a host.
  static bool open(const QString& url);
  static bool isWebAddress(const QUrl& url);

  // Tests see the address instead of a browser opening; none restores the browser.
  static void setOpenerForTests(std::function<void(const QUrl&)> opener);
};

}  // namespace physics::utils
