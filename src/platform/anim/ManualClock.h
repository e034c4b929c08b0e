#pragma once

#include "platform/anim/Clock.h"

namespace platform::anim {

// A clock that moves only when told to; starts at 0.
class ManualClock : public Clock {
 public:
  explicit ManualClock(qint64 startMs = 0) : now_(startMs) {}
  qint64 nowMs() const override { return now_; }
  // Negative steps are ignored: time never runs backwards.
  void advance(qint64 ms);
  void setNow(qint64 ms);

 private:
  qint64 now_;
};

}  // namespace platform::anim
