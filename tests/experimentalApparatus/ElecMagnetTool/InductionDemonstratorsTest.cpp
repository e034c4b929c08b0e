// The rod between two poles and the hand generator: their buttons, travel and end stops, the
// generator's EMF from the finger's travel and turning direction, and its reset, on a bench with
// a recording circuit engine.

#include <QtMath>
#include <cmath>

#include "MagKit.h"
#include "experimentalApparatus/ElecMagnetTool/HandGenerator.h"
#include "experimentalApparatus/ElecMagnetTool/TwoPoles.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "tixaGesture/GestureManager.h"

namespace {

using experimentalApparatus::ElecMagnetTool::HandGenerator;
using experimentalApparatus::ElecMagnetTool::TwoPoles;
using magkit::MagFixture;

// Frame counts below rest on one rod step per advanced frame, whatever the clock: 36 frames at 3
// units each put the rod at x 108.
constexpr double kFrame = 1.0 / 60.0;

// Works on a rod placed at (500, 300) after its arrival passes have run, so solve counts are read
// as differences and not from zero. Buttons are pressed through real stage touches, and the rod
// moves when frames() runs the stage forward.
class TwoPolesTest : public MagFixture {
 protected:
  void SetUp() override {
    MagFixture::SetUp();
    rod = place(std::make_shared<TwoPoles>(), 500, 300);
  }
  // Presses and lifts at one point with no frame in between, so what a test reads right after it
  // was set by the button itself and not by the frame step.
  void press(const std::shared_ptr<platform::display::DisplayObject>& button) {
    const QPointF at = button->localToGlobal({2, 2});
    stage->touchBegan(1, at.x(), at.y());
    stage->touchEnded(1, at.x(), at.y());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) stage->advanceFrame(kFrame);
  }
  // Read in the coordinates of the parent of bangSP, so the travel starts at (0, 0) wherever the
  // body stands on the bench.
  QPointF rodAt() const { return {rod->bangSP->x(), rod->bangSP->y()}; }
  std::shared_ptr<TwoPoles> rod;
};

// Checks the state before a single frame has run. One press must add exactly one partial solve,
// including for the two buttons whose EMF is 0.
TEST_F(TwoPolesTest, EachButtonSetsTheStepAndTheEmfAtOnceAndStartsTheFrameStep) {
  struct Case {
    const char* button;
    double dx, dy, emf;
  } cases[] = {{"button_shang", -3, 0, -0.1},
               {"button_xia", 3, 0, 0.1},
               {"button_zuo", 0, 3, 0},
               {"button_you", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto fresh = place(std::make_shared<TwoPoles>(), 900, 300);
    fresh->Power = 7;  // so that an EMF of 0 shows too
    // Taken after placing the body, since arrival may have asked for solves of its own.
    const int partials = engine->count("update_power", fresh.get());
    press(fresh->member(c.button));
    EXPECT_EQ(fresh->dx, c.dx);
    EXPECT_EQ(fresh->dy, c.dy);
    EXPECT_DOUBLE_EQ(fresh->Power, c.emf);
    EXPECT_EQ(engine->count("update_power", fresh.get()), partials + 1);
    EXPECT_TRUE(fresh->frameStepRunning());
    // Buttons keep a quick tap from opening the panel, and leave bench dragging alone.
    EXPECT_TRUE(fresh->member(c.button)->name().contains("button"));
    EXPECT_FALSE(fresh->cannotSystemDrag());
    // The next round places its body at the same point, so this one leaves first.
    drop(fresh);
  }
}

// Travel is cut off at x 110 on one side and -90 on the other, neither a multiple of the 3-unit
// step away from the start. Reaching an end must clear the EMF, the step dx and the frame step
// together.
TEST_F(TwoPolesTest, ASidewaysSweepRunsToTheEndAtTheEmfAndStopsAtZero) {
  press(rod->button_xia);
  frames(36);
  EXPECT_EQ(rodAt(), QPointF(108, 0));
  EXPECT_DOUBLE_EQ(rod->Power, 0.1);
  // Frame 37 would reach 111, so the rod is held at 110, and the EMF falls to 0 in that same
  // frame.
  frames(1);
  EXPECT_EQ(rodAt(), QPointF(110, 0));
  EXPECT_DOUBLE_EQ(rod->Power, 0.0);
  EXPECT_FALSE(rod->frameStepRunning());
  EXPECT_EQ(rod->dx, 0);

  // At the end already: one frame at +0.1 V, then 0 V where it stands.
  press(rod->button_xia);
  EXPECT_DOUBLE_EQ(rod->Power, 0.1);
  frames(1);
  EXPECT_EQ(rodAt(), QPointF(110, 0));
  EXPECT_DOUBLE_EQ(rod->Power, 0.0);

  // The whole way back: 67 frames at -0.1 V.
  press(rod->button_shang);
  // From 110, 66 frames of -3 cover 198 units and give -88. The next step would give -91 and is
  // held at -90.
  frames(66);
  EXPECT_DOUBLE_EQ(rod->Power, -0.1);
  EXPECT_EQ(rodAt(), QPointF(-88, 0));
  frames(1);
  EXPECT_EQ(rodAt(), QPointF(-90, 0));
  EXPECT_DOUBLE_EQ(rod->Power, 0.0);
}

// The up and down movement gives no EMF and leaves x alone. Unlike a sweep, it turns round at its
// ends, and it goes on until another button changes the step.
TEST_F(TwoPolesTest, TheBounceStaysWithinItsEndsAtZeroUntilStoppedOrSweptAway) {
  press(rod->button_xia);
  frames(10);  // x 30
  press(rod->button_zuo);
  EXPECT_DOUBLE_EQ(rod->Power, 0.0);
  double lowest = 0, highest = 0;
  // Both extremes are collected over 80 frames, long enough for the rod to meet MIN_Y and MAX_Y.
  // ASSERT stops at the first frame that shifts x or gives an EMF.
  for (int i = 0; i < 80; ++i) {
    frames(1);
    lowest = std::min(lowest, rod->bangSP->y());
    highest = std::max(highest, rod->bangSP->y());
    ASSERT_EQ(rod->bangSP->x(), 30);
    ASSERT_DOUBLE_EQ(rod->Power, 0.0);
  }
  EXPECT_EQ(lowest, TwoPoles::MIN_Y);
  EXPECT_EQ(highest, TwoPoles::MAX_Y);

  press(rod->button_you);
  const QPointF stopped = rodAt();
  frames(5);
  EXPECT_EQ(rodAt(), stopped);
  // The step stays registered while at rest.
  EXPECT_TRUE(rod->frameStepRunning());

  press(rod->button_zuo);
  frames(4);
  const double y = rod->bangSP->y();
  press(rod->button_shang);
  frames(2);
  // Two frames at -3 take x from 30 to 24, while y stays where the bounce was broken off: a sweep
  // replaces both parts of the step.
  EXPECT_EQ(rodAt(), QPointF(24, y));
  EXPECT_DOUBLE_EQ(rod->Power, -0.1);
}

// The fixture still holds the rod after its shell has left the stage, so its state can be read and
// further frames can show that it no longer moves.
TEST_F(TwoPolesTest, LeavingTheBenchEndsTheFrameStep) {
  press(rod->button_xia);
  ASSERT_TRUE(rod->frameStepRunning());
  drop(rod);
  EXPECT_FALSE(rod->frameStepRunning());
  const QPointF at = rodAt();
  frames(3);
  EXPECT_EQ(rodAt(), at);
}

// Turns the generator with stage touches placed on a circle about the wheel's centre. Screen
// density is fixed at 100 dpi, so 5 units of finger travel make one volt: 20 * 5 / 100 = 1.
class HandGeneratorTest : public MagFixture {
 protected:
  void SetUp() override {
    MagFixture::SetUp();
    platform::device::DeviceInfo::setScreenDpiOverride(100);
    gen = place(std::make_shared<HandGenerator>(), 500, 300);
  }
  void TearDown() override {
    // The override is set through a static call and does not end with the fixture, so it is put
    // back to 0 here.
    platform::device::DeviceInfo::setScreenDpiOverride(0);
    MagFixture::TearDown();
  }
  QPointF centre() const { return gen->localToGlobal({150, 130}); }
  // The stage point at `angle` about the wheel's centre, `radius` away.
  QPointF around(double angle, double radius) const {
    const QPointF c = centre();
    return {c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle)};
  }
  // Measured from where the grip stands now, so a touch built from it meets the grip even after a
  // test has turned the wheel.
  double gripAngle() const {
    const QPointF g = gen->grip->localToGlobal({25, 25});
    return std::atan2(g.y() - centre().y(), g.x() - centre().x());
  }
  double gripRadius() const {
    const QPointF g = gen->grip->localToGlobal({25, 25});
    return std::hypot(g.x() - centre().x(), g.y() - centre().y());
  }
  std::shared_ptr<HandGenerator> gen;
};

// The cases sit on both sides of a whole volt: 9.99 units at 100 dpi give 1.998 and are cut to 1,
// while 24 units at 480 dpi give exactly 1 and 23.9 give 0.
TEST_F(HandGeneratorTest, TheEmfIsTwentyTimesTheTravelInInchesCutTowardsZero) {
  struct Case {
    double travel, dpi, emf;
  } cases[] = {{0, 100, 0},  {4.99, 100, 0}, {5, 100, 1},    {9.99, 100, 1},
               {10, 100, 2}, {37, 100, 7},   {24, 480, 1},   {23.9, 480, 0},
               {160, 160, 20}};
  for (const Case& c : cases) {
    EXPECT_EQ(gen->emfFor(c.travel, c.dpi), c.emf) << c.travel << " at " << c.dpi;
  }
  EXPECT_NEAR(gen->offR, std::atan2(155.0, -25.0), 1e-12);
}

// A growing angle gives plus, and so does an unchanged one. From 2 pi - 0.05 to 0.05 the number
// shrinks although the wheel went 0.1 rad forward, so the sign must be plus. From 2 pi - 0.2 to
// 0.05 is about 14 degrees, so the plain comparison holds and gives minus.
TEST_F(HandGeneratorTest, TheSignFollowsTheTurningAcrossTheWrap) {
  const double full = 2 * M_PI;
  struct Case {
    double oldRota, theta, sign;
  } cases[] = {
      {1.0, 1.2, 1},  {1.2, 1.0, -1},                  {2.0, 2.0, 1},
      {full - 0.05, 0.05, 1},                          {0.05, full - 0.05, -1},
      {full - 0.2, 0.05, -1} /* more than 10 degrees: not a wrap */,
      {0.0, full - 0.1, -1},  {full - 0.1, 0.0, 1},   {3.0, 3.1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(HandGenerator::signedEmf(3, c.oldRota, c.theta), 3 * c.sign)
        << c.oldRota << " -> " << c.theta;
  }
}

TEST_F(HandGeneratorTest, TheWheelFollowsTheFingerFromTheFirstMoveAndTheSignFollowsItsTurning) {
  const double a0 = gripAngle();
  const double r = gripRadius();
  stage->touchBegan(1, around(a0, r).x(), around(a0, r).y());
  EXPECT_TRUE(gen->cannotSystemDrag());
  // Clockwise on the screen, 0.2 rad a move: about 26 units at r 130, 5 V at 100 dpi.
  double a = a0;
  for (int i = 1; i <= 5; ++i) {
    a += 0.2;
    const QPointF p = around(a, r);
    stage->touchMoved(1, p.x(), p.y());
    SCOPED_TRACE(i);
    // Angles are compared modulo a full turn, so it does not matter whether a rotation is stored
    // wrapped. The core turns six times as far as the wheel.
    EXPECT_NEAR(std::remainder(gen->runner->rotation() - 0.2 * i, 2 * M_PI), 0.0, 1e-9);
    EXPECT_NEAR(std::remainder(gen->core->rotation() - 6 * 0.2 * i, 2 * M_PI), 0.0, 1e-9);
    // Travel is the straight line between two finger points, not the arc: a 0.2 rad move at radius
    // r has the chord 2 r sin(0.1).
    EXPECT_EQ(gen->Power, std::trunc(20 * 2 * r * std::sin(0.1) / 100));
    EXPECT_GT(gen->Power, 0);
  }
  // Back the other way: negative at the very next move.
  a -= 0.2;
  stage->touchMoved(1, around(a, r).x(), around(a, r).y());
  EXPECT_LT(gen->Power, 0);
  EXPECT_NEAR(std::remainder(gen->runner->rotation() - 0.8, 2 * M_PI), 0.0, 1e-9);
  // A creep under a twentieth of an inch: 0 V.
  a -= 0.02;
  // At r 130 this is about 2.6 units, or 0.52 V before the cut to 0.
  stage->touchMoved(1, around(a, r).x(), around(a, r).y());
  EXPECT_EQ(gen->Power, 0.0);
  // Lifting the finger: 0 V at once, the bench may drag again.
  a -= 0.3;
  // Brings the EMF away from 0 again, so that the drop on lifting the finger can be seen.
  stage->touchMoved(1, around(a, r).x(), around(a, r).y());
  ASSERT_NE(gen->Power, 0.0);
  const int full = engine->count("checkAllChanged", gen.get());
  stage->touchEnded(1, around(a, r).x(), around(a, r).y());
  EXPECT_EQ(gen->Power, 0.0);
  EXPECT_FALSE(gen->cannotSystemDrag());
  EXPECT_FALSE(gen->resetPending());
  // Every EMF is a full solve.
  EXPECT_EQ(engine->count("checkAllChanged", gen.get()), full + 1);
  EXPECT_EQ(engine->count("update_power", gen.get()), 0);
}

TEST_F(HandGeneratorTest, TurningAcrossTheWrapKeepsTheSignOfTheTurning) {
  // Start with the wheel just short of the wrap (rotation near pi), then keep turning clockwise.
  gen->runner->setRotation(M_PI - 0.1);
  const double r = gripRadius();
  double a = gripAngle();
  stage->touchBegan(1, around(a, r).x(), around(a, r).y());
  for (int i = 0; i < 3; ++i) {
    a += 0.08;
    stage->touchMoved(1, around(a, r).x(), around(a, r).y());
    EXPECT_GT(gen->Power, 0) << i;
  }
  for (int i = 0; i < 3; ++i) {
    a -= 0.08;
    stage->touchMoved(1, around(a, r).x(), around(a, r).y());
    EXPECT_LT(gen->Power, 0) << i;
  }
  stage->touchEnded(1, around(a, r).x(), around(a, r).y());
}

TEST_F(HandGeneratorTest, HoldingStillFallsToZeroFiftyMillisecondsAfterTheLastMove) {
  const double r = gripRadius();
  const double a = gripAngle();
  stage->touchBegan(1, around(a, r).x(), around(a, r).y());
  stage->touchMoved(1, around(a + 0.3, r).x(), around(a + 0.3, r).y());
  ASSERT_GT(gen->Power, 0);
  EXPECT_TRUE(gen->resetPending());
  advance(0.03);
  EXPECT_GT(gen->Power, 0);
  // A move restarts the wait.
  stage->touchMoved(1, around(a + 0.6, r).x(), around(a + 0.6, r).y());
  // By now 60 ms have passed since the first move but 30 ms since the second. An EMF still above 0
  // shows that the first wait was replaced.
  advance(0.03);
  EXPECT_GT(gen->Power, 0);
  advance(0.03);
  EXPECT_EQ(gen->Power, 0.0);
  EXPECT_FALSE(gen->resetPending());
  stage->touchEnded(1, around(a + 0.6, r).x(), around(a + 0.6, r).y());
}

// The finger is still down and the reset still waiting when the shell leaves the stage. Removal
// has to cancel both the wait and the gesture.
TEST_F(HandGeneratorTest, DeletingItWhileTheResetIsPendingChangesNothingOnTheBench) {
  const double r = gripRadius();
  const double a = gripAngle();
  stage->touchBegan(1, around(a, r).x(), around(a, r).y());
  stage->touchMoved(1, around(a + 0.3, r).x(), around(a + 0.3, r).y());
  ASSERT_TRUE(gen->resetPending());
  drop(gen);
  EXPECT_FALSE(gen->resetPending());
  // Counted after the removal, so solves caused by the removal itself do not matter. The 0.2 s
  // that follow are well past the 50 ms wait.
  const auto calls = engine->calls.size();
  advance(0.2);
  EXPECT_EQ(engine->calls.size(), calls);
  // The grip's gesture went with it.
  EXPECT_TRUE(tixaGesture::GestureManager::managersOf(gen->grip.get()).empty());
}

}  // namespace
