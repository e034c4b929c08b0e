/*
 * Counts juggler time in milliseconds and runs a callback whenever the delay has been waited out.
 * start registers the timer with its juggler, advanceTime adds up frame time and fires, and stop
 * takes the timer out again. A callback may call these methods itself, so advanceTime compares a
 * generation number before and after it.
 */
#include "platform/anim/Timer.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace platform::anim {

namespace {

constexpr double kTimeEpsilonMs = 1e-6;

}  // namespace

Timer::Timer(Owner owner, double delayMs, int repeatCount, Juggler& juggler)
    : owner_(std::move(owner)),
      hasOwner_(Juggler::hasOwner(owner_)),
      delayMs_(std::max(0.0, delayMs)),
      repeatCount_(std::max(0, repeatCount)),
      juggler_(&juggler),
      jugglerLife_(juggler.lifetime()) {}

Juggler* Timer::juggler() const {
  return jugglerLife_.expired() ? nullptr : juggler_;
}

void Timer::start() {
  if (running() || !ownerAlive()) {
    return;
  }
  Juggler* target = juggler();
  auto self = weak_from_this().lock();
  if (target == nullptr || !self) {
    qWarning() << "Timer::start: the timer needs a live juggler and a shared_ptr holder";
    return;
  }
  if (complete_) {
    complete_ = false;
    count_ = 0;
  }
  ++generation_;
  waitedMs_ = 0.0;
  running_ = true;
  // The timer may still be registered, for example when restarted from its last onTimer call; a
  // second entry would advance it twice per frame.
  if (!target->contains(this)) {
    target->addOwned(std::move(self), owner_);
  }
}

void Timer::stop() {
  // Bumped even when not running: running_ is already false in the last onTimer call, and a stop
  // there must still keep onComplete from running.
  ++generation_;
  if (!running_) {
    return;
  }
  running_ = false;
  if (Juggler* target = juggler()) {
    target->remove(this);
  }
}

void Timer::reset() {
  stop();
  count_ = 0;
  complete_ = false;
  waitedMs_ = 0.0;
}

bool Timer::running() const {
  return running_ && ownerAlive();
}

void Timer::setDelay(double delayMs) {
  delayMs_ = std::max(0.0, delayMs);
}

void Timer::setRepeatCount(int count) {
  repeatCount_ = std::max(0, count);
}

void Timer::advanceTime(double seconds) {
  if (!running_) {
    return;
  }
  waitedMs_ += std::isfinite(seconds) ? std::max(0.0, seconds) * 1000.0 : 0.0;
  while (running_) {
    if (!ownerAlive()) {
      running_ = false;
      return;
    }
    if (waitedMs_ + kTimeEpsilonMs < delayMs_) {
      return;
    }
    // The surplus carries over, so a long frame fires several times: a delay of 100 and a frame of
    // 250 ms fire twice and leave 50.
    waitedMs_ = std::max(0.0, waitedMs_ - delayMs_);
    ++count_;
    const bool last = repeatCount_ != 0 && count_ >= repeatCount_;
    if (last) {
      running_ = false;
      complete_ = true;
    }
    const quint64 generation = generation_;
    if (onTimer_) {
      onTimer_();
    }
    if (generation != generation_) {
      return;  // the callback stopped, reset or restarted the timer
    }
    if (last) {
      if (onComplete_ && ownerAlive()) {
        onComplete_();
      }
      return;
    }
    // A zero delay fires once per frame instead of looping forever.
    if (delayMs_ <= 0.0) {
      return;
    }
  }
}

void Timer::removedFromJuggler(Juggler&) {
  // Dropped by the juggler (its owner went, purge, removeByOwner): no longer running.
  running_ = false;
}

}  // namespace platform::anim
