/*
 * Checks the easing curves and the tweens built on them by feeding in time by hand and reading
 * back the property the tween writes. The curve tests call Transitions with a ratio, while the
 * fixture tests drive a tween over a shared sprite, either through its own advanceTime or through
 * the juggler, which must also let go of it when it ends. Exact comparisons are used where a value
 * has to land without rounding error, above all at end points. The callbacks capture locals of the
 * test body by reference, so tweens may be advanced only while that body runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Juggler.h"
#include "platform/anim/Transitions.h"
#include "platform/anim/Tween.h"

namespace platform::anim {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Sprite {
  double x = 0.0;
  double alpha = 1.0;
};

// A sprite with a 1-second tween of x from 0 to 1 in its own juggler.
class TweenFixture : public ::testing::Test {
 protected:
  // The accessors hold a raw sprite pointer, so they do not keep the sprite alive and must not be
  // called once it is gone. The tween is not in the juggler yet: a test either adds it or advances
  // it directly.
  std::shared_ptr<Tween> makeTween(double seconds = 1.0, double end = 1.0) {
    auto tween = std::make_shared<Tween>(sprite, seconds);
    tween->animate([s = sprite.get()] { return s->x; }, [s = sprite.get()](double v) { s->x = v; },
                   end);
    return tween;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      juggler.advanceTime(kFrame);
    }
  }

  // Declared before the juggler and therefore destroyed after it, so the sprite outlives whatever
  // tweens the juggler still holds.
  std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
  Juggler juggler;
};

struct CurveCase {
  Transition transition;
  double ratio;
  double expected;
};

TEST(Transitions, ValuesAtChosenTimes) {
  // The quadratic curves follow from squaring: EaseIn at 0.5 is 0.5 * 0.5 = 0.25, EaseOut mirrors
  // it as 1 - 0.25 = 0.75, and EaseInOut at 0.25 is 2 * 0.25 * 0.25 = 0.125.
  const CurveCase cases[] = {
      {Transition::Linear, 0.5, 0.5},        {Transition::EaseIn, 0.5, 0.25},
      {Transition::EaseOut, 0.5, 0.75},      {Transition::EaseInOut, 0.25, 0.125},
      {Transition::EaseInCubic, 0.5, 0.125}, {Transition::EaseOutCubic, 0.5, 0.875},
      {Transition::EaseOutBounce, 1.0, 1.0}, {Transition::EaseOutElastic, 1.0, 1.0},
      {Transition::EaseInElastic, 0.0, 0.0}, {Transition::EaseInOutElastic, 1.0, 1.0},
      {Transition::EaseInBack, 1.0, 1.0},    {Transition::EaseInOutBack, 0.5, 0.5},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Transitions::apply(c.transition, c.ratio), c.expected, 1e-9)
        << Transitions::name(c.transition).toStdString() << " at " << c.ratio;
  }
  // End points are exact for every curve.
  for (int t = 0; t <= static_cast<int>(Transition::EaseOutBounce); ++t) {
    // Walking the integers reaches every curve only while the enum runs from 0 without gaps and
    // ends with EaseOutBounce; a curve added behind it needs a new loop bound.
    const auto transition = static_cast<Transition>(t);
    EXPECT_EQ(Transitions::apply(transition, 0.0), 0.0);
    EXPECT_EQ(Transitions::apply(transition, 1.0), 1.0);
  }
}

TEST(Transitions, BackCurvesOvershootAndUndershoot) {
  double maxOut = 0.0;
  double minIn = 0.0;
  double maxOutStrong = 0.0;
  // A Transition value has no room for an amount, so the overshoot of 3.0 travels in a
  // QEasingCurve, which apply takes as well.
  const QEasingCurve strong = Transitions::back(Transition::EaseOutBack, 3.0);
  for (int i = 1; i < 100; ++i) {
    const double r = i / 100.0;
    // The loop leaves out both end points and the extremes start at 0, so the checks below pass
    // only if a curve really leaves the 0 to 1 range somewhere in between.
    maxOut = std::max(maxOut, Transitions::apply(Transition::EaseOutBack, r));
    minIn = std::min(minIn, Transitions::apply(Transition::EaseInBack, r));
    maxOutStrong = std::max(maxOutStrong, Transitions::apply(strong, r));
  }
  EXPECT_GT(maxOut, 1.0);
  EXPECT_LT(minIn, 0.0);
  EXPECT_GT(maxOutStrong, maxOut) << "a larger overshoot swings further";
}

TEST(Transitions, NamesRoundTrip) {
  for (int t = 0; t <= static_cast<int>(Transition::EaseOutBounce); ++t) {
    const auto transition = static_cast<Transition>(t);
    // fromName gives an optional, and an empty one never equals a plain value, so a name that is
    // not found fails the check here.
    EXPECT_EQ(Transitions::fromName(Transitions::name(transition)), transition);
  }
  EXPECT_EQ(Transitions::fromName("easeOutBack"), Transition::EaseOutBack);
  EXPECT_EQ(Transitions::fromName("easeInOutBack"), Transition::EaseInOutBack);
  EXPECT_EQ(Transitions::fromName("easeOutElastic"), Transition::EaseOutElastic);
  EXPECT_FALSE(Transitions::fromName("easeSideways").has_value());
  // Lookup is case sensitive: "easeIn" is a known name, its upper-case form is not.
  EXPECT_FALSE(Transitions::fromName("EASEIN").has_value());
}

TEST_F(TweenFixture, TransitionShapesTheValueAndEndsExactly) {
  struct Case {
    const char* name;
    double atHalf;
  };
  const Case cases[] = {{"linear", 0.5}, {"easeIn", 0.25}, {"easeOut", 0.75}};
  for (const auto& c : cases) {
    // The sprite is shared by all cases and the previous one left x at 0.1, so the start value has
    // to be put back before the tween reads it.
    sprite->x = 0.7;
    auto tween = makeTween(1.0, 0.1);  // 0.7 + (0.1 - 0.7) is not 0.1 in doubles
    ASSERT_TRUE(tween->setTransition(QString::fromLatin1(c.name)));
    tween->advanceTime(0.5);
    // The way from 0.7 to 0.1 is -0.6, so easeIn at half time stands at 0.7 - 0.6 * 0.25 = 0.55.
    EXPECT_NEAR(sprite->x, 0.7 - 0.6 * c.atHalf, 1e-12) << c.name;
    tween->advanceTime(0.5);
    // This passes only if the last step stores the given end value itself instead of the
    // interpolated sum.
    EXPECT_EQ(sprite->x, 0.1) << c.name;
    EXPECT_TRUE(tween->isComplete());
  }
}

TEST_F(TweenFixture, ElasticAndBackTweensLandOnTheEnd) {
  for (const auto* name : {"easeOutElastic", "easeInOutElastic", "easeOutBack", "easeOutBounce"}) {
    sprite->x = 10.0;
    auto tween = makeTween(0.4, 7.7);
    ASSERT_TRUE(tween->setTransition(QString::fromLatin1(name)));
    // 0.4 seconds are 24 frames, so 30 frames cover any rounding in the summed time and also check
    // that the surplus frames leave the value alone.
    for (int i = 0; i < 30; ++i) {
      tween->advanceTime(kFrame);
    }
    EXPECT_TRUE(tween->isComplete()) << name;
    EXPECT_EQ(sprite->x, 7.7) << name;
  }
}

TEST_F(TweenFixture, EaseOutBackOvershootsTheEnd) {
  auto tween = makeTween(1.0, 100.0);
  tween->setTransition(Transition::EaseOutBack);
  double highest = 0.0;
  for (int i = 0; i < 60; ++i) {
    tween->advanceTime(kFrame);
    // The peak has to be collected frame by frame, because after the last frame x is back on the
    // end value and shows nothing of the overshoot.
    highest = std::max(highest, sprite->x);
  }
  EXPECT_GT(highest, 100.0);
  EXPECT_EQ(sprite->x, 100.0);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEnds) {
  auto tween = makeTween(1.0, 10.0);
  tween->setDelay(0.5);
  juggler.addOwned(tween, sprite);
  juggler.advanceTime(0.25);
  sprite->x = 4.0;  // moved during the delay
  // 0.25 + 0.25 is exactly 0.5 in doubles, so the delay is used up with no time left over for the
  // tween itself.
  juggler.advanceTime(0.25);
  EXPECT_EQ(sprite->x, 4.0) << "nothing happens until the delay is over";
  EXPECT_LE(tween->currentTime(), 0.0);
  juggler.advanceTime(0.5);
  // Half way from 4 to 10 is 4 + 6 * 0.5 = 7. A start value taken when the tween was built would
  // have been 0 and given 5.
  EXPECT_DOUBLE_EQ(sprite->x, 7.0);
  EXPECT_DOUBLE_EQ(tween->progress(), 0.5);
  juggler.advanceTime(0.5);
  EXPECT_EQ(sprite->x, 10.0);
}

TEST_F(TweenFixture, CallbacksRunInOrder) {
  std::vector<std::string> log;
  auto tween = makeTween(0.2);
  tween->setRepeatCount(2);
  tween->onStart([&] { log.push_back("start"); })
      .onUpdate([&] { log.push_back("update"); })
      .onRepeat([&] { log.push_back("repeat"); })
      .onComplete([&] { log.push_back("complete"); });
  // Two cycles of 0.2 seconds in steps of 0.1 give four updates. The step that ends the first
  // cycle reports its update and then the repeat; the one that ends the last cycle reports
  // complete instead of a repeat.
  for (int i = 0; i < 4; ++i) {
    tween->advanceTime(0.1);
  }
  tween->advanceTime(0.1);  // complete: nothing more
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "repeat", "update",
                                           "update", "complete"}));
}

TEST_F(TweenFixture, ProgressIsReportedBeforeEasing) {
  std::vector<double> seen;
  auto tween = makeTween(0.4);
  tween->setTransition(Transition::EaseIn);
  // Progress is the share of time, not the eased value: after 0.1 of 0.4 seconds it reads 0.25,
  // although EaseIn has moved x only to 0.0625.
  tween->onUpdate([&] { seen.push_back(tween->progress()); });
  for (int i = 0; i < 4; ++i) {
    tween->advanceTime(0.1);
  }
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_NEAR(seen[0], 0.25, 1e-12);
  EXPECT_NEAR(seen[1], 0.5, 1e-12);
  EXPECT_EQ(seen[3], 1.0);
  EXPECT_DOUBLE_EQ(tween->totalTime(), 0.4);
}

TEST_F(TweenFixture, ReverseRunsEverySecondCycleBackwards) {
  auto tween = makeTween(1.0, 10.0);
  tween->setRepeatCount(3);
  tween->setReverse(true);
  tween->setRepeatDelay(0.5);
  // The steps add up to 4 seconds: three cycles of 1 second and the two delays of 0.5 between
  // them. No delay follows the last cycle, so the tween is complete right after the last step.
  const std::pair<double, double> steps[] = {
      {0.5, 5.0},   // first cycle, forwards
      {0.5, 10.0},  // end of the first cycle
      {0.5, 10.0},  // repeat delay: stands still
      {0.25, 7.5},  // second cycle, backwards
      {0.75, 0.0},  // end of the second cycle, exactly at the start
      {0.5, 0.0},   // repeat delay
      {1.0, 10.0},  // third cycle, forwards again
  };
  for (const auto& [step, expected] : steps) {
    tween->advanceTime(step);
    EXPECT_DOUBLE_EQ(sprite->x, expected) << "after " << tween->currentTime();
  }
  EXPECT_TRUE(tween->isComplete());
}

TEST_F(TweenFixture, ForeverRepeatsUntilStopped) {
  auto tween = makeTween(0.1);
  // A count of 0 means no limit, not zero runs.
  tween->setRepeatCount(0);
  int repeats = 0;
  bool completed = false;
  tween->onRepeat([&] { ++repeats; }).onComplete([&] { completed = true; });
  juggler.addOwned(tween, sprite);
  for (int i = 0; i < 10; ++i) {
    juggler.advanceTime(0.1);
  }
  // Each step is one full cycle and each ends in a repeat, the tenth too, since there is no last
  // cycle that would complete instead.
  EXPECT_EQ(repeats, 10);
  EXPECT_TRUE(tween->isRunning());

  tween->stop();
  EXPECT_FALSE(tween->isRunning());
  EXPECT_FALSE(juggler.contains(tween.get()));
  // stop() leaves x wherever it was, so the value is noted here and compared after more time has
  // passed.
  const double stoppedAt = sprite->x;
  juggler.advanceTime(0.05);
  EXPECT_EQ(sprite->x, stoppedAt);
  EXPECT_FALSE(completed) << "stop() is not completion";
  EXPECT_FALSE(tween->isComplete());
}

TEST_F(TweenFixture, CatchesUpOverSeveralCyclesInOneLongFrame) {
  auto tween = makeTween(0.1, 1.0);
  tween->setRepeatCount(3);
  int repeats = 0;
  tween->onRepeat([&] { ++repeats; });
  // One step far beyond the total of 0.3 seconds: the tween has to walk through all three cycles,
  // report the two repeats between them and drop the rest of the time.
  tween->advanceTime(10.0);
  EXPECT_EQ(repeats, 2);
  EXPECT_TRUE(tween->isComplete());
  EXPECT_EQ(sprite->x, 1.0);
}

TEST_F(TweenFixture, SeveralPropertiesAndRounding) {
  auto tween = makeTween(1.0, 9.0);
  // A second animate call adds a property to the same tween, with its own accessors and end value
  // but the same clock and rounding.
  tween->animate([s = sprite.get()] { return s->alpha; },
                 [s = sprite.get()](double v) { s->alpha = v; }, 0.0);
  tween->setRoundToInt(true);
  tween->advanceTime(0.3);
  EXPECT_EQ(sprite->x, 3.0);  // 2.7 rounded
  // Alpha is at 1 - 0.3 = 0.7 here, which rounds to 1.
  EXPECT_EQ(sprite->alpha, 1.0);
  tween->advanceTime(0.7);
  EXPECT_EQ(sprite->x, 9.0);
  EXPECT_EQ(sprite->alpha, 0.0);
}

TEST_F(TweenFixture, IsRunningOnlyInAJugglerAndUntilComplete) {
  auto tween = makeTween(0.5);
  EXPECT_FALSE(tween->isRunning());
  juggler.addOwned(tween, sprite);
  EXPECT_TRUE(tween->isRunning());
  juggler.advanceTime(0.5);
  EXPECT_TRUE(tween->isComplete());
  EXPECT_FALSE(tween->isRunning());
  EXPECT_FALSE(juggler.contains(tween.get()));
}

TEST_F(TweenFixture, TargetReleasedMidwayStopsEverything) {
  bool completed = false;
  int updates = 0;
  auto tween = makeTween(1.0);
  tween->onUpdate([&] { ++updates; }).onComplete([&] { completed = true; });
  juggler.addOwned(tween, sprite);
  juggler.advanceTime(0.5);
  EXPECT_EQ(updates, 1);
  // The tween is half way and its setter still holds the raw pointer, so from here on the
  // juggler's next step must not call it, nor the update and complete callbacks.
  sprite.reset();
  juggler.advanceTime(1.0);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween->isRunning());
}

TEST_F(TweenFixture, OnUpdateReleasingTheTargetSkipsCompletion) {
  bool completed = false;
  auto tween = makeTween(0.1);
  // The target goes away inside the very step that would complete the tween, so a check made only
  // before the update callback would come too early.
  tween->onUpdate([&] { sprite.reset(); }).onComplete([&] { completed = true; });
  tween->advanceTime(0.1);
  EXPECT_FALSE(completed);
}

TEST_F(TweenFixture, ChainedTweenStartsAfterTheFirstCompletes) {
  auto first = makeTween(0.5, 10.0);
  auto second = makeTween(0.5, 0.0);
  // Only the first tween is handed to the juggler; its completion adds the second. That one reads
  // its start value when it begins, so it runs from 10 to 0 and passes 5 half way.
  first->setNextTween(second);
  juggler.addOwned(first, sprite);
  juggler.advanceTime(0.5);
  EXPECT_EQ(sprite->x, 10.0);
  EXPECT_TRUE(juggler.contains(second.get()));
  juggler.advanceTime(0.25);
  EXPECT_DOUBLE_EQ(sprite->x, 5.0);
  juggler.advanceTime(0.25);
  EXPECT_EQ(sprite->x, 0.0);
  EXPECT_TRUE(second->isComplete());
}

TEST_F(TweenFixture, JugglerTweenConvenienceAndZeroDuration) {
  // This call creates the tween and puts it into the juggler at once. A duration of 0 still waits
  // for the next advanceTime, which leaves time to attach onComplete, and then jumps to the end
  // with a progress of 1.
  auto tween = juggler.tween(
      sprite, 0.0, [s = sprite.get()] { return s->x; }, [s = sprite.get()](double v) { s->x = v; },
      42.0);
  bool completed = false;
  tween->onComplete([&] { completed = true; });
  juggler.advanceTime(kFrame);
  EXPECT_EQ(sprite->x, 42.0);
  EXPECT_TRUE(completed);
  EXPECT_DOUBLE_EQ(tween->progress(), 1.0);
}

TEST(Tween, UnknownTransitionNameFallsBackToLinear) {
  // The two ways in differ: the constructor accepts an unknown name and uses the linear curve,
  // while setTransition reports it by returning false. No target is needed to look at the curve.
  Tween tween({}, 1.0, QStringLiteral("noSuchCurve"));
  EXPECT_EQ(tween.easingCurve().type(), QEasingCurve::Linear);
  EXPECT_FALSE(tween.setTransition(QStringLiteral("alsoUnknown")));
}

}  // namespace
}  // namespace platform::anim
