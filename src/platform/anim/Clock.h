#pragma once

#include <QtGlobal>
#include <memory>

namespace platform::anim {

// "Current time" in milliseconds for everything that measures time rather than counting frames
// (gesture intervals, hold timers). Tests swap in a ManualClock so nothing waits on real time.
class Clock {
 public:
  Clock();
  virtual ~Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  virtual qint64 nowMs() const = 0;

  // Distinguishes clock instances even when one is freed and another takes its address.
  quint64 id() const { return id_; }

  // The clock the application reads; a SystemClock unless a test installed another.
  static Clock& current();
  // Installs `clock` as the current one; nullptr restores the system clock.
  static void setCurrent(std::shared_ptr<Clock> clock);

 private:
  quint64 id_;
};

}  // namespace platform::anim
