/*
 * Checks an address and passes it to the desktop's browser, or to a replacement opener when one is
 * set.
 */
#include "physics/utils/OpenWindow.h"

#include <QDesktopServices>

namespace physics::utils {

namespace {

std::function<void(const QUrl&)>& opener() {
  static std::function<void(const QUrl&)> slot;
  return slot;
}

}  // namespace

bool OpenWindow::isWebAddress(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

bool OpenWindow::open(const QString& url) {
  // Strict mode rejects malformed text instead of mending it.
  const QUrl address(url.trimmed(), QUrl::StrictMode);
  if (!isWebAddress(address)) return false;
  if (const auto& replaced = opener()) {
    replaced(address);
    return true;
  }
  return QDesktopServices::openUrl(address);
}

void OpenWindow::setOpenerForTests(std::function<void(const QUrl&)> replacement) {
  opener() = std::move(replacement);
}

}  // namespace physics::utils
