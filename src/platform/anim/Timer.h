#pragma once

#include <functional>
#include <memory>

#include "platform/anim/IAnimatable.h"
#include "platform/anim/Juggler.h"

namespace platform::anim {

// A one-shot or interval timer on a juggler's time: fires every `delayMs` while running,
// `repeatCount` times (0 = until stopped), then stops and calls onComplete. While running it is
// held by the juggler and tied to its owner; once the owner has expired it fires no more.
// Must be held by a std::shared_ptr (start() registers it with the juggler).
class Timer : public IAnimatable, public std::enable_shared_from_this<Timer> {
 public:
  Timer(Owner owner, double delayMs, int repeatCount = 0, Juggler& juggler = Juggler::main());

  void onTimer(std::function<void()> fn) { onTimer_ = std::move(fn); }
  void onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

  // Starts counting from now; no effect while running. After the timer completed it runs a new
  // series from a count of 0.
  void start();
  // Stops without changing the count.
  void stop();
  // Stops and sets the count back to 0.
  void reset();

  bool running() const;
  int currentCount() const { return count_; }
  double delay() const { return delayMs_; }
  // Takes effect from the next firing; the time already waited counts towards it.
  void setDelay(double delayMs);
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count);

  void advanceTime(double seconds) override;
  bool isFinished() const override { return !running_; }
  void removedFromJuggler(Juggler& juggler) override;

 private:
  bool ownerAlive() const { return !hasOwner_ || !owner_.expired(); }
  Juggler* juggler() const;

  Owner owner_;
  bool hasOwner_;
  double delayMs_;
  int repeatCount_;
  Juggler* juggler_;  // not owned; valid while jugglerLife_ is
  std::weak_ptr<const void> jugglerLife_;
  std::function<void()> onTimer_;
  std::function<void()> onComplete_;
  double waitedMs_ = 0.0;
  int count_ = 0;
  bool running_ = false;
  bool complete_ = false;
  quint64 generation_ = 0;  // bumped by start/stop/reset so a callback's changes win
};

}  // namespace platform::anim
