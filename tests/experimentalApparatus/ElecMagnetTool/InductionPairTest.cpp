// The induction pair: linked and parted conductors, their induced charges and leaves, sliding
// and dragging.

#include <cmath>

#include "FieldKit.h"
#include "experimentalApparatus/ElecMagnetTool/ConductorWithInsulatingPillarAndMetalFoil.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;
using fieldkit::FieldFixture;
using fieldkit::Plate;

// Places the pair at (600, 400) and lets it settle, because the helpers read charge points that
// follow the body only after its first passes. Tests bring up a charge, ask for a pass and then
// read numbers, labels and leaf angles from both conductors. Sliding goes through stage touches,
// and whether the parts are linked decides if a pass may change what they show.
class PairFixture : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    pair = place(std::make_shared<ConductorWithInsulatingPillarAndMetalFoil>(), 600, 400);
    advance(0.1);
  }
  // A 10 x 10 charge whose charge point lies `dx` left of the left conductor's charge point
  // (stage (600 - 94, 400 + 22.5) at rest), clear of its region.
  std::shared_ptr<Plate> chargeNear(double q, double dx = 30) {
    // The plate's charge point is its centre, hence the 5 taken off both coordinates. With dx 30
    // at rest, the charge point is (476, 422.5) and the plate's corner (471, 417.5).
    const QPointF p = pair->left()->elecPoint - QPointF(dx, 0);
    return place(std::make_shared<Plate>(q, 10, 10), p.x() - 5, p.y() - 5);
  }
  void slide(const ElectriScopeTool& part, double dx) {
    // The strip's place is looked up for each slide, so slides add up: two calls with -1 leave the
    // part 2 units out.
    const QPointF at = part.slideStrip->localToGlobal(QPointF(100, 25));
    bench->equipment->addChild(pair->realer.lock());
    stage->touchBegan(1, at.x(), at.y());
    stage->touchMoved(1, at.x() + dx, at.y());
    stage->touchEnded(1, at.x() + dx, at.y());
  }
  static double leaves(const ElectriScopeTool& part) {
    // Left leaf turned by +a, right leaf by -a.
    EXPECT_NEAR(part.leftBar->rotation(), -part.rightBar->rotation(), 1e-12);
    // Turned into degrees, the unit of the expected values: 0.45 degrees for one unit of charge
    // shown, so 5 gives 2.25.
    return part.leftBar->rotation() * 180 / M_PI;
  }
  std::shared_ptr<ConductorWithInsulatingPillarAndMetalFoil> pair;
};

TEST_F(PairFixture, AtRestThePartsTouchAndLieApart388Units) {
  EXPECT_TRUE(pair->linked());
  EXPECT_EQ(pair->left()->elecPoint, QPointF(600 - 94, 422.5));
  EXPECT_EQ(pair->right()->elecPoint, QPointF(600 + 294, 422.5));
  EXPECT_TRUE(pair->cannotSystemDrag());
}

// The left conductor is the near one. A charge of -5 must show 5 on the left and -5 on the right,
// and +5 the reverse, while the leaves open by 2.25 degrees for either sign.
TEST_F(PairFixture, ANearChargeInducesTheUnlikeSignNearAndTheLikeSignFar) {
  for (const double q : {-5.0, 5.0}) {
    const auto source = chargeNear(q);
    pass(pair);
    const double near = q < 0 ? 5 : -5;
    EXPECT_DOUBLE_EQ(pair->left()->txtNum, near) << q;
    EXPECT_DOUBLE_EQ(pair->right()->txtNum, -near) << q;
    EXPECT_EQ(pair->left()->labelText(), StaticElectriBC::numberText(near));
    EXPECT_EQ(pair->right()->labelText(), StaticElectriBC::numberText(-near));
    EXPECT_NEAR(leaves(*pair->left()), 2.25, 1e-9);
    EXPECT_NEAR(leaves(*pair->right()), 2.25, 1e-9);
    // Removed before the next round, so that the opposite charge acts alone.
    drop(source);
  }
}

// Linking depends on the conductor bodies overlapping, which they do by 2 units at rest. One unit
// out they still overlap; at two the edges just meet and count as parted.
TEST_F(PairFixture, SlidingTwoUnitsPartsThemAndOneDoesNot) {
  slide(*pair->left(), -1);
  EXPECT_TRUE(pair->linked());
  EXPECT_DOUBLE_EQ(pair->left()->compnent->x(), -1);
  slide(*pair->left(), -1);
  EXPECT_FALSE(pair->linked());
  // Sliding never drags the pair.
  EXPECT_EQ(pair->realer.lock()->x(), 600);
}

// The order matters: the pass induces 5 and -5 while the parts are linked, then they are parted,
// and then the source goes. The labels and leaves stay although the induced number is back at 0.
TEST_F(PairFixture, PartedConductorsKeepWhatTheyShowedAndTakeNoInducedNumber) {
  auto source = chargeNear(-5);
  pass(pair);
  slide(*pair->right(), 50);
  EXPECT_FALSE(pair->linked());
  drop(source);
  source.reset();
  pass(pair);
  EXPECT_EQ(pair->left()->labelText(), "5");
  EXPECT_EQ(pair->right()->labelText(), "-5");
  EXPECT_NEAR(leaves(*pair->left()), 2.25, 1e-9);
  EXPECT_DOUBLE_EQ(pair->left()->ganNum(), 0);
  // A charge brought near one part while apart changes nothing on either.
  const auto again = chargeNear(20);
  pass(pair);
  EXPECT_EQ(pair->left()->labelText(), "5");
  EXPECT_EQ(pair->right()->labelText(), "-5");
  drop(again);
  // Slid back together with nothing near: both show their own charge and the leaves close.
  slide(*pair->right(), -50);
  EXPECT_TRUE(pair->linked());
  EXPECT_EQ(pair->left()->labelText(), "0");
  EXPECT_EQ(pair->right()->labelText(), "0");
  EXPECT_NEAR(leaves(*pair->left()), 0, 1e-12);
  EXPECT_NEAR(leaves(*pair->right()), 0, 1e-12);
}

TEST_F(PairFixture, TheSlideStopsAtTheEndsOfItsRange) {
  slide(*pair->left(), -300);
  slide(*pair->right(), 300);
  EXPECT_DOUBLE_EQ(pair->left()->compnent->x(), -100);
  EXPECT_DOUBLE_EQ(pair->right()->compnent->x(), 100);
  const QRectF l = pair->left()->hitSP->getBounds(nullptr);
  const QRectF r = pair->right()->hitSP->getBounds(nullptr);
  // Each part has moved 100 outwards, 200 in all; the gap is 198 because the bodies overlapped by
  // 2 at rest.
  EXPECT_DOUBLE_EQ(r.left() - l.right(), 198);
}

TEST_F(PairFixture, ANegativeChargeOpensTheLeavesAsWideAsAPositiveOne) {
  for (const double q : {-20.0, 20.0, -100.0, 0.0}) {
    // Charge shared in the round before would otherwise stay on the conductors and add to this
    // one.
    pair->clear_elecNum();
    // Touching the left conductor shares the charge over both.
    const QRectF body = pair->left()->hitSP->getBounds(nullptr);
    const auto source =
        place(std::make_shared<Plate>(2 * q, 10, 10), body.left() + 20, body.top() + 10);
    pass(pair);
    // The group of three shares 2q; what each conductor shows opens its leaves.
    const double shown = pair->left()->txtNum;
    EXPECT_GE(leaves(*pair->left()), 0) << q;
    // The angle uses the size of the number shown, not its sign, and is capped at 45 degrees,
    // reached when 100 is shown.
    EXPECT_NEAR(leaves(*pair->left()), std::min(45.0, 0.45 * std::fabs(shown)), 1e-9) << q;
    if (q != 0) {
      // More than 5 degrees needs over 11.1 shown, out of the 40 units brought in when q is 20.
      EXPECT_GT(leaves(*pair->left()), 5) << q;
    }
    drop(source);
  }
}

// Dragging by the bench is unlocked while a finger holds the pillar and locked again on lifting. A
// touch on the conductor's skin must leave it locked throughout.
TEST_F(PairFixture, APillarDragsThePairAndTheBodyDoesNot) {
  const QPointF pillar = pair->left()->pillarStrip->localToGlobal(QPointF(75, 140));
  stage->touchBegan(1, pillar.x(), pillar.y());
  EXPECT_FALSE(pair->cannotSystemDrag());
  stage->touchEnded(1, pillar.x(), pillar.y());
  EXPECT_TRUE(pair->cannotSystemDrag());
  const QPointF body = pair->left()->skin->localToGlobal(QPointF(1, 1));
  stage->touchBegan(1, body.x() + 50, body.y() + 10);
  EXPECT_TRUE(pair->cannotSystemDrag());
  stage->touchEnded(1, body.x() + 50, body.y() + 10);
}

// The charges 4 and -3 do not cancel, so two zeros mean that both were really cleared and not just
// evened out between the parts.
TEST_F(PairFixture, ClearingEmptiesBothConductors) {
  pair->left()->setElecNum(4);
  pair->right()->setElecNum(-3);
  pair->clear_elecNum();
  EXPECT_DOUBLE_EQ(pair->left()->elecNum(), 0);
  EXPECT_DOUBLE_EQ(pair->right()->elecNum(), 0);
}

}  // namespace
