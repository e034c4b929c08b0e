/*
 * Drives a Juggler by hand with chosen numbers of seconds, so that the results do not depend on
 * real time. Objects passed to add() are held weakly, while calls made by delayCall() are kept by
 * the juggler until they finish; either kind can be tied to an owner whose release ends it. The
 * tests cover these lifetimes, the timing of repeated calls, and callbacks that alter the juggler
 * in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/DelayedCall.h"
#include "platform/anim/Juggler.h"

namespace platform::anim {
namespace {

// One sixtieth has no exact binary form, so sums of it carry a small rounding error.
constexpr double kFrame = 1.0 / 60.0;

// Counts its frames; an optional hook runs inside advanceTime.
class Counter : public IAnimatable {
 public:
  // The counts are updated before the hook runs, so a hook already sees the current frame
  // included.
  void advanceTime(double seconds) override {
    ++frames;
    time += seconds;
    if (hook) {
      hook();
    }
  }
  int frames = 0;
  double time = 0.0;
  // Empty unless a test sets it. Calling an empty std::function throws, hence the check in
  // advanceTime.
  std::function<void()> hook;
};

// Serves mainly as an owner: what matters to the juggler is its address and whether it is still
// alive.
struct Target {
  int calls = 0;
};

TEST(Juggler, AdvancesAddedObjectsAndCountsElapsedTime) {
  Juggler juggler;
  auto counter = std::make_shared<Counter>();
  juggler.add(counter);
  juggler.add(counter);  // a second add is ignored
  EXPECT_TRUE(juggler.contains(counter.get()));
  juggler.advanceTime(0.25);
  juggler.advanceTime(0.25);
  // If the second add had counted, this would show 4 frames and 1.0 seconds.
  EXPECT_EQ(counter->frames, 2);
  EXPECT_DOUBLE_EQ(counter->time, 0.5);
  EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.5);

  juggler.remove(counter.get());
  EXPECT_FALSE(juggler.contains(counter.get()));
  juggler.advanceTime(kFrame);
  EXPECT_EQ(counter->frames, 2);
}

TEST(Juggler, WeakEntryIsDroppedWhenTheObjectExpires) {
  Juggler juggler;
  auto counter = std::make_shared<Counter>();
  // Observes the object without keeping it alive, so the expiry check reveals whether the juggler
  // holds a strong reference.
  std::weak_ptr<Counter> weak = counter;
  juggler.add(counter);
  counter.reset();
  EXPECT_TRUE(weak.expired()) << "add() must not keep the object alive";
  juggler.advanceTime(kFrame);  // must not touch the freed object
}

TEST(Juggler, OwnedEntryKeepsObjectUntilItFinishes) {
  Juggler juggler;
  int calls = 0;
  // The returned pointer is a temporary that dies with this statement; from then on only the
  // juggler can be keeping the call alive.
  std::weak_ptr<IAnimatable> weak =
      juggler.delayCall({}, 0.1, [&calls] { ++calls; });  // handle dropped at once
  EXPECT_FALSE(weak.expired());
  juggler.advanceTime(0.05);
  EXPECT_EQ(calls, 0);
  // Two steps of 0.05 reach 0.1 exactly, so the call is due in this step and not one later.
  juggler.advanceTime(0.05);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(weak.expired()) << "a finished call is released";
}

TEST(Juggler, NeverRunsAnythingWhoseOwnerIsGone) {
  Juggler juggler;
  auto owner = std::make_shared<Target>();
  // The callback captures a raw pointer on purpose: a captured shared_ptr would keep the owner
  // alive and the release below would have no effect.
  Target* raw = owner.get();
  int delayed = 0;
  int tweened = 0;
  auto counter = std::make_shared<Counter>();
  juggler.delayCall(owner, 0.5, [raw] { ++raw->calls; });
  juggler.tween(
      owner, 1.0, [] { return 0.0; }, [&tweened](double) { ++tweened; }, 1.0);
  // The test keeps the counter itself alive, so if it stops advancing, the owner's release is the
  // reason.
  juggler.add(counter, owner);
  juggler.delayCall({}, 0.5, [&delayed] { ++delayed; });  // unowned: always runs

  juggler.advanceTime(0.25);
  EXPECT_EQ(counter->frames, 1);
  // How often the setter runs per step is not under test, so the count is noted and only later
  // changes matter.
  const int tweenedBefore = tweened;
  owner.reset();  // released before the delay passes
  // Total time is now 0.75, past both 0.5 second delays, yet only the unowned call may run. The
  // further step shows that it runs once.
  juggler.advanceTime(0.5);
  juggler.advanceTime(0.5);
  EXPECT_EQ(tweened, tweenedBefore);
  EXPECT_EQ(counter->frames, 1);
  EXPECT_EQ(delayed, 1);
  EXPECT_FALSE(juggler.contains(counter.get()));
}

TEST(Juggler, AddingWithAnAlreadyExpiredOwnerSchedulesNothing) {
  Juggler juggler;
  std::weak_ptr<const void> expired;
  {
    auto owner = std::make_shared<Target>();
    expired = owner;
  }
  bool ran = false;
  // With a delay of 0 the call would run on the very next step, so its silence shows that it was
  // never scheduled.
  auto call = juggler.delayCall(expired, 0.0, [&ran] { ran = true; });
  EXPECT_FALSE(juggler.contains(call.get()));
  juggler.advanceTime(kFrame);
  EXPECT_FALSE(ran);
}

TEST(Juggler, RemoveByOwnerRemovesOnlyThatOwnersEntries) {
  Juggler juggler;
  auto a = std::make_shared<Target>();
  auto b = std::make_shared<Target>();
  int aCalls = 0;
  int bCalls = 0;
  int freeCalls = 0;
  juggler.delayCall(a, 0.1, [&aCalls] { ++aCalls; });
  juggler.delayCall(a, 0.2, [&aCalls] { ++aCalls; });
  juggler.delayCall(b, 0.1, [&bCalls] { ++bCalls; });
  juggler.delayCall({}, 0.1, [&freeCalls] { ++freeCalls; });

  juggler.removeByOwner(a.get());
  juggler.removeByOwner(nullptr);  // does not mean "every unowned entry"
  // Goes beyond every delay above, so each call that is still scheduled has its chance to run.
  juggler.advanceTime(0.5);
  EXPECT_EQ(aCalls, 0);
  EXPECT_EQ(bCalls, 1);
  EXPECT_EQ(freeCalls, 1);
}

// Changes made by a callback while the juggler is advancing.
TEST(Juggler, CallbacksMayChangeTheJugglerWhileItAdvances) {
  Juggler juggler;
  std::vector<std::string> log;
  auto first = std::make_shared<Counter>();
  auto second = std::make_shared<Counter>();
  auto added = std::make_shared<Counter>();
  // Makes three changes during one pass. In frame one, first runs, second is removed before its
  // turn and added must wait; in frame two only added runs. This relies on entries being advanced
  // in the order they were added.
  first->hook = [&] {
    log.push_back("first");
    juggler.remove(first.get());   // itself
    juggler.remove(second.get());  // one not yet advanced this frame
    juggler.add(added);            // starts next frame
  };
  second->hook = [&] { log.push_back("second"); };
  added->hook = [&] { log.push_back("added"); };
  juggler.add(first);
  juggler.add(second);

  juggler.advanceTime(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_EQ(added->frames, 0);
  juggler.advanceTime(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
  EXPECT_EQ(first->frames, 1);
  EXPECT_EQ(second->frames, 0);
}

TEST(Juggler, DelayedCallThatStopsItselfAndSchedulesAnother) {
  Juggler juggler;
  int repeats = 0;
  int followUps = 0;
  std::shared_ptr<IAnimatable> handle;
  // The lambda captures handle by reference because the variable is assigned only after the lambda
  // exists; a copy would be null. The final 0 lets the call repeat until it is removed.
  handle = juggler.delayCall(
      {}, 0.1,
      [&] {
        ++repeats;
        if (repeats == 2) {
          juggler.remove(handle.get());
          juggler.delayCall({}, 0.0, [&followUps] { ++followUps; });
        }
      },
      0);
  // Five steps of 0.1 leave room for five calls, so a count of 2 shows that the removal took
  // effect at once.
  for (int i = 0; i < 5; ++i) {
    juggler.advanceTime(0.1);
  }
  EXPECT_EQ(repeats, 2);
  EXPECT_EQ(followUps, 1);
}

TEST(Juggler, OwnerReleasedByAnEarlierCallbackInTheSameFrame) {
  Juggler juggler;
  auto owner = std::make_shared<Target>();
  bool ran = false;
  juggler.delayCall({}, 0.0, [&owner] { owner.reset(); });
  // Both calls are due in the same step, so the owner must be checked right before this one runs.
  // A check made once at the start of the pass would still find it alive.
  juggler.delayCall(owner, 0.0, [&ran] { ran = true; });
  juggler.advanceTime(kFrame);
  EXPECT_FALSE(ran);
}

TEST(Juggler, DelayedCallRepeatsAtItsIntervalAndCompletes) {
  Juggler juggler;
  int calls = 0;
  std::shared_ptr<DelayedCall> call;
  {
    auto handle = juggler.delayCall(
        {}, 0.5, [&calls] { ++calls; }, 3);
    // Gives null if the object is not a DelayedCall, which the assertion below catches. The result
    // shares ownership, so the call can still be examined after the juggler drops it.
    call = std::dynamic_pointer_cast<DelayedCall>(handle);
  }
  ASSERT_TRUE(call);
  // Sixty frames of 1/60 do not quite add up to 1.0; the calls must still land on time.
  for (int frame = 0; frame < 60; ++frame) {
    juggler.advanceTime(kFrame);
  }
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(call->isComplete());
  // Two seconds span four intervals of 0.5, but just one of the three calls is left.
  juggler.advanceTime(2.0);  // one long frame catches up, but never past the repeat count
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(call->isComplete());
  EXPECT_FALSE(juggler.contains(call.get()));
}

TEST(Juggler, PurgeAndNestedJugglers) {
  Juggler outer;
  auto inner = std::make_shared<Juggler>();
  auto counter = std::make_shared<Counter>();
  inner->add(counter);
  outer.add(inner);
  outer.advanceTime(0.1);
  EXPECT_EQ(counter->frames, 1);
  EXPECT_DOUBLE_EQ(inner->elapsedTime(), 0.1);

  // Empties the inner juggler without detaching it from the outer one, which goes on advancing it.
  inner->purge();
  outer.advanceTime(0.1);
  EXPECT_EQ(counter->frames, 1);
  EXPECT_FALSE(inner->contains(counter.get()));
}

TEST(Juggler, HasOwnerTellsNeverAssignedFromExpired) {
  Owner never;
  Owner expired;
  {
    auto object = std::make_shared<int>(1);
    expired = object;
  }
  // The difference decides whether an entry runs: one without an owner always may, one whose owner
  // has expired must not. An expired owner therefore cannot be treated as no owner.
  EXPECT_FALSE(Juggler::hasOwner(never));
  EXPECT_TRUE(Juggler::hasOwner(expired));
}

}  // namespace
}  // namespace platform::anim
