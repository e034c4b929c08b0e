#pragma once

#include <QEasingCurve>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/IAnimatable.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Transitions.h"

namespace platform::anim {

// Animates numeric properties of a target from their values at the first frame after the delay
// to the given end values. Nothing runs once the target (the owner) has expired: no setter, no
// callback. Hold it in a juggler (Juggler::tween or addOwned) to run it.
class Tween : public IAnimatable {
 public:
  Tween(Owner target, double duration, Transition transition = Transition::Linear);
  // An unknown transition name falls back to linear with a warning.
  Tween(Owner target, double duration, const QString& transitionName);

  // Adds a property; several may run in one tween.
  Tween& animate(std::function<double()> get, std::function<void(double)> set, double endValue);

  void setTransition(Transition transition);
  // Answers false, leaving the transition unchanged, for an unknown name.
  bool setTransition(const QString& name);
  void setEasingCurve(const QEasingCurve& curve);
  const QEasingCurve& easingCurve() const { return curve_; }

  double delay() const { return delay_; }
  void setDelay(double seconds);
  // Number of cycles; 0 repeats forever.
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count);
  double repeatDelay() const { return repeatDelay_; }
  void setRepeatDelay(double seconds);
  // Every second cycle runs backwards (yoyo).
  bool reverse() const { return reverse_; }
  void setReverse(bool reverse) { reverse_ = reverse; }
  bool roundToInt() const { return roundToInt_; }
  void setRoundToInt(bool round) { roundToInt_ = round; }

  // onStart: first frame after the delay; onUpdate: after every change of the properties;
  // onRepeat: at the end of each cycle but the last; onComplete: after the last update.
  Tween& onStart(std::function<void()> fn);
  Tween& onUpdate(std::function<void()> fn);
  Tween& onRepeat(std::function<void()> fn);
  Tween& onComplete(std::function<void()> fn);

  // Elapsed share of the current cycle, 0..1, before easing.
  double progress() const;
  // Seconds into the current cycle; negative while a delay or repeat delay runs.
  double currentTime() const { return currentTime_; }
  // Length of one cycle in seconds.
  double totalTime() const { return totalTime_; }
  bool isComplete() const { return complete_; }
  // In a juggler, not stopped and not complete.
  bool isRunning() const;
  // Ends the tween where it stands; onComplete does not run and the chained tween is not started.
  void stop();

  const Owner& target() const { return target_; }
  // Added to the same juggler when this one completes. Do not build a ring of tweens.
  void setNextTween(std::shared_ptr<Tween> next) { next_ = std::move(next); }
  const std::shared_ptr<Tween>& nextTween() const { return next_; }

  void advanceTime(double seconds) override;
  bool isFinished() const override { return complete_ || stopped_; }
  void addedToJuggler(Juggler& juggler) override;
  void removedFromJuggler(Juggler& juggler) override;

 private:
  struct Property {
    std::function<double()> get;
    std::function<void(double)> set;
    double start = 0.0;
    double end = 0.0;
  };

  bool targetAlive() const;
  bool canGoOn() const { return !stopped_ && !complete_ && targetAlive(); }
  bool call(const std::function<void()>& fn);
  void applyProperties();
  void finish();

  Owner target_;
  bool hasTarget_ = false;
  QEasingCurve curve_;
  std::vector<Property> properties_;
  double totalTime_ = 0.0;
  double currentTime_ = 0.0;
  double delay_ = 0.0;
  double repeatDelay_ = 0.0;
  int repeatCount_ = 1;
  int cycle_ = 0;  // cycles completed
  bool reverse_ = false;
  bool roundToInt_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool stopped_ = false;
  std::function<void()> onStart_;
  std::function<void()> onUpdate_;
  std::function<void()> onRepeat_;
  std::function<void()> onComplete_;
  std::shared_ptr<Tween> next_;
  Juggler* juggler_ = nullptr;  // not owned; valid while jugglerLife_ is
  std::weak_ptr<const void> jugglerLife_;
  int jugglerCount_ = 0;
};

}  // namespace platform::anim
