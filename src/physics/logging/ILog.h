#pragma once

#include <QVariantList>

#include "physics/logging/LogText.h"

namespace physics::logging {

// A logger: takes lines made of any number of values.
class ILog {
 public:
  virtual ~ILog() = default;

  virtual void print(const QVariantList& values) = 0;
  virtual void errorPrint(const QVariantList& values) = 0;
  // Forgets everything logged.
  virtual void clear() = 0;

  // Convenience forms: print("adding", 3) logs the two values.
  template <class... T>
  void print(const T&... values) {
    print(logValues(values...));
  }
  template <class... T>
  void errorPrint(const T&... values) {
    errorPrint(logValues(values...));
  }
};

}  // namespace physics::logging
