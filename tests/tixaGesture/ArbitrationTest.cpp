// How the manager decides between recognisers on one target.
#include "GestureTestSupport.h"
#include "platform/display/TouchEvent.h"
#include "tixaGesture/utils/GestureConfigKey.h"
#include "tixaGesture/utils/GestureType.h"

namespace {

using namespace gesturetest;
using tixaGesture::data::PanGesture;
using tixaGesture::data::TapGesture;
using tixaGesture::utils::GestureType;

// Helpers for gestures whose callbacks write to the fixture's log. A gesture made by named() logs
// its own type string, which is why the tests compare the log with GestureType values as well as
// with plain text such as "tap".
class Arbitration : public GestureFixture {
 protected:
  std::shared_ptr<Gesture> named(const QString& type) {
    auto g = std::make_shared<Gesture>(type);
    g->onRecognized(logAs(type.toStdString()));
    return g;
  }
  std::shared_ptr<PanGesture> pan() {
    return std::make_shared<PanGesture>(logAs("pan:began"), logAs("pan:changed"),
                                        logAs("pan:ended"));
  }
  // A release whose last step is 6 units to the right, inside the target: a tap and a swipe.
  void tapAndSwipe() {
    down(200, 200);
    move(206, 200);
    up(206, 200);
  }
};

TEST_F(Arbitration, WithoutSimultaneousOnlyTheHeadFires) {
  auto manager = GestureManager::add(
      target, GestureVars().onTap(named(GestureType::TAP)).onSwipe(named(GestureType::SWIPE)));
  // The list order is the manager's choice, so the head is read rather than assumed. It is read
  // before the touches because a gesture that fires can move to the front.
  const QString head = manager->firstNode()->t->gestureType();
  tapAndSwipe();
  EXPECT_EQ(log, (std::vector<std::string>{head.toStdString()}));
}

TEST_F(Arbitration, WithSimultaneousBothFireAndTheOrderStays) {
  auto manager = GestureManager::add(
      target, GestureVars().onTap(named(GestureType::TAP)).onSwipe(named(GestureType::SWIPE)),
      true);
  // This is a copy from before the touches, so the later comparison shows that firing does not
  // reorder the list in simultaneous mode.
  const auto order = manager->nodes();
  tapAndSwipe();
  EXPECT_EQ(count("tap"), 1);
  EXPECT_EQ(count("swipe"), 1);
  EXPECT_EQ(manager->nodes(), order);
}

TEST_F(Arbitration, SimultaneousPanIsCheckedAndUpdatedOnEveryEvent) {
  double sum = 0;
  auto p = std::make_shared<PanGesture>(
      logAs("pan:began"), [&](TixaGestureEvent& e) { sum += e.dx; }, logAs("pan:ended"));
  GestureManager::add(target, GestureVars().onPan(p).onSwipe(named(GestureType::SWIPE)), true);
  down(200, 200);
  move(220, 200);
  move(240, 200);
  up(250, 200);
  EXPECT_EQ(count("pan:began"), 1);
  EXPECT_EQ(count("pan:ended"), 1);
  EXPECT_EQ(count("swipe"), 1);
  // The pan is updated by both moves and by the release: 20 + 20 + 10 = 50. Each dx is thus the
  // step since the previous event, and the swipe firing on the release does not cost the pan its
  // last update.
  EXPECT_DOUBLE_EQ(sum, 50);
}

// A pan and a tap on one lever without simultaneous recognition: any movement makes it a pan,
// whichever stands first in the list.
class PanAndTap : public Arbitration, public ::testing::WithParamInterface<bool> {
 protected:
  void attach() {
    auto tap = std::make_shared<TapGesture>(logAs("tap"));
    GestureVars vars;
    // The parameter sets the order of the calls on GestureVars: true names the pan first, false
    // the tap.
    if (GetParam()) {
      vars.onPan(pan()).onTap(tap);
    } else {
      vars.onTap(tap).onPan(pan());
    }
    GestureManager::add(target, vars);
  }
};

TEST_P(PanAndTap, MovementMakesAPan) {
  attach();
  down(200, 200);
  move(201, 200);
  up(201, 200);
  // One unit of movement is enough to begin a pan. The move gives "began" and the first "changed";
  // the release gives another "changed", although the finger has not moved since, and then
  // "ended".
  EXPECT_EQ(log,
            (std::vector<std::string>{"pan:began", "pan:changed", "pan:changed", "pan:ended"}));
}

TEST_P(PanAndTap, AStillReleaseMakesATap) {
  attach();
  tapAt(200, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
  // And the pan still works afterwards.
  down(200, 200);
  move(230, 200);
  up(230, 200);
  EXPECT_EQ(count("pan:began"), 1);
  // The log is not cleared between the two halves, so this one tap is the earlier one and the
  // moved release added none.
  EXPECT_EQ(count("tap"), 1);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, PanAndTap, ::testing::Bool());

TEST_F(Arbitration, AHoldSwallowsTheNextTouchEvent) {
  int touchCalls = 0;
  auto manager = GestureManager::add(
      target, GestureVars()
                  .onHold(named(GestureType::HOLD))
                  .onTap(named(GestureType::TAP))
                  .onTouch([&](const GestureManager::TouchList&) { ++touchCalls; }));
  down(200, 200);
  // The hold fires from the passing of time alone, with no touch event to set it off.
  wait(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"hold"}));
  EXPECT_EQ(manager->firstNode()->t->gestureType(), GestureType::HOLD);
  up(200, 200);  // reaches no recogniser: no tap
  EXPECT_EQ(log, (std::vector<std::string>{"hold"}));
  // The two calls are the press and the release; the hold, which came from the clock, adds none.
  EXPECT_EQ(touchCalls, 2);  // onTouch still hears the swallowed event
  // The hold swallows one event only, so this complete press and release is a tap again.
  tapAt(200, 200);
  EXPECT_EQ(count("tap"), 1);
}

TEST_F(Arbitration, AHoldIsNotRecognisedWhileAPanIsInProgress) {
  GestureManager::add(target, GestureVars().onHold(named(GestureType::HOLD)).onPan(pan()));
  down(200, 200);
  move(205, 200);  // within the hold's 10 units, but the pan has begun
  // This is longer than the 1000 ms that produced a hold in the test above, so it is the pan that
  // prevents one here.
  wait(1500);
  EXPECT_EQ(count("hold"), 0);
  EXPECT_EQ(count("pan:began"), 1);
}

// A tap that requires a double tap to fail, in either list order.
class TapRequiresDoubleTap : public Arbitration, public ::testing::WithParamInterface<bool> {
 protected:
  void attach() {
    auto doubleTap = named(GestureType::DOUBLE_TAP);
    auto tap = named(GestureType::TAP);
    // The tap is now held back after its release until the double tap can no longer happen. Its
    // callback then runs from the clock and not from a touch.
    tap->requireGestureRecognizerToFail(doubleTap);
    GestureVars vars;
    if (GetParam()) {
      vars.onTap(tap).onDoubleTap(doubleTap);
    } else {
      vars.onDoubleTap(doubleTap).onTap(tap);
    }
    GestureManager::add(target, vars);
  }
};

TEST_P(TapRequiresDoubleTap, SingleTapFiresWhenTheDoubleTapTimesOut) {
  attach();
  tapAt(200, 200);
  // Nothing has fired 299 ms after the release. Two more milliseconds, 301 in all, pass the double
  // tap's time limit and let the held tap go.
  wait(299);
  EXPECT_TRUE(log.empty());
  wait(2);
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
}

TEST_P(TapRequiresDoubleTap, QuickSecondTapFiresOnlyTheDoubleTap) {
  attach();
  tapAt(200, 200);
  wait(150);
  tapAt(210, 205);
  // A first tap that was still being held would fire during this wait, so the log also proves that
  // the double tap discarded it.
  wait(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"doubleTap"}));
  // The next single tap is a tap again.
  tapAt(200, 200);
  wait(301);
  EXPECT_EQ(log, (std::vector<std::string>{"doubleTap", "tap"}));
}

INSTANTIATE_TEST_SUITE_P(BothOrders, TapRequiresDoubleTap, ::testing::Bool());

// A gesture held for another's failure fires on the event that fails the other.
TEST_F(Arbitration, APanHeldForAPointTapFiresWhenTheTapFails) {
  auto tap = named(GestureType::TAP);
  // The tap now tolerates 10 units of movement: the move to 205 is 5 units from the press and
  // keeps it possible, the move to 220 is 20 units away and fails it.
  tap->setConfig(tixaGesture::utils::GestureConfigKey::POINT_DISTANCE, 10);
  auto p = pan();
  p->requireGestureRecognizerToFail(tap);
  auto manager = GestureManager::add(target, GestureVars().onPan(p).onTap(tap));
  // The steps below start from a list with the tap ahead of the pan, although onPan was called
  // first.
  ASSERT_EQ(manager->firstNode()->t->gestureType(), GestureType::TAP);
  down(200, 200);
  move(205, 200);  // the pan has begun but holds: the tap is still possible
  EXPECT_EQ(log, (std::vector<std::string>{"pan:began"}));
  move(220, 200);  // the tap fails: the held pan fires and is updated
  EXPECT_EQ(log, (std::vector<std::string>{"pan:began", "pan:changed"}));
  move(230, 200);
  up(230, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"pan:began", "pan:changed", "pan:changed", "pan:changed",
                                           "pan:ended"}));
  // By firing, the pan has taken the head of the list from the tap.
  EXPECT_EQ(manager->firstNode()->t->gestureType(), GestureType::PAN);
}

TEST_F(Arbitration, ThreeTouchesReachNoRecogniserButAPanInProgressKeepsGoing) {
  int checks = 0;
  auto tap = std::make_shared<Gesture>(GestureType::TAP);
  tap->onPossible([&](TixaGestureEvent&) { ++checks; });
  double panDx = 0;
  auto p = std::make_shared<PanGesture>(nullptr, [&](TixaGestureEvent& e) { panDx += e.dx; });
  GestureManager::add(target, GestureVars().onTap(tap));
  down(150, 150, 1);
  down(160, 160, 2);
  down(170, 170, 3);
  EXPECT_EQ(checks, 1);  // only the first press was looked at

  // A second quad is used because three touches still rest on the first one; the ids 4 to 6 keep
  // the new touches apart from them.
  auto other = std::make_shared<Quad>(200, 200);
  other->setPosition(600, 100);
  stage->addChild(other);
  GestureManager::add(other, GestureVars().onPan(p));
  down(650, 150, 4);
  move(660, 150, 4);
  down(670, 160, 5);
  down(680, 170, 6);
  move(700, 150, 4);
  // The move from 650 to 660 gives 10 and the one from 660 to 700, made with three touches down,
  // gives 40. The presses of touches 5 and 6 in between add nothing.
  EXPECT_DOUBLE_EQ(panDx, 50);
  // TearDown removes only the managers of target, so the one on this quad has to be removed here.
  GestureManager::removeAll(other);
}

TEST_F(Arbitration, TouchesOffTheTargetAreIgnoredAndOnTouchRunsAfterThePass) {
  std::vector<std::string> order;
  auto tap = std::make_shared<TapGesture>([&](TixaGestureEvent&) { order.push_back("tap"); });
  GestureManager::add(target, GestureVars().onTap(tap).onTouch([&](const auto& touches) {
    order.push_back("touch:" + std::to_string(touches.size()));
  }));
  tapAt(1000, 1000);  // on the stage, not the target
  EXPECT_TRUE(order.empty());
  tapAt(200, 200);
  // The first entry is the press, which fires no tap. The other two belong to the release: the
  // recogniser runs first, then onTouch.
  EXPECT_EQ(order, (std::vector<std::string>{"touch:1", "tap", "touch:1"}));
}

TEST_F(Arbitration, ShouldReceiveTouchPassesARecogniserOver) {
  auto swipe = named(GestureType::SWIPE);
  swipe->gestureRecognizerShouldReceiveTouch([](const auto&) { return false; });
  auto manager =
      GestureManager::add(target, GestureVars().onTap(named(GestureType::TAP)).onSwipe(swipe));
  // The swipe has to be at the head for this test to mean anything: the tap behind it then fires
  // only if a recogniser that refuses the touch is skipped instead of blocking the rest.
  ASSERT_EQ(manager->firstNode()->t->gestureType(), GestureType::SWIPE);
  tapAndSwipe();
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
}

TEST_F(Arbitration, TwoManagersOnOneTargetBothAnswerAndOneRemoveAllEndsBoth) {
  GestureManager::add(target, GestureVars().onTap(named(GestureType::TAP)));
  // The static add makes another manager for the same target, whereas the member add used further
  // down extends an existing one.
  GestureManager::add(target, GestureVars().onTap(named(GestureType::TAP)));
  EXPECT_EQ(GestureManager::managersOf(target.get()).size(), 2u);
  tapAt(200, 200);
  EXPECT_EQ(count("tap"), 2);
  GestureManager::removeAll(target);
  EXPECT_TRUE(GestureManager::managersOf(target.get()).empty());
  tapAt(200, 200);
  EXPECT_EQ(count("tap"), 2);
}

TEST_F(Arbitration, RemoveAllAlsoDropsOtherCodesTouchListeners) {
  int other = 0;
  target->addTouchListener([&](auto&) { ++other; });
  GestureManager::removeAll(target);  // no managers: only the listeners go
  tapAt(200, 200);
  EXPECT_EQ(other, 0);

  target->addTouchListener([&](auto&) { ++other; });
  GestureManager::add(target, GestureVars().onTap(named(GestureType::TAP)));
  GestureManager::removeAll(target);
  tapAt(200, 200);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(count("tap"), 0);
}

TEST_F(Arbitration, RemoveByType) {
  auto manager = GestureManager::add(
      target, GestureVars().onTap(named(GestureType::TAP)).onSwipe(named(GestureType::SWIPE)));
  EXPECT_FALSE(manager->remove(GestureType::PINCH));
  EXPECT_TRUE(manager->remove(GestureType::SWIPE));
  EXPECT_EQ(manager->nodes().size(), 1u);
  // A result from nodeOf therefore does not mean that the gesture still takes part in recognition;
  // nodes() tells that.
  EXPECT_TRUE(manager->nodeOf(GestureType::SWIPE));  // the type lookup keeps its entry
  tapAndSwipe();
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
}

TEST_F(Arbitration, AddingToAManagerPutsTheNewGesturesInFront) {
  auto manager = GestureManager::add(target, GestureVars().onTap(named(GestureType::TAP)));
  // With replaceExist set and no swipe there to replace, the new gesture is not added at all.
  manager->add(GestureVars().onSwipe(named(GestureType::SWIPE)), true);  // replaceExist: nothing
  EXPECT_EQ(manager->nodes().size(), 1u);
  manager->add(GestureVars().onSwipe(named(GestureType::SWIPE)));
  ASSERT_EQ(manager->nodes().size(), 2u);
  EXPECT_EQ(manager->firstNode()->t->gestureType(), GestureType::SWIPE);
  tapAndSwipe();
  // Without simultaneous recognition only one gesture fires, and the swipe added last wins because
  // it stands in front.
  EXPECT_EQ(log, (std::vector<std::string>{"swipe"}));
}

TEST_F(Arbitration, StartPointIsThePressOfTheLatestTouch) {
  auto manager = GestureManager::add(target, GestureVars().onPan(pan()));
  down(150, 160);
  move(250, 260);
  // The move must leave the start point at the press; the current position is read from getTouch()
  // instead.
  EXPECT_DOUBLE_EQ(manager->startGlobalX, 150);
  EXPECT_DOUBLE_EQ(manager->startGlobalY, 160);
  ASSERT_TRUE(manager->getTouch());
  EXPECT_DOUBLE_EQ(manager->getTouch()->globalX(), 250);
  up(250, 260);
}

}  // namespace
