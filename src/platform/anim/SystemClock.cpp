/*
 * Starts the elapsed timer on construction, so readings count from there.
 */
#include "platform/anim/SystemClock.h"

namespace platform::anim {

SystemClock::SystemClock() {
  timer_.start();
}

qint64 SystemClock::nowMs() const {
  return timer_.elapsed();
}

}  // namespace platform::anim
