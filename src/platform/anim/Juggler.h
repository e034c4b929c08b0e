#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/IAnimatable.h"

namespace platform::anim {

// The object a deferred callback belongs to. Anything scheduled with an owner is dropped, unrun,
// once the owner expires or is released with removeByOwner().
using Owner = std::weak_ptr<const void>;

class Clock;
class Tween;

// Advances animatables by frame time. The frame loop calls advanceTime(1/60) on the main juggler;
// tests call it by hand. Adding or removing during advanceTime is safe; additions start next frame.
class Juggler : public IAnimatable {
 public:
  Juggler();
  ~Juggler() override;
  Juggler(const Juggler&) = delete;
  Juggler& operator=(const Juggler&) = delete;

  static Juggler& main();

  // Adds an animatable held weakly, dropped when it expires. The owner may be empty only for
  // objects that live as long as the juggler.
  void add(const std::shared_ptr<IAnimatable>& object, Owner owner = {});
  // Adds and keeps a strong reference until it finishes or its owner goes (tweens, delayed calls).
  void addOwned(std::shared_ptr<IAnimatable> object, Owner owner);
  void remove(const IAnimatable* object);
  bool contains(const IAnimatable* object) const;
  // Removes every entry whose owner is at this address; pass the same pointer the owner's
  // shared_ptr holds (not a base or member sub-object at another address).
  void removeByOwner(const void* owner);
  void purge();

  // Calls fn after `delay` seconds, `repeatCount` times (0 = forever) at that interval.
  // Returns a handle that can stop it (remove(handle.get())).
  std::shared_ptr<IAnimatable> delayCall(Owner owner, double delay, std::function<void()> fn,
                                         int repeatCount = 1);

  // Convenience: tween a numeric property through getter/setter; see Tween for the full API.
  std::shared_ptr<Tween> tween(Owner owner, double seconds, std::function<double()> get,
                               std::function<void(double)> set, double endValue);

  void advanceTime(double seconds) override;
  double elapsedTime() const { return elapsed_; }

  // Advances by the time `clock` moved since the previous call with the same clock, so a frame
  // loop on the system clock and tests on a ManualClock share one time line. The first call
  // with a clock only takes its reading.
  void advanceByClock(const Clock& clock);

  // True when `owner` was ever assigned an object, expired or not; an empty owner never expires.
  static bool hasOwner(const Owner& owner);

  // Expires with the juggler; lets objects that remember their juggler check it is still there.
  std::weak_ptr<const void> lifetime() const { return lifeToken_; }

 private:
  struct Entry;
  void insert(const std::shared_ptr<IAnimatable>& object, Owner owner, bool keepStrong);
  void detach(Entry& entry);
  void sweep();

  std::vector<std::shared_ptr<Entry>> entries_;
  double elapsed_ = 0.0;
  int advancing_ = 0;
  quint64 clockId_ = 0;
  qint64 clockMs_ = 0;
  std::shared_ptr<const int> lifeToken_;
};

}  // namespace platform::anim
