#pragma once

#include <functional>

#include "platform/io/Owner.h"

namespace platform::device {

// The device's back key. Only Android has one; elsewhere press() does nothing, so desktop
// builds never see it.
class BackKey {
 public:
  static bool isAvailable();
  // Takes the key over; replaces an earlier handler. The handler runs only while owner lives.
  static void setHandler(io::Owner owner, std::function<void()> handler);
  static void clearHandler();
  // Called by the window on the platform's back key; true when a handler took it.
  static bool press();
};

}  // namespace platform::device
