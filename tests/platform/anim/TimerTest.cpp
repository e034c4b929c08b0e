/*
 * Runs Timer objects on a Juggler whose time comes from a manual clock, so delays in milliseconds
 * can be hit exactly or missed by one. The fixture installs that clock as the current one, which
 * is shared state, and takes it out again after each test. Each step moves the clock first and
 * then lets the juggler read it. The last two tests check the clocks themselves and how the
 * juggler measures time between readings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/ManualClock.h"
#include "platform/anim/SystemClock.h"
#include "platform/anim/Timer.h"

namespace platform::anim {
namespace {

struct Holder {
  int value = 0;
};

// A manual clock installed as the current one, driving a juggler of its own.
class TimerFixture : public ::testing::Test {
 protected:
  // The clock must be installed before the reading is taken. That first reading only sets the
  // starting point; without it the first advance of a test would be used up as the baseline and
  // count as no time.
  void SetUp() override {
    Clock::setCurrent(clock);
    juggler.advanceByClock(Clock::current());  // takes the first reading
  }
  // Otherwise the manual clock would remain current for whatever test runs next.
  void TearDown() override { Clock::setCurrent(nullptr); }

  void advance(qint64 ms) {
    clock->advance(ms);
    juggler.advanceByClock(Clock::current());
  }
  // Many small steps, as frames would come.
  void advanceInFrames(qint64 ms, qint64 frame = 16) {
    // The last step is cut short so the total is exact: 250 ms in frames of 16 is 15 full steps
    // and one of 10.
    for (qint64 done = 0; done < ms; done += frame) {
      advance(std::min(frame, ms - done));
    }
  }

  // Starts at 1000 instead of 0, so a juggler that took the absolute reading for elapsed time
  // would be noticed.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1000);
  Juggler juggler;
  std::shared_ptr<Holder> owner = std::make_shared<Holder>();
};

TEST_F(TimerFixture, OneShotFiresOnceAndCompletes) {
  std::vector<std::string> log;
  auto timer = std::make_shared<Timer>(owner, 300, 1, juggler);
  // The callback captures the shared pointer by reference. A copy stored inside the timer would
  // make the timer own itself.
  timer->onTimer([&] { log.push_back("timer " + std::to_string(timer->currentCount())); });
  timer->onComplete([&] { log.push_back("complete"); });
  timer->start();
  EXPECT_TRUE(timer->running());

  // 23 steps of 13 ms make 299, one short of the delay, so the single millisecond that follows
  // must trigger it.
  advanceInFrames(299, 13);
  EXPECT_TRUE(log.empty());
  advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"timer 1", "complete"}));
  EXPECT_FALSE(timer->running());
  advanceInFrames(1000);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(juggler.contains(timer.get()));
}

TEST_F(TimerFixture, IntervalFiresRepeatCountTimesThenCompletes) {
  const int kRepeats = 4;
  int fired = 0;
  int completed = 0;
  auto timer = std::make_shared<Timer>(owner, 100, kRepeats, juggler);
  timer->onTimer([&] { ++fired; });
  timer->onComplete([&] {
    ++completed;
    EXPECT_EQ(fired, kRepeats) << "completion comes after the last firing";
  });
  timer->start();
  advanceInFrames(250);
  EXPECT_EQ(fired, 2);
  // The timer stands at 250 with firings due at 300 and 400; the stall has room for many more, but
  // the limit of 4 ends the series.
  advance(1000);  // a long stall catches up, but never beyond the repeat count
  EXPECT_EQ(fired, kRepeats);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(timer->currentCount(), kRepeats);
}

TEST_F(TimerFixture, StopKeepsTheCountResetClearsItAndStartRestartsTheWait) {
  int fired = 0;
  auto timer = std::make_shared<Timer>(owner, 100, 0, juggler);
  timer->onTimer([&] { ++fired; });
  timer->start();
  // Fires at 100 and 200 and leaves 50 ms of the next wait already spent when the timer is
  // stopped.
  advance(250);
  EXPECT_EQ(fired, 2);
  timer->stop();
  advance(500);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(timer->currentCount(), 2);

  timer->start();  // a fresh full delay
  // If those 50 ms had been kept, the timer would fire within this step.
  advance(99);
  EXPECT_EQ(fired, 2);
  advance(1);
  EXPECT_EQ(fired, 3);

  timer->reset();
  EXPECT_EQ(timer->currentCount(), 0);
  EXPECT_FALSE(timer->running());
  advance(500);
  EXPECT_EQ(fired, 3);
}

TEST_F(TimerFixture, RestartFromItsOwnCallback) {
  // The hold-timer pattern: each firing re-arms the one-shot.
  int fired = 0;
  int completed = 0;
  auto timer = std::make_shared<Timer>(owner, 100, 1, juggler);
  timer->onTimer([&] {
    // Firings one and two restart the timer, the third does not. Completion must therefore be
    // decided after the callback returns, when it is known whether the timer was started again.
    if (++fired < 3) {
      timer->start();
    }
  });
  timer->onComplete([&] { ++completed; });
  timer->start();
  advanceInFrames(1000);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(completed, 1) << "a series re-armed by its callback has not completed";
  EXPECT_FALSE(timer->running());
}

TEST_F(TimerFixture, OwnerReleasedBeforeTheDelayMeansNoFiring) {
  int fired = 0;
  auto timer = std::make_shared<Timer>(owner, 100, 1, juggler);
  timer->onTimer([&] { ++fired; });
  timer->start();
  advance(50);
  // Drops the fixture's reference; the timer must not hold a strong one itself, or the owner would
  // live on.
  owner.reset();
  advance(100);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(timer->running());
  timer->start();  // cannot start for a gone owner
  advance(200);
  EXPECT_EQ(fired, 0);
}

TEST_F(TimerFixture, RemoveByOwnerStopsTheTimer) {
  int fired = 0;
  auto timer = std::make_shared<Timer>(owner, 100, 0, juggler);
  timer->onTimer([&] { ++fired; });
  timer->start();
  // Takes effect at once: the timer reports that it is stopped before any further time passes.
  // Left running, it would fire three times in the 300 ms below.
  juggler.removeByOwner(owner.get());
  EXPECT_FALSE(timer->running());
  advance(300);
  EXPECT_EQ(fired, 0);
}

TEST_F(TimerFixture, RunningTimerIsHeldByTheJuggler) {
  int fired = 0;
  {
    auto timer = std::make_shared<Timer>(owner, 100, 2, juggler);
    timer->onTimer([&] { ++fired; });
    timer->start();
  }
  // The local pointer is gone, so the juggler must be keeping the timer alive. This single step
  // covers both firings, at 100 and 200.
  advance(200);
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerFixture, TimerWithoutASharedHolderDoesNotStart) {
  // A timer on the stack has no shared pointer managing it, so there is no ownership the juggler
  // could share while it runs. Starting it has no effect.
  Timer timer(owner, 100, 1, juggler);
  timer.start();
  EXPECT_FALSE(timer.running());
  EXPECT_FALSE(juggler.contains(&timer));
}

TEST(Clock, CurrentClockCanBeSwappedAndRestored) {
  auto manual = std::make_shared<ManualClock>(5);
  Clock::setCurrent(manual);
  EXPECT_EQ(Clock::current().nowMs(), 5);
  manual->advance(20);
  // Manual time never runs backwards: the reading stays at 5 + 20 = 25.
  manual->advance(-100);  // ignored
  EXPECT_EQ(Clock::current().nowMs(), 25);
  Clock::setCurrent(nullptr);
  // The manual clock is still alive here, so a differing address really means a different clock.
  // Setting null brings back the system clock.
  EXPECT_NE(&Clock::current(), manual.get());
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::current()), nullptr);
}

TEST(Clock, JugglerFollowsOnlyTheClockItFirstRead) {
  Juggler juggler;
  ManualClock first(100);
  ManualClock second(5000);
  juggler.advanceByClock(first);
  first.advance(250);
  juggler.advanceByClock(first);
  EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.25);
  // The first clock stands at 350 and this one at 5000; subtracting across clocks would add 4.65
  // seconds. The juggler takes a new baseline instead, and the next 100 ms bring the total to
  // 0.35.
  juggler.advanceByClock(second);  // another clock: a new reading, no jump
  EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.25);
  second.advance(100);
  juggler.advanceByClock(second);
  EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.35);
}

}  // namespace
}  // namespace platform::anim
