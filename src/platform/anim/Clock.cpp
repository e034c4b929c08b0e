/*
 * Numbers each clock from an atomic counter, so ids are not reused, and lets current() choose the
 * installed clock or, when there is none, a system clock built on first use.
 */
#include "platform/anim/Clock.h"

#include <atomic>

#include "platform/anim/SystemClock.h"

namespace platform::anim {

namespace {

std::atomic<quint64> nextClockId{1};

std::shared_ptr<Clock>& installedClock() {
  static std::shared_ptr<Clock> clock;
  return clock;
}

Clock& systemClock() {
  static SystemClock clock;
  return clock;
}

}  // namespace

Clock::Clock() : id_(nextClockId.fetch_add(1)) {}

Clock& Clock::current() {
  const auto& installed = installedClock();
  return installed ? *installed : systemClock();
}

void Clock::setCurrent(std::shared_ptr<Clock> clock) {
  installedClock() = std::move(clock);
}

}  // namespace platform::anim
