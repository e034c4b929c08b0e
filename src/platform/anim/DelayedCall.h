#pragma once

#include <functional>

#include "platform/anim/IAnimatable.h"
#include "platform/anim/Juggler.h"

namespace platform::anim {

// Calls fn every `delay` seconds of juggler time, `repeatCount` times (0 = forever), and is
// complete after the last call. Never calls fn once its owner has expired.
class DelayedCall : public IAnimatable {
 public:
  DelayedCall(Owner owner, double delay, std::function<void()> fn, int repeatCount = 1);

  double delay() const { return delay_; }
  int repeatCount() const { return repeatCount_; }
  int callCount() const { return calls_; }
  // Seconds since the last call (or the start).
  double currentTime() const { return currentTime_; }
  bool isComplete() const { return complete_; }
  // Cancels the remaining calls.
  void stop() { stopped_ = true; }

  void advanceTime(double seconds) override;
  bool isFinished() const override { return complete_ || stopped_; }

 private:
  bool ownerAlive() const { return !hasOwner_ || !owner_.expired(); }

  Owner owner_;
  bool hasOwner_;
  double delay_;
  std::function<void()> fn_;
  int repeatCount_;
  int calls_ = 0;
  double currentTime_ = 0.0;
  bool complete_ = false;
  bool stopped_ = false;
};

}  // namespace platform::anim
