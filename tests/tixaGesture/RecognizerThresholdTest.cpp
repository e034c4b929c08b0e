// Each recogniser at and just past its limits, driven by scripted single-finger touches.
#include <QVariantMap>
#include <vector>

#include "GestureTestSupport.h"
#include "tixaGesture/utils/GestureConfigKey.h"
#include "tixaGesture/utils/GestureType.h"

namespace {

using namespace gesturetest;
using tixaGesture::utils::GestureConfigKey;
using tixaGesture::utils::GestureType;

// One scripted input. For Down, Move and Up, a and b are the finger's x and y; for Wait, a is a
// time in milliseconds and b stays 0. A delay between touches has to be written as a Wait of its
// own.
struct Step {
  enum Kind { Down, Move, Up, Wait } kind;
  double a = 0.0;
  double b = 0.0;
};
Step D(double x, double y) {
  return {Step::Down, x, y};
}
// The chosen point probes the limit. hold_moved_10 goes to (206, 208), offsets 6 and 8 and so a
// distance of exactly 10, which still counts. With the default point distance, offsets of 7 and 7
// (about 9.9) pass and 8 and 8 (about 11.3) fail.
Step M(double x, double y) {
  return {Step::Move, x, y};
}
// In the table a release repeats the finger's last point, so it adds no displacement and the Move
// before it remains the last step.
Step U(double x, double y) {
  return {Step::Up, x, y};
}
// Waits add up across touches. double_second_press_too_long waits 100 ms before the second press
// and 250 ms during it, which puts the releases 350 ms apart and past the 300 ms limit, though
// neither wait exceeds it alone.
Step W(double ms) {
  return {Step::Wait, ms, 0.0};
}
// Press and release at one point.
std::vector<Step> T(double x, double y) {
  return {D(x, y), U(x, y)};
}

// Flattens the parts in the order given, so a script can mix whole taps from T with single steps
// in braces, as in {W(299)}. No wait is put between parts.
std::vector<Step> join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The table fills this by position, so the order of the fields matters to every row. An empty
// config leaves the recogniser on its default limits.
struct Case {
  // Also ends the generated test's name, so it has to be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  QString type;
  QVariantMap config;
  std::vector<Step> steps;
  // Recognised callbacks (began callbacks for the pan).
  int expected;
};

// GoogleTest finds this overload through the argument's namespace. Without it a failing case would
// be printed as a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// The target covers (100, 100) to (300, 300).
const std::vector<Case> kCases = {
    // Tap, bounds mode: 80 units of margin around the stage bounds, edges inside.
    {"tap_inside", GestureType::TAP, {}, T(200, 200), 1},
    {"tap_80_outside", GestureType::TAP, {}, {D(200, 200), M(380, 200), U(380, 200)}, 1},
    {"tap_81_outside", GestureType::TAP, {}, {D(200, 200), M(381, 200), U(381, 200)}, 0},
    {"tap_81_below", GestureType::TAP, {}, {D(200, 200), M(200, 381), U(200, 381)}, 0},
    {"tap_corner_on_margin", GestureType::TAP, {}, {D(200, 200), M(20, 20), U(20, 20)}, 1},
    {"tap_out_and_back",
     GestureType::TAP,
     {},
     {D(200, 200), M(500, 200), M(290, 200), U(290, 200)},
     1},
    {"tap_max_dist_0_edge",
     GestureType::TAP,
     {{GestureConfigKey::MAX_DIST, 0}},
     {D(200, 200), M(300, 200), U(300, 200)},
     1},
    {"tap_max_dist_0_past",
     GestureType::TAP,
     {{GestureConfigKey::MAX_DIST, 0}},
     {D(200, 200), M(301, 200), U(301, 200)},
     0},
    // Tap, point mode.
    {"tap_point_10",
     GestureType::TAP,
     {{GestureConfigKey::POINT_DISTANCE, 10}},
     {D(200, 200), M(210, 200), U(210, 200)},
     1},
    {"tap_point_11",
     GestureType::TAP,
     {{GestureConfigKey::POINT_DISTANCE, 10}},
     {D(200, 200), M(211, 200), U(211, 200)},
     0},
    {"tap_point_11_and_back",
     GestureType::TAP,
     {{GestureConfigKey::POINT_DISTANCE, 10}},
     {D(200, 200), M(211, 200), M(200, 200), U(200, 200)},
     0},
    {"tap_point_mode_default_distance",
     GestureType::TAP,
     {{GestureConfigKey::POINT_MODE, true}},
     {D(200, 200), M(208, 208), U(208, 208)},
     0},
    {"tap_point_mode_within_default",
     GestureType::TAP,
     {{GestureConfigKey::POINT_MODE, true}},
     {D(200, 200), M(207, 207), U(207, 207)},
     1},
    // Tap, long press.
    {"tap_long_499",
     GestureType::TAP,
     {{GestureConfigKey::LONG_FAILED, 500}},
     {D(200, 200), W(499), U(200, 200)},
     1},
    {"tap_long_500",
     GestureType::TAP,
     {{GestureConfigKey::LONG_FAILED, 500}},
     {D(200, 200), W(500), U(200, 200)},
     0},
    {"tap_long_600",
     GestureType::TAP,
     {{GestureConfigKey::LONG_FAILED, 500}},
     {D(200, 200), W(600), U(200, 200)},
     0},
    {"tap_long_off", GestureType::TAP, {}, {D(200, 200), W(60000), U(200, 200)}, 1},

    // Double tap: under 300 ms between releases and under 80 units per axis.
    {"double_299ms_79_79",
     GestureType::DOUBLE_TAP,
     {},
     join({T(200, 200), {W(299)}, T(279, 279)}),
     1},
    {"double_301ms", GestureType::DOUBLE_TAP, {}, join({T(200, 200), {W(301)}, T(200, 200)}), 0},
    {"double_301ms_then_new_pair",
     GestureType::DOUBLE_TAP,
     {},
     join({T(200, 200), {W(301)}, T(200, 200), {W(100)}, T(200, 200)}),
     1},
    {"double_80_apart", GestureType::DOUBLE_TAP, {}, join({T(200, 200), {W(100)}, T(280, 200)}), 0},
    {"double_80_apart_third_starts_pair",
     GestureType::DOUBLE_TAP,
     {},
     join({T(200, 200), {W(100)}, T(280, 200), {W(100)}, T(280, 200)}),
     0},
    {"double_80_apart_fourth_completes",
     GestureType::DOUBLE_TAP,
     {},
     join({T(200, 200), {W(100)}, T(280, 200), {W(100)}, T(280, 200), {W(100)}, T(280, 200)}),
     1},
    {"double_presses_not_timed",
     GestureType::DOUBLE_TAP,
     {},
     {D(200, 200), W(5000), U(200, 200), W(250), D(200, 200), W(40), U(200, 200)},
     1},
    {"double_second_press_too_long",
     GestureType::DOUBLE_TAP,
     {},
     {D(200, 200), U(200, 200), W(100), D(200, 200), W(250), U(200, 200)},
     0},

    // Hold: 1000 ms (or timeThreshold) within 10 units.
    {"hold_1000", GestureType::HOLD, {}, {D(200, 200), W(1000)}, 1},
    {"hold_999", GestureType::HOLD, {}, {D(200, 200), W(999)}, 0},
    {"hold_moved_10", GestureType::HOLD, {}, {D(200, 200), M(206, 208), W(1000)}, 1},
    {"hold_moved_11", GestureType::HOLD, {}, {D(200, 200), M(211, 200), W(1000)}, 0},
    {"hold_moved_11_and_back",
     GestureType::HOLD,
     {},
     {D(200, 200), M(211, 200), M(200, 200), W(1000)},
     0},
    {"hold_released_early", GestureType::HOLD, {}, {D(200, 200), W(999), U(200, 200), W(1000)}, 0},
    {"hold_threshold_300",
     GestureType::HOLD,
     {{GestureConfigKey::TIME_THRESHOLD, 300}},
     {D(200, 200), W(300)},
     1},
    {"hold_threshold_300_early",
     GestureType::HOLD,
     {{GestureConfigKey::TIME_THRESHOLD, 300}},
     {D(200, 200), W(299), U(200, 200)},
     0},
    {"hold_rearmed_by_next_press",
     GestureType::HOLD,
     {},
     {D(200, 200), W(600), U(200, 200), D(200, 200), W(600)},
     0},

    // Swipe: the last movement step decides.
    {"swipe_h6_slow",
     GestureType::SWIPE,
     {},
     {D(200, 200), W(1000), M(206, 200), W(1000), U(206, 200)},
     1},
    {"swipe_h5", GestureType::SWIPE, {}, {D(200, 200), M(205, 200), U(205, 200)}, 0},
    {"swipe_h_minus6", GestureType::SWIPE, {}, {D(200, 200), M(194, 200), U(194, 200)}, 1},
    {"swipe_v6_quick",
     GestureType::SWIPE,
     {},
     {D(200, 200), M(200, 202), W(99), M(200, 208), U(200, 208)},
     1},
    {"swipe_v6_100ms",
     GestureType::SWIPE,
     {},
     {D(200, 200), M(200, 202), W(100), M(200, 208), U(200, 208)},
     0},
    {"swipe_v6_slow",
     GestureType::SWIPE,
     {},
     {D(200, 200), M(200, 202), W(150), M(200, 208), U(200, 208)},
     0},
    {"swipe_v5_quick",
     GestureType::SWIPE,
     {},
     {D(200, 200), M(200, 202), W(10), M(200, 207), U(200, 207)},
     0},
    // The first step's interval counts from the time stamps' zero, long ago here.
    {"swipe_v6_single_step", GestureType::SWIPE, {}, {D(200, 200), M(200, 206), U(200, 206)}, 0},
    {"swipe_big_then_small",
     GestureType::SWIPE,
     {},
     {D(200, 200), M(260, 200), M(262, 200), U(262, 200)},
     0},

    // Pan: begins at the first movement event, however small.
    {"pan_one_unit", GestureType::PAN, {}, {D(200, 200), M(201, 200), U(201, 200)}, 1},
    {"pan_no_movement", GestureType::PAN, {}, T(200, 200), 0},
};

class RecognizerThreshold : public GestureFixture, public ::testing::WithParamInterface<Case> {};

// Registers one gesture of the row's type on the target, plays the script and compares the number
// of hits. With a long press limit of 500, tap_long_499 gives one hit, while tap_long_500 holds 1
// ms longer and gives none: the limit itself is already too long.
TEST_P(RecognizerThreshold, RecognisesOnlyWithinItsLimits) {
  const Case& c = GetParam();
  auto gesture = std::make_shared<Gesture>(c.type);
  gesture->config = c.config;
  // A pan spans many events, so it is counted by its beginning, which comes once per drag. Both
  // branches log the same word, which keeps the final count independent of the type.
  if (c.type == GestureType::PAN) {
    gesture->onBegan(logAs("hit"));
  } else {
    gesture->onRecognized(logAs("hit"));
  }
  // prop takes the type as a value, so one test body can register whichever recogniser the row
  // names.
  GestureManager::add(target, GestureVars().prop(c.type, gesture));
  for (const Step& s : c.steps) {
    switch (s.kind) {
      case Step::Down:
        down(s.a, s.b);
        break;
      case Step::Move:
        move(s.a, s.b);
        break;
      case Step::Up:
        up(s.a, s.b);
        break;
      case Step::Wait:
        // No release is implied at the end of a script: hold_1000 stops after its wait with the
        // finger still down, so its hit cannot depend on a release.
        wait(s.a);
        break;
    }
  }
  // An exact count also catches a gesture that fires twice for one script.
  EXPECT_EQ(count("hit"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RecognizerThreshold, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The possible callback follows the finger in and out of the grown bounds.
TEST_F(GestureFixture, TapPossibleFollowsTheGrownBounds) {
  // The target's right edge at 300 plus the margin of 80 gives 380. The press is inside (true),
  // 390 is outside (false) and 370 is inside again (true); the release at 370 adds no further
  // entry.
  std::vector<bool> seen;
  auto tap = std::make_shared<Gesture>(GestureType::TAP);
  tap->onPossible([&](TixaGestureEvent& e) {
    EXPECT_EQ(e.state, "possible");
    seen.push_back(e.possible);
  });
  GestureManager::add(target, GestureVars().onTap(tap));
  down(200, 200);
  move(390, 200);
  move(370, 200);
  up(370, 200);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(GestureFixture, SwipeGetsAFreshEventWithTheLastStep) {
  double dx = 0, dy = 0, interval = 0;
  const TixaGestureEvent* first = nullptr;
  bool fresh = false;
  auto swipe = std::make_shared<Gesture>(GestureType::SWIPE);
  swipe->onRecognized([&](TixaGestureEvent& e) {
    EXPECT_EQ(e.state, "recognized");
    fresh = first != &e;
    first = &e;
    dx = e.dx;
    dy = e.dy;
    interval = e.interval;
  });
  GestureManager::add(target, GestureVars().onSwipe(swipe));
  down(200, 200);
  move(210, 200);
  wait(40);
  // This step runs from (210, 200) to (230, 195), hence dx 20 and dy -5; the earlier step of 10
  // units does not count towards them. The 40 ms wait lies between the two moves and is reported
  // in seconds, as 0.04.
  move(230, 195);
  up(230, 195);
  EXPECT_TRUE(fresh);
  EXPECT_DOUBLE_EQ(dx, 20);
  EXPECT_DOUBLE_EQ(dy, -5);
  EXPECT_NEAR(interval, 0.04, 1e-9);
}

TEST_F(GestureFixture, PanMovementsAddUpToTheWholeDrag) {
  double sumX = 0, sumY = 0;
  std::vector<std::string> states;
  // Serves all three pan callbacks, so the event's state tells them apart. Only changed events are
  // summed; the others are kept for their order.
  auto record = [&](TixaGestureEvent& e) {
    states.push_back(e.state.toStdString());
    if (e.state == "changed") {
      sumX += e.dx;
      sumY += e.dy;
    }
  };
  GestureManager::add(target, GestureVars().onPan(std::make_shared<tixaGesture::data::PanGesture>(
                                  record, record, record)));
  down(150, 150);
  move(160, 155);
  move(190, 140);
  move(400, 420);  // far outside the target: the touch stays with it
  // The release is at a new point and contributes a step of its own, 5 and 1. The x steps 10, 30,
  // 210 and 5 make 255, the y steps 5, -15, 280 and 1 make 271, and the four steps match the four
  // changed events.
  up(405, 421);
  EXPECT_DOUBLE_EQ(sumX, 405 - 150);
  EXPECT_DOUBLE_EQ(sumY, 421 - 150);
  EXPECT_EQ(states, (std::vector<std::string>{"began", "changed", "changed", "changed", "changed",
                                              "ended"}));
}

}  // namespace
