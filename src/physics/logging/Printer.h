#pragma once

#include <QVariantList>
#include <memory>

#include "physics/logging/ILog.h"
#include "physics/logging/LogText.h"

namespace physics::logging {

// The one entry through which code writes a log line. The line goes to the installed logger
// (none until start-up installs one) and, always, to the debug output.
class Printer {
 public:
  Printer() = delete;

  // Installs the logger; a later call replaces it. Null removes it.
  static void setLogger(std::shared_ptr<ILog> logger);

  // Values joined with " - " go to the logger as one line; joined with "," to the debug output.
  static void print(const QVariantList& values);
  template <class... T>
  static void print(const T&... values) {
    print(logValues(values...));
  }

 private:
  static std::shared_ptr<ILog>& loggerSlot();
};

}  // namespace physics::logging
