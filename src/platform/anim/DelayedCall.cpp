#include "platform/anim/DelayedCall.h"

#include <algorithm>
#include <cmath>

namespace platform::anim {

namespace {

constexpr double kTimeEpsilon = 1e-9;

}  // namespace

DelayedCall::DelayedCall(Owner owner, double delay, std::function<void()> fn, int repeatCount)
    : owner_(std::move(owner)),
      hasOwner_(Juggler::hasOwner(owner_)),
      delay_(std::max(0.0, delay)),
      fn_(std::move(fn)),
      repeatCount_(std::max(0, repeatCount)) {}

void DelayedCall::advanceTime(double seconds) {
  if (isFinished()) {
    return;
  }
  currentTime_ += std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
  while (!isFinished()) {
    if (!ownerAlive()) {
      stopped_ = true;
      return;
    }
    if (currentTime_ + kTimeEpsilon < delay_) {
      return;
    }
    currentTime_ = std::max(0.0, currentTime_ - delay_);
    ++calls_;
    const bool last = repeatCount_ != 0 && calls_ >= repeatCount_;
    if (last) {
      complete_ = true;
    }
    // The juggler holds this call for the length of advanceTime, so fn may remove it.
    if (fn_) {
      fn_();
    }
    // A zero interval calls once per frame instead of looping forever.
    if (delay_ <= 0.0) {
      return;
    }
  }
}

}  // namespace platform::anim
