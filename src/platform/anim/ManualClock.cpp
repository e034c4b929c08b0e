/*
 * Moves the reading forward only; zero, negative or earlier values leave it unchanged.
 */
#include "platform/anim/ManualClock.h"

namespace platform::anim {

void ManualClock::advance(qint64 ms) {
  if (ms > 0) {
    now_ += ms;
  }
}

void ManualClock::setNow(qint64 ms) {
  if (ms > now_) {
    now_ = ms;
  }
}

}  // namespace platform::anim
