// Rubbing a rod with its cloth, the rods' setter and the rod in the electric pass.

#include "FieldKit.h"
#include "experimentalApparatus/ElecMagnetTool/Ball.h"
#include "experimentalApparatus/ElecMagnetTool/Fur.h"
#include "experimentalApparatus/ElecMagnetTool/GlassRob.h"
#include "experimentalApparatus/ElecMagnetTool/RubberRod.h"
#include "experimentalApparatus/ElecMagnetTool/SilkHandKerchief.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;
using fieldkit::FieldFixture;

// Rubs rods with cloths and checks the charge that results, then checks the rods' own charge rules
// and their contact with a ball. A rub is a touch on the cloth, and each move of that touch
// charges the matching rods inside a window around the cloth. The bodies must first have learned
// of one another, so settle() comes before a rub. A rod keeps its charge in two equal halves:
// elecNum() is their sum, while the label shows one half.
class RubbingFixture : public FieldFixture {
 protected:
  // Lets every body on the bench learn the others (the lists come with a pass).
  void settle() { advance(0.1); }
  // A touch on the cloth's picture: began, `moves` moves, ended.
  void rub(const RubbingCloth& cloth, int moves) {
    // On top of the bench, so the finger lands on the cloth.
    const auto shell = cloth.realer.lock();
    // Adding the shell again moves it to the end of the child list, in front of a rod that may lie
    // over the cloth.
    bench->equipment->addChild(shell);
    const QPointF at = cloth.picture->localToGlobal(QPointF(2, 2));
    stage->touchBegan(1, at.x(), at.y());
    // The finger goes one unit right and left in turn, so each move changes its position while it
    // stays close to where it began.
    for (int i = 0; i < moves; ++i) stage->touchMoved(1, at.x() + (i % 2 ? -1 : 1), at.y());
    stage->touchEnded(1, at.x(), at.y());
  }
};

struct WindowCase {
  bool fur;  // fur and rubber rod, else silk and glass rod
  QPointF rod;
  bool charged;
};

// Runs one pair of cloth and rod per row, with the cloth fixed at (100, 100) so that the rod's
// position alone decides.
class RubWindowTest : public RubbingFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(RubWindowTest, OnlyARodInsideTheClothsWindowIsCharged) {
  const WindowCase c = GetParam();
  std::shared_ptr<RubbingCloth> cloth;
  std::shared_ptr<ChargedRod> rod;
  if (c.fur) {
    cloth = place(std::make_shared<Fur>(), 100, 100);
    rod = place(std::make_shared<RubberRod>(), c.rod.x(), c.rod.y());
  } else {
    cloth = place(std::make_shared<SilkHandKerchief>(), 100, 100);
    rod = place(std::make_shared<GlassRob>(), c.rod.x(), c.rod.y());
  }
  settle();
  // A single move is enough, as one step of charge already makes the rod's value differ from zero.
  rub(*cloth, 1);
  EXPECT_EQ(rod->elecNum() != 0, c.charged) << rod->elecNum();
}

// The rows probe both sides of each edge. Relative to the cloth, fur reaches from -279 to 240 in x
// and from -10 to 180 in y; silk has the same right edge but reaches from -20 to 190 in y.
INSTANTIATE_TEST_SUITE_P(
    Table, RubWindowTest,
    ::testing::Values(WindowCase{true, {340, 280}, true}, WindowCase{true, {341, 280}, false},
                      WindowCase{true, {100, 89}, false}, WindowCase{true, {100, 90}, true},
                      WindowCase{true, {-179, 200}, true}, WindowCase{true, {-180, 200}, false},
                      WindowCase{true, {200, 281}, false}, WindowCase{false, {340, 290}, true},
                      WindowCase{false, {200, 80}, true}, WindowCase{false, {200, 79}, false},
                      WindowCase{false, {200, 291}, false}, WindowCase{false, {341, 200}, false}));

// A move adds -0.3 to each half of a rubber rod and 0.2 to each half of a glass rod, so three
// moves give -0.9 and 0.6 per half.
TEST_F(RubbingFixture, EachMoveOfTheHeldClothChargesOnceAndAsksForNoPass) {
  const auto fur = place(std::make_shared<Fur>(), 100, 100);
  const auto rubber = place(std::make_shared<RubberRod>(), 300, 200);
  const auto silk = place(std::make_shared<SilkHandKerchief>(), 1000, 100);
  const auto glass = place(std::make_shared<GlassRob>(), 1200, 200);
  settle();
  // Counted after settling, so a pass caused by the rubbing itself would show up as a difference.
  const int passes = field().passCount();
  // Held without moving: nothing.
  rub(*fur, 0);
  EXPECT_DOUBLE_EQ(rubber->elecNum(), 0);
  rub(*fur, 3);
  EXPECT_DOUBLE_EQ(rubber->left()->elecNum(), -0.9);
  EXPECT_DOUBLE_EQ(rubber->right()->elecNum(), -0.9);
  EXPECT_DOUBLE_EQ(rubber->elecNum(), -1.8);
  EXPECT_EQ(rubber->labelText(), "-0.9");
  rub(*silk, 3);
  EXPECT_DOUBLE_EQ(glass->left()->elecNum(), 0.6);
  EXPECT_DOUBLE_EQ(glass->elecNum(), 1.2);
  EXPECT_EQ(field().passCount(), passes);
  // Rubbing stops at the rod's limit.
  rub(*fur, 400);
  rub(*silk, 400);
  EXPECT_DOUBLE_EQ(rubber->elecNum(), -100);
  EXPECT_DOUBLE_EQ(glass->elecNum(), 100);
}

// Each rod lies (200, 100) from the wrong cloth, a place inside that cloth's window, so only the
// difference in kind keeps it uncharged.
TEST_F(RubbingFixture, AClothRubsOnlyRodsOfItsOwnKind) {
  const auto fur = place(std::make_shared<Fur>(), 100, 100);
  const auto glass = place(std::make_shared<GlassRob>(), 300, 200);
  const auto silk = place(std::make_shared<SilkHandKerchief>(), 1000, 100);
  const auto rubber = place(std::make_shared<RubberRod>(), 1200, 200);
  settle();
  rub(*fur, 2);
  rub(*silk, 2);
  EXPECT_DOUBLE_EQ(glass->elecNum(), 0);
  EXPECT_DOUBLE_EQ(rubber->elecNum(), 0);
}

// Both rods near the moved cloth get the full step of -0.6, not a share of it. The third lies
// inside the idle cloth's window, so it would be charged if a touch set off every cloth.
TEST_F(RubbingFixture, OnlyTheMovedClothRubsNotAnIdleOneOfTheSameKind) {
  const auto moved = place(std::make_shared<Fur>(), 100, 100);
  const auto idle = place(std::make_shared<Fur>(), 1000, 100);
  const auto near = place(std::make_shared<RubberRod>(), 300, 200);
  const auto alsoNear = place(std::make_shared<RubberRod>(), 250, 150);
  const auto byIdle = place(std::make_shared<RubberRod>(), 1200, 200);
  settle();
  rub(*moved, 1);
  EXPECT_DOUBLE_EQ(near->elecNum(), -0.6);
  EXPECT_DOUBLE_EQ(alsoNear->elecNum(), -0.6);
  EXPECT_DOUBLE_EQ(byIdle->elecNum(), 0);
  (void)idle;
}

// One row of the setter table: the value given to the whole rod and the charge expected on each
// half.
struct SetCase {
  bool glass;
  double value;
  double half;
};

class RodSetterTest : public FieldFixture, public ::testing::WithParamInterface<SetCase> {};

// Halving comes before flooring, and flooring goes downwards, not towards zero: 0.5 gives 0.25 and
// then 0.2, but -0.5 gives -0.25 and then -0.3. The rod therefore reports twice the floored half,
// -0.6 in that case, and not the value it was given.
TEST_P(RodSetterTest, HalvesGetHalfFlooredToATenthWithinTheLimits) {
  const SetCase c = GetParam();
  std::shared_ptr<ChargedRod> rod;
  if (c.glass) {
    rod = std::make_shared<GlassRob>();
  } else {
    rod = std::make_shared<RubberRod>();
  }
  rod->setElecNum(c.value);
  EXPECT_DOUBLE_EQ(rod->left()->elecNum(), c.half);
  EXPECT_DOUBLE_EQ(rod->right()->elecNum(), c.half);
  EXPECT_DOUBLE_EQ(rod->elecNum(), 2 * c.half);
  EXPECT_LE(std::fabs(rod->elecNum()), 100);
}

INSTANTIATE_TEST_SUITE_P(Table, RodSetterTest,
                         ::testing::Values(SetCase{true, 150, 50}, SetCase{true, -150, -50},
                                           SetCase{false, -150, -50}, SetCase{false, 150, 50},
                                           SetCase{false, 7, 3.5}, SetCase{false, -0.1, -0.1},
                                           SetCase{true, 0.5, 0.2}, SetCase{false, -0.5, -0.3}));

// The left half, -5, is shared evenly with the neutral ball, leaving -2.5 on each. The right half
// then takes the left half's new value, so the rod as a whole reads -5.
TEST_F(RubbingFixture, ARodLaidAgainstABallSharesItsLeftHalf) {
  const auto rod = place(std::make_shared<RubberRod>(), 500, 300);
  rod->setElecNum(-10);
  // The ball's bob (x -17 ... 19, y 230 ... 264 below its point) over the rod's left strip.
  const auto ball = place(std::make_shared<Ball>(), 400, 300 - 240);
  pass(rod);
  EXPECT_DOUBLE_EQ(ball->elecNum(), -2.5);
  EXPECT_DOUBLE_EQ(rod->left()->elecNum(), -2.5);
  EXPECT_DOUBLE_EQ(rod->right()->elecNum(), -2.5);
  EXPECT_DOUBLE_EQ(rod->elecNum(), -5);
  EXPECT_EQ(rod->labelText(), "-2.5");
}

TEST_F(RubbingFixture, OnlyTheLeftStripOfARodTouches) {
  const auto rod = place(std::make_shared<GlassRob>(), 500, 300);
  rod->setElecNum(20);
  // Over the rod's picture right of the strip (the strip ends at x 200 of the rod).
  const auto ball = place(std::make_shared<Ball>(), 500 + 203 + 17, 300 - 240);
  pass(rod);
  EXPECT_DOUBLE_EQ(ball->elecNum(), 0);
  EXPECT_DOUBLE_EQ(rod->elecNum(), 20);
}

// Unlike rubbing, clearing asks for exactly one pass, so the rest of the bench reacts to the lost
// charge at once.
TEST_F(RubbingFixture, ClearingARodEmptiesBothHalves) {
  const auto rod = place(std::make_shared<GlassRob>(), 500, 300);
  rod->setElecNum(30);
  const int passes = field().passCount();
  rod->clear_elecNum();
  EXPECT_DOUBLE_EQ(rod->left()->elecNum(), 0);
  EXPECT_DOUBLE_EQ(rod->right()->elecNum(), 0);
  EXPECT_EQ(field().passCount(), passes + 1);
  EXPECT_EQ(rod->labelText(), "0");
}

}  // namespace
