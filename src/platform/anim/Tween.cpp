/*
 * Moves a set of numeric properties along an easing curve as time is fed in. One signed clock,
 * currentTime_, drives everything: it starts at minus the delay, begins the tween once the wait is
 * over and ends a cycle at totalTime_. advanceTime takes it through waiting, start, update, repeat
 * and finish, calling applyProperties and the callbacks on the way. Callbacks and setters may stop
 * the tween or expire its target, so both conditions are checked again as it goes.
 */
#include "platform/anim/Tween.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace platform::anim {

namespace {

// Frame times are sums of 1/60; a cycle that is this close to its end is at its end.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

Tween::Tween(Owner target, double duration, Transition transition)
    : target_(std::move(target)),
      hasTarget_(Juggler::hasOwner(target_)),
      curve_(Transitions::curve(transition)),
      totalTime_(std::max(0.0, duration)) {}

Tween::Tween(Owner target, double duration, const QString& transitionName)
    : Tween(std::move(target), duration, Transition::Linear) {
  if (!setTransition(transitionName)) {
    qWarning() << "Tween: unknown transition" << transitionName << "- using linear";
  }
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set,
                      double endValue) {
  if (get && set) {
    properties_.push_back(Property{std::move(get), std::move(set), 0.0, endValue});
  }
  return *this;
}

void Tween::setTransition(Transition transition) {
  curve_ = Transitions::curve(transition);
}

bool Tween::setTransition(const QString& name) {
  const auto transition = Transitions::fromName(name);
  if (!transition) {
    return false;
  }
  setTransition(*transition);
  return true;
}

void Tween::setEasingCurve(const QEasingCurve& curve) {
  curve_ = curve;
}

void Tween::setDelay(double seconds) {
  seconds = std::max(0.0, seconds);
  // Keeps the time already spent waiting when the delay changes before the start.
  if (!started_) {
    // With a delay of 2 and 0.5 already waited, currentTime_ is -1.5; a new delay of 3 makes it
    // -2.5.
    currentTime_ = currentTime_ + delay_ - seconds;
  }
  delay_ = seconds;
}

void Tween::setRepeatCount(int count) {
  repeatCount_ = std::max(0, count);
}

void Tween::setRepeatDelay(double seconds) {
  repeatDelay_ = std::max(0.0, seconds);
}

Tween& Tween::onStart(std::function<void()> fn) {
  onStart_ = std::move(fn);
  return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return *this;
}

Tween& Tween::onRepeat(std::function<void()> fn) {
  onRepeat_ = std::move(fn);
  return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

double Tween::progress() const {
  if (totalTime_ <= 0.0) {
    return started_ ? 1.0 : 0.0;
  }
  return std::clamp(currentTime_ / totalTime_, 0.0, 1.0);
}

bool Tween::isRunning() const {
  return jugglerCount_ > 0 && !complete_ && !stopped_;
}

void Tween::stop() {
  if (complete_ || stopped_) {
    return;
  }
  stopped_ = true;
  if (juggler_ != nullptr && !jugglerLife_.expired()) {
    juggler_->remove(this);
  }
}

bool Tween::targetAlive() const {
  // expired() is also true for an empty owner, so hasTarget_ is what keeps an ownerless tween
  // running.
  return !hasTarget_ || !target_.expired();
}

// The target is checked again after the call, since fn may have expired it or stopped the tween;
// false tells the caller to do nothing more.
bool Tween::call(const std::function<void()>& fn) {
  if (fn && targetAlive()) {
    fn();
  }
  return targetAlive() && !stopped_;
}

void Tween::applyProperties() {
  const double ratio = totalTime_ > 0.0 ? currentTime_ / totalTime_ : 1.0;
  // cycle_ counts from 0, so the second cycle is the first reversed one. A quarter into it, a
  // linear run from 10 to 20 gives 17.5.
  const bool reversed = reverse_ && cycle_ % 2 == 1;
  const double eased = Transitions::apply(curve_, reversed ? 1.0 - ratio : ratio);
  for (auto& property : properties_) {
    if (!targetAlive() || stopped_) {
      return;
    }
    // lerp is exact at 0 and 1, so the last frame lands on the end (or start) value.
    double value = std::lerp(property.start, property.end, eased);
    if (roundToInt_) {
      value = std::round(value);
    }
    property.set(value);
  }
}

void Tween::finish() {
  complete_ = true;
  // Copied first: the callback may release this tween's last outside reference or reset it.
  const auto onComplete = onComplete_;
  const auto next = next_;
  if (onComplete && targetAlive()) {
    onComplete();
  }
  // juggler_ is read after the callback, which may have taken this tween out of its juggler; if
  // that cleared it, the chained tween is not started.
  if (next && juggler_ != nullptr && !jugglerLife_.expired()) {
    juggler_->addOwned(next, next->target());
  }
}

void Tween::advanceTime(double seconds) {
  if (!canGoOn()) {
    if (!targetAlive()) {
      // Makes isFinished answer true once the target is gone.
      stopped_ = true;
    }
    return;
  }
  double remaining = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
  do {
    const double toEnd = totalTime_ - currentTime_;
    if (remaining >= toEnd - kTimeEpsilon) {
      currentTime_ = totalTime_;
      // What is left of the step runs into the next cycle: with a length of 1, a repeat delay of
      // 0.5 and a step of 1.75, the second cycle stands at 0.25 afterwards.
      remaining = std::max(0.0, remaining - toEnd);
    } else {
      currentTime_ += remaining;
      remaining = 0.0;
    }
    // Still waiting for the delay (a zero-length tween starts as soon as the delay is over).
    if (currentTime_ < 0.0 || (currentTime_ <= 0.0 && totalTime_ > 0.0)) {
      return;
    }

    if (!started_) {
      started_ = true;
      // Start values are read once and kept for later cycles, so a repeat covers the same range
      // again.
      for (auto& property : properties_) {
        if (!targetAlive()) {
          break;
        }
        property.start = property.get();
      }
      if (!call(onStart_)) {
        return;
      }
    }

    applyProperties();
    if (!call(onUpdate_) || complete_) {
      return;
    }

    if (currentTime_ < totalTime_) {
      return;
    }
    if (repeatCount_ != 0 && cycle_ + 1 >= repeatCount_) {
      finish();
      return;
    }
    ++cycle_;
    currentTime_ = -repeatDelay_;
    if (!call(onRepeat_)) {
      return;
    }
    // A cycle that takes no time at all would otherwise repeat forever within one frame.
    if (totalTime_ <= 0.0 && repeatDelay_ <= 0.0) {
      return;
    }
  } while (remaining > 0.0 && canGoOn());
}

void Tween::addedToJuggler(Juggler& juggler) {
  // The tween may be added more than once; the latest juggler is the one remembered for stop and
  // chaining.
  ++jugglerCount_;
  juggler_ = &juggler;
  jugglerLife_ = juggler.lifetime();
}

void Tween::removedFromJuggler(Juggler& juggler) {
  jugglerCount_ = std::max(0, jugglerCount_ - 1);
  if (jugglerCount_ == 0 && &juggler == juggler_) {
    juggler_ = nullptr;
    jugglerLife_.reset();
  }
}

}  // namespace platform::anim
