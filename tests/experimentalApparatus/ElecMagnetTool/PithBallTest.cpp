// Pith balls: hanging on a stand's hooks, swinging in the field, and what deleting a stand does.

#include <cmath>

#include "FieldKit.h"
#include "experimentalApparatus/ElecMagnetTool/Ball.h"
#include "experimentalApparatus/ElecMagnetTool/Stent.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;
using fieldkit::FieldFixture;
using fieldkit::Plate;

// Hangs charged balls on a stand's hooks and checks when they attach, how far they swing and what
// frees them. A ball is placed near a hook, time is advanced, and a touch on its bob is released;
// that release is what hangs it. A later electric pass turns the force on the bob into a rotation
// of the ball's picture, while the shell stays at the hook. Charges come from small plates set at
// known distances from the bob, and swings are checked through the same angle rule that is first
// tested alone.
struct SwingCase {
  double force;
  double degrees;
};

class SwingAngleTest : public ::testing::TestWithParam<SwingCase> {};

// The order of steps shows in 12.34: its size is floored to 12.3 and then scaled by 20 / 50,
// giving 4.92 degrees. 75 is held at 50 and gives the full 20, and 0.04 floors to nothing. The
// sign is put back afterwards, so opposite forces give mirrored angles.
TEST_P(SwingAngleTest, SizeHeldAtFiftyFlooredToATenthAndScaledToTwentyDegrees) {
  const SwingCase c = GetParam();
  EXPECT_NEAR(Ball::swingAngle(c.force), c.degrees, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, SwingAngleTest,
                         ::testing::Values(SwingCase{50, 20}, SwingCase{75, 20},
                                           SwingCase{-60, -20}, SwingCase{0.04, 0},
                                           SwingCase{12.34, 4.92}, SwingCase{4.5, 1.8},
                                           SwingCase{-4.5, -1.8}, SwingCase{0, 0}));

// Keeps the ball's geometry in one place: the thread's upper end is the ball's origin and the bob
// lies 247 units below it.
class PithBallFixture : public FieldFixture {
 protected:
  // Lets go of the ball as a finger would: its own handler makes it eligible for hooks.
  void release(const Ball& ball) {
    // The bob's place is worked out through the picture, so the touch still finds it when the ball
    // is rotated.
    const QPointF bob = ball.compnent->localToGlobal(QPointF(0, 247));
    stage->touchBegan(1, bob.x(), bob.y());
    stage->touchEnded(1, bob.x(), bob.y());
  }
  // A hook's own origin in stage coordinates; a hung ball rests 4 units to the right of it.
  static QPointF corner(const platform::display::DisplayObject& hook) {
    return hook.localToGlobal(QPointF(0, 0));
  }
  // Gives the shell's position within its parent. The tests compare it directly with stage points,
  // so they rely on the equipment layer and the stage sharing coordinates.
  static QPointF shellAt(const Ball& ball) {
    const auto shell = ball.realer.lock();
    return QPointF(shell->x(), shell->y());
  }
};

TEST_F(PithBallFixture, AReleasedBallHangsWithinFiftyUnitsOfAHook) {
  // The limit is a straight-line distance and includes 50 itself: (30, 40) is exactly 50 away and
  // hangs, while (30, 40.8) is about 50.6 away and does not, though each axis alone is below 50.
  for (const auto& [offset, hangs] : std::vector<std::pair<QPointF, bool>>{{{30, 40}, true},
                                                                           {{50, 0}, true},
                                                                           {{0, -50}, true},
                                                                           {{0, 50}, true},
                                                                           {{30, 40.8}, false},
                                                                           {{0, 51}, false}}) {
    const auto stand = place(std::make_shared<Stent>(), 300, 400);
    const QPointF hook = corner(*stand->ball2);
    const auto ball = place(std::make_shared<Ball>(), hook.x() + offset.x(), hook.y() + offset.y());
    // Bodies learn of one another in a pass that comes with time, so this has to precede the
    // release.
    advance(0.1);
    release(*ball);
    // hostFlag carries the number of the hook, here 2 for ball2, and 0 means the ball is free.
    EXPECT_EQ(ball->hostFlag, hangs ? 2 : 0) << offset.x() << "," << offset.y();
    EXPECT_EQ(ball->isHanging(), hangs);
    if (hangs) {
      EXPECT_EQ(shellAt(*ball), hook + QPointF(4, 0));
      // Hanging also moves the ball's shell to the end of the child list, which puts it in front
      // of the stand.
      EXPECT_EQ(bench->equipment->getChildAt(-1), ball->realer.lock());
      // The electric point is at the bob, not at the hook, so forces are measured 247 units lower.
      EXPECT_EQ(ball->elecPoint, hook + QPointF(4, 247));
    } else {
      EXPECT_EQ(shellAt(*ball), hook + offset);
    }
    // Each round puts a stand in the same place, so the old one has to go or its hooks would also
    // compete for the ball.
    bench->equipment->removeChildren();
  }
}

// With 5 on the ball and 10 at 100 units the swing is 1.8 degrees, the angle the rule gives for a
// force of 4.5; reversing the charge reverses the swing.
TEST_F(PithBallFixture, AChargedHangingBallSwingsAwayFromLikeChargeTowardsUnlike) {
  const auto stand = place(std::make_shared<Stent>(), 300, 400);
  const QPointF hook = corner(*stand->ball1) + QPointF(4, 0);
  const auto ball = place(std::make_shared<Ball>(), hook.x(), hook.y());
  advance(0.1);
  release(*ball);
  ASSERT_TRUE(ball->isHanging());
  ball->setElecNum(5);
  const QPointF rest = hook + QPointF(0, 247);
  for (const auto& [charge, degrees] :
       std::vector<std::pair<double, double>>{{10, 1.8}, {-10, -1.8}, {0, 0}}) {
    // A charge 100 units left of the rest point, far from touching.
    const auto source =
        place(std::make_shared<Plate>(charge, 20, 20), rest.x() - 110, rest.y() - 10);
    pass(ball);
    // Bob to the right: the thread turns counter-clockwise.
    EXPECT_NEAR(ball->compnent->rotation(), -degrees * M_PI / 180, 1e-9) << charge;
    // Removed before the next round so that the charges do not act together.
    drop(source);
  }
  // Beyond 240 units nothing moves it, and the vertical field never does.
  const auto far = place(std::make_shared<Plate>(50, 20, 20), rest.x() - 251, rest.y() - 10);
  // Its centre is 100 units straight below the bob, well within reach but with no sideways force.
  const auto below = place(std::make_shared<Plate>(50, 20, 20), rest.x() - 10, rest.y() + 90);
  pass(ball);
  EXPECT_DOUBLE_EQ(ball->compnent->rotation(), 0);
  (void)far;
  (void)below;
}

// Takes away one condition for swinging at a time: a hook, a charge, and freedom from the finger.
TEST_F(PithBallFixture, FreeHeldOrUnchargedBallsNeverSwing) {
  const auto stand = place(std::make_shared<Stent>(), 300, 400);
  const QPointF hook = corner(*stand->ball1) + QPointF(4, 0);
  const auto free = place(std::make_shared<Ball>(), 1200, 300);
  const auto hung = place(std::make_shared<Ball>(), hook.x(), hook.y());
  advance(0.1);
  release(*hung);
  free->setElecNum(5);
  release(*free);
  // Both plates have their centres 100 units left of a bob and level with it, so each ball is
  // exposed to a field that could swing it.
  const auto near = place(std::make_shared<Plate>(30, 20, 20), 1200 - 110, 300 + 237);
  const auto nearHung = place(std::make_shared<Plate>(30, 20, 20), hook.x() - 110, hook.y() + 237);
  pass(hung);
  EXPECT_DOUBLE_EQ(free->compnent->rotation(), 0);  // free
  EXPECT_DOUBLE_EQ(hung->compnent->rotation(), 0);  // uncharged
  hung->setElecNum(5);
  hung->canabso = false;  // held by a finger
  pass(hung);
  EXPECT_DOUBLE_EQ(hung->compnent->rotation(), 0);
  hung->canabso = true;
  pass(hung);
  // With the conditions restored the same ball does swing, which shows that the zeros above did
  // not come from a plate out of reach.
  EXPECT_LT(hung->compnent->rotation(), 0);
  (void)near;
  (void)nearHung;
}

// The ball is 10 units from a hook of the second stand and far from the first, whose own check
// must not undo the bond. It ends 4 units from the hook, so hanging has moved it.
TEST_F(PithBallFixture, WithTwoStandsTheFirstThatHangsABallKeepsIt) {
  const auto lower = place(std::make_shared<Stent>(), 300, 400);
  const auto upper = place(std::make_shared<Stent>(), 1000, 400);
  const QPointF hook = corner(*upper->ball3);
  const auto ball = place(std::make_shared<Ball>(), hook.x() + 10, hook.y());
  advance(0.1);
  release(*ball);
  EXPECT_EQ(ball->hostFlag, 3);
  EXPECT_EQ(ball->host.lock(), upper->ball3);
  EXPECT_EQ(shellAt(*ball), hook + QPointF(4, 0));
  (void)lower;
}

// The ball refers to its hook weakly and finds out about the loss only when it is next worked on.
TEST_F(PithBallFixture, ABallWhoseStandIsDeletedIsFreeAndHangsStraight) {
  auto stand = place(std::make_shared<Stent>(), 300, 400);
  const QPointF hook = corner(*stand->ball1) + QPointF(4, 0);
  const auto ball = place(std::make_shared<Ball>(), hook.x(), hook.y());
  advance(0.1);
  release(*ball);
  ball->setElecNum(8);
  const auto source = place(std::make_shared<Plate>(20, 20, 20), hook.x() - 110, hook.y() + 237);
  pass(ball);
  ASSERT_LT(ball->compnent->rotation(), 0);
  // Taking the stand off the bench is not enough, as the test's own pointer would keep the stand
  // and its hooks alive; hence the reset that follows.
  drop(stand);
  stand.reset();
  // No stand is left to run a rule pass; the next electric pass finds the hook gone.
  pass(ball);
  EXPECT_FALSE(ball->isHanging());
  EXPECT_EQ(ball->hostFlag, 0);
  // The source is still there, so the thread is straight because the hook is gone and not because
  // the force is.
  EXPECT_DOUBLE_EQ(ball->compnent->rotation(), 0);
  (void)source;
}

TEST_F(PithBallFixture, MovingAStandCarriesItsHangingBalls) {
  const auto stand = place(std::make_shared<Stent>(), 300, 400);
  std::shared_ptr<Ball> balls[2];
  // The outer hooks carry the balls, which leaves the middle one clear to be gripped.
  const std::shared_ptr<platform::display::Quad> hooks[2] = {stand->ball1, stand->ball3};
  for (int i = 0; i < 2; ++i) {
    const QPointF at = corner(*hooks[i]) + QPointF(4, 0);
    balls[i] = place(std::make_shared<Ball>(), at.x(), at.y());
  }
  advance(0.1);
  for (const auto& b : balls) release(*b);
  // A drag of the stand: each move runs its rule pass, then the bench moves it.
  const auto shell = stand->realer.lock();
  // Held by its middle hook, the one without a ball.
  const QPointF grip = corner(*stand->ball2) + QPointF(4, 4);
  // Adding the shell again brings it to the front, so the touch lands on the stand.
  bench->equipment->addChild(shell);
  stage->touchBegan(1, grip.x(), grip.y());
  for (int step = 1; step <= 5; ++step) {
    // The touch comes first and the shift after it, as in a real drag. A move's pass therefore
    // sees the stand where it was before that step, and positions are compared only after the
    // touch has ended.
    stage->touchMoved(1, grip.x() + 30 * step, grip.y() + 10 * step);
    shell->setPosition(shell->x() + 30, shell->y() + 10);
  }
  stage->touchEnded(1, grip.x() + 150, grip.y() + 50);
  for (int i = 0; i < 2; ++i) {
    // The hook's corner is read again here, so this is its place after the whole shift of (150,
    // 50).
    EXPECT_EQ(shellAt(*balls[i]), corner(*hooks[i]) + QPointF(4, 0)) << i;
    EXPECT_TRUE(balls[i]->isHanging());
  }
}

}  // namespace
