#pragma once

#include <QElapsedTimer>

#include "platform/anim/Clock.h"

namespace platform::anim {

// Monotonic milliseconds since the clock was made.
class SystemClock : public Clock {
 public:
  SystemClock();
  qint64 nowMs() const override;

 private:
  QElapsedTimer timer_;
};

}  // namespace platform::anim
