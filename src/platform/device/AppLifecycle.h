#pragma once

#include <functional>

namespace platform::device {

// Ending the application. Tests replace the exit so that a code path that quits can be checked.
class AppLifecycle {
 public:
  // Leaves the event loop with the code once control returns to it (also when asked before the
  // loop has started).
  static void exit(int code = 0);
  static void setExitHandler(std::function<void(int code)> handler);
  static void resetExitHandler();
};

}  // namespace platform::device
