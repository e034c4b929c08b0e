#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace platform::device {

// Where an error that no caller handled ends up. Every place where the runtime calls into
// application code (event listeners, juggler entries, facade observers, network completions)
// runs that code through guard(), so one failing handler is reported and the next event goes on.
class UncaughtErrors {
 public:
  // Receives the error's text; with no handler installed the text goes to the debug output.
  using Handler = std::function<void(const QString& text)>;

  static void setHandler(Handler handler);
  // Sees every report before the handler does, whatever handler the application installed; the
  // test harness uses it to fail a test that raised an error it did not expect.
  static void setWatcher(Handler watcher);
  static void report(const std::exception& error);
  static void reportText(const QString& text);
  static int reportedCount();

  template <class F>
  static void guard(F&& fn) noexcept {
    try {
      std::forward<F>(fn)();
    } catch (const std::exception& error) {
      report(error);
    } catch (...) {
      reportText(QStringLiteral("unknown error"));
    }
  }
};

}  // namespace platform::device
