/*
 * Drives animatable objects frame by frame and drops them when they finish, are removed, or lose
 * their owner or themselves. advanceByClock turns clock readings into seconds for advanceTime,
 * which walks entries_ by index. Removal has two steps: detach marks the entry and notifies the
 * object, then sweep erases marked entries once no advance is running. Callbacks can therefore add
 * and remove objects in mid-frame without shifting the entries being walked.
 */
#include "platform/anim/Juggler.h"
#include "platform/device/UncaughtErrors.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "platform/anim/Clock.h"
#include "platform/anim/DelayedCall.h"
#include "platform/anim/Tween.h"

namespace platform::anim {

// One membership. An object added with add is held only weakly and leaves when its last outside
// holder lets go; addOwned also fills strong, which keeps it alive until detach.
struct Juggler::Entry {
  const IAnimatable* key = nullptr;
  std::weak_ptr<IAnimatable> weak;
  std::shared_ptr<IAnimatable> strong;  // set for addOwned
  Owner owner;
  const void* ownerAddress = nullptr;  // compared by removeByOwner only, never dereferenced
  bool hasOwner = false;
  bool removed = false;

  std::shared_ptr<IAnimatable> object() const { return strong ? strong : weak.lock(); }
  bool ownerGone() const { return hasOwner && owner.expired(); }
  bool live() const { return !removed && !ownerGone() && (strong || !weak.expired()); }
};

Juggler::Juggler() : lifeToken_(std::make_shared<const int>(0)) {}

Juggler::~Juggler() {
  // Expires the token before the first removal notice goes out.
  lifeToken_.reset();
  // Objects that outlive the juggler must not keep thinking it drives them.
  auto entries = std::move(entries_);
  for (const auto& entry : entries) {
    if (!entry->removed) {
      detach(*entry);
    }
  }
}

Juggler& Juggler::main() {
  static Juggler instance;
  static const bool purgeAtExit = [] {
    // Tweens capture display objects; release them while the application still exists.
    qAddPostRoutine([] { Juggler::main().purge(); });
    return true;
  }();
  (void)purgeAtExit;
  return instance;
}

bool Juggler::hasOwner(const Owner& owner) {
  const Owner none;
  // An empty weak_ptr and an expired one both answer expired(), but only the empty one orders
  // equal to a default one. An owner that has died thus still counts as an owner.
  return owner.owner_before(none) || none.owner_before(owner);
}

void Juggler::add(const std::shared_ptr<IAnimatable>& object, Owner owner) {
  insert(object, std::move(owner), false);
}

void Juggler::addOwned(std::shared_ptr<IAnimatable> object, Owner owner) {
  insert(object, std::move(owner), true);
}

void Juggler::insert(const std::shared_ptr<IAnimatable>& object, Owner owner, bool keepStrong) {
  // Adding a live member again does nothing. An entry already marked removed does not count, so an
  // object can be removed and added again within one frame.
  if (!object || contains(object.get())) {
    return;
  }
  auto entry = std::make_shared<Entry>();
  entry->key = object.get();
  entry->weak = object;
  entry->hasOwner = hasOwner(owner);
  if (entry->hasOwner) {
    const auto locked = owner.lock();
    if (!locked) {
      return;  // the owner is already gone: nothing to run
    }
    entry->ownerAddress = locked.get();
  }
  entry->owner = std::move(owner);
  if (keepStrong) {
    entry->strong = object;
  }
  // Listed before the notice, so the object already finds itself contained when told.
  entries_.push_back(entry);
  object->addedToJuggler(*this);
}

void Juggler::detach(Entry& entry) {
  // Marked first, so a notice that calls remove() again does not detach twice.
  entry.removed = true;
  // Taken before strong is released; otherwise an owned object could die before hearing of its
  // removal.
  const auto object = entry.object();
  entry.strong.reset();
  if (object) {
    object->removedFromJuggler(*this);
  }
}

void Juggler::sweep() {
  if (advancing_ == 0) {
    std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
  }
}

void Juggler::remove(const IAnimatable* object) {
  if (object == nullptr) {
    return;
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Copies the pointer, since a notice may add entries and reallocate the vector.
    const auto entry = entries_[i];
    if (!entry->removed && entry->key == object) {
      detach(*entry);
    }
  }
  sweep();
}

bool Juggler::contains(const IAnimatable* object) const {
  if (object == nullptr) {
    return false;
  }
  return std::any_of(entries_.begin(), entries_.end(),
                     [object](const auto& entry) { return entry->key == object && entry->live(); });
}

void Juggler::removeByOwner(const void* owner) {
  if (owner == nullptr) {
    return;  // unowned entries are not "owned by nullptr"
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    const auto entry = entries_[i];
    if (!entry->removed && entry->hasOwner && entry->ownerAddress == owner) {
      detach(*entry);
    }
  }
  sweep();
}

void Juggler::purge() {
  // Indexed: a removal notice may add new entries, which are purged as well.
  for (size_t i = 0; i < entries_.size(); ++i) {
    const auto entry = entries_[i];
    if (!entry->removed) {
      detach(*entry);
    }
  }
  sweep();
}

std::shared_ptr<IAnimatable> Juggler::delayCall(Owner owner, double delay, std::function<void()> fn,
                                                int repeatCount) {
  // The call gets its own copy of the owner because it checks it before each repeat: when one long
  // frame holds several calls, they stop as soon as the owner dies.
  auto call = std::make_shared<DelayedCall>(owner, delay, std::move(fn), repeatCount);
  addOwned(call, std::move(owner));
  return call;
}

std::shared_ptr<Tween> Juggler::tween(Owner owner, double seconds, std::function<double()> get,
                                      std::function<void(double)> set, double endValue) {
  auto tween = std::make_shared<Tween>(owner, seconds);
  tween->animate(std::move(get), std::move(set), endValue);
  addOwned(tween, std::move(owner));
  return tween;
}

void Juggler::advanceTime(double seconds) {
  // A bad step becomes 0, but the objects are still advanced.
  if (!std::isfinite(seconds) || seconds < 0.0) {
    seconds = 0.0;
  }
  elapsed_ += seconds;
  ++advancing_;
  // Only what was there when the frame began; entries added meanwhile start next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    const auto entry = entries_[i];
    if (entry->removed) {
      continue;
    }
    if (entry->ownerGone()) {
      detach(*entry);
      continue;
    }
    // Held for the call, so the object may remove or release itself.
    const auto object = entry->object();
    if (!object) {
      detach(*entry);
      continue;
    }
    platform::device::UncaughtErrors::guard([&] { object->advanceTime(seconds); });
    // An object that removed itself while advancing has had its notice already. An owner that died
    // during the step ends the membership now, not next frame.
    if (!entry->removed && (object->isFinished() || entry->ownerGone())) {
      detach(*entry);
    }
  }
  // Lowered before sweep, which does nothing while the count is above 0; a nested advance leaves
  // the erasing to the outermost one.
  --advancing_;
  sweep();
}

void Juggler::advanceByClock(const Clock& clock) {
  const qint64 now = clock.nowMs();
  // The first reading of a different clock only sets the baseline, since a difference between two
  // clocks' times is meaningless.
  if (clock.id() != clockId_) {
    clockId_ = clock.id();
    clockMs_ = now;
    return;
  }
  const qint64 step = std::max<qint64>(0, now - clockMs_);
  // Never moves back: after 1000, a reading of 900 gives step 0, and a following 1016 gives 0.016
  // s.
  clockMs_ = std::max(clockMs_, now);
  advanceTime(static_cast<double>(step) / 1000.0);
}

}  // namespace platform::anim
