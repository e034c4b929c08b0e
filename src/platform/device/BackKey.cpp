/*
 * Holds a single back-key handler for the process and runs it on press() if the platform is
 * Android and the handler's owner still lives. The result tells the caller whether the key was
 * used.
 */
#include "platform/device/BackKey.h"

#include "platform/device/DeviceInfo.h"

namespace platform::device {

namespace {

struct Handler {
  io::Owner owner;
  std::function<void()> fn;
};

Handler& handler() {
  static Handler h;
  return h;
}

}  // namespace

bool BackKey::isAvailable() {
  return DeviceInfo::osType() == QLatin1String("android");
}

void BackKey::setHandler(io::Owner owner, std::function<void()> fn) {
  handler() = Handler{std::move(owner), std::move(fn)};
}

void BackKey::clearHandler() {
  // An empty fn marks that there is no handler, and press() then returns false.
  handler() = Handler{};
}

bool BackKey::press() {
  if (!isAvailable()) return false;
  // Copy: the handler may replace itself.
  const Handler h = handler();
  if (!h.fn || !io::isOwnerAlive(h.owner)) return false;
  h.fn();
  return true;
}

}  // namespace platform::device
