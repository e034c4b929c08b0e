#pragma once

#include <QStringList>
#include <functional>

#include "platform/io/Owner.h"

namespace platform::device {

// The application's activity signals (it became active, it went to the background) and its
// invocations by the operating system with arguments (for instance a link that returns to the
// application from another one). Listeners run on the main thread, only while their owner lives.
class AppActivity {
 public:
  using ActivityListener = std::function<void(bool active)>;
  using InvocationListener = std::function<void(const QStringList& arguments)>;

  // Both give an id for removeListener.
  static int addActivityListener(io::Owner owner, ActivityListener listener);
  static int addInvocationListener(io::Owner owner, InvocationListener listener);
  static void removeListener(int id);

  // Reports a change of state to the listeners. The application's own state changes arrive
  // here by themselves; tests call these directly.
  static void notifyActivity(bool active);
  static void notifyInvocation(const QStringList& arguments);

  // Drops every listener (tests).
  static void clearListeners();
};

}  // namespace platform::device
