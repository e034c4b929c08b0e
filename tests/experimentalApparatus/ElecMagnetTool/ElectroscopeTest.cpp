// The electroscopes, the torsion balance and the rod holder: the angles their moving parts take
// for a shown charge or a branch voltage, and when a circuit solve may move the pointer.

#include <cmath>

#include "FieldKit.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriScope.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;
using fieldkit::FieldFixture;
using fieldkit::Plate;

// rotation() is in radians, while the tables below state degrees.
double degrees(double radians) {
  return radians * 180.0 / M_PI;
}

// Expected angles in degrees for a shown charge q: the pointer stands at -50 + 1.5 * |q|, a leaf
// opens by 0.45 * |q| and the beam turns by -0.3 * |q|. For 10.5 that is -34.25, 4.725 and -3.15.
struct AngleCase {
  double shown;
  double pointer;
  double leaf;
  double beam;
};

TEST_F(FieldFixture, MovingPartsFollowTheSizeOfTheShownCharge) {
  const auto scope = std::make_shared<ElectriScope>();
  const auto leaves = std::make_shared<HollowBallElectroscope>();
  const auto balance = std::make_shared<CoulombBalance>();
  // New: pointer at rest, leaves closed, beam level.
  EXPECT_NEAR(scope->pointerAngle(), -50, 1e-9);
  EXPECT_NEAR(degrees(leaves->leftLeaf->rotation()), 0, 1e-9);
  EXPECT_NEAR(degrees(balance->beamHolder->rotation()), 0, 1e-9);
  for (const AngleCase& c : std::vector<AngleCase>{{0, -50, 0, 0},
                                                   {50, 25, 22.5, -15},
                                                   {-50, 25, 22.5, -15},
                                                   {100, 100, 45, -30},
                                                   {-100, 100, 45, -30},
                                                   {10.5, -34.25, 4.725, -3.15}}) {
    // Setting the charge is enough to move the parts; no pass runs here. The rows use the same
    // three bodies without a reset, so an angle must follow from the latest charge and not from
    // the one before.
    scope->setElecNum(c.shown);
    leaves->setElecNum(c.shown);
    balance->setElecNum(c.shown);
    EXPECT_NEAR(scope->pointerAngle(), c.pointer, 1e-9) << c.shown;
    EXPECT_NEAR(degrees(leaves->leftLeaf->rotation()), c.leaf, 1e-9) << c.shown;
    EXPECT_NEAR(degrees(leaves->rightLeaf->rotation()), -c.leaf, 1e-9) << c.shown;
    EXPECT_NEAR(degrees(balance->beamHolder->rotation()), c.beam, 1e-9) << c.shown;
    EXPECT_NEAR(degrees(balance->pointerHolder->rotation()), -c.beam, 1e-9) << c.shown;
  }
}

TEST_F(FieldFixture, AWiredElectroscopeReadsTheBranchVoltageFiveVoltsFullScale) {
  const auto scope = place(std::make_shared<ElectriScope>(), 400, 400);
  const auto other = place(std::make_shared<ElectriScope>(), 900, 400);
  // Joined terminal to terminal, as a wire head would be.
  scope->bPsArr.front()->bindingMultiPosters({scope->bPsArr.front(), other->bPsArr.front()});
  // Volts are scaled by 20 onto the charge scale and capped at 100, so 1.52 V counts as 30.4 and
  // gives -50 + 45.6 = -4.4, while -7 V and infinity stop at 100. NaN puts the pointer at rest.
  for (const auto& [volts, angle] : std::vector<std::pair<double, double>>{
           {2.5, 25}, {-2.5, 25}, {5, 100}, {-7, 100}, {0, -50}, {1.52, -4.4},
           {INFINITY, 100}, {NAN, -50}}) {
    scope->setWorkPower(volts);
    EXPECT_NEAR(scope->pointerAngle(), angle, 1e-9) << volts;
  }
  EXPECT_DOUBLE_EQ(scope->Resistance, 0.5);
  // The next electric pass shows the charge again.
  scope->setWorkPower(5);
  scope->setElecNum(50);
  EXPECT_NEAR(scope->pointerAngle(), 25, 1e-9);
}

TEST_F(FieldFixture, ASolveElsewhereLeavesAnUnwiredElectroscopeOnItsChargeReading) {
  const auto scope = place(std::make_shared<ElectriScope>(), 400, 400);
  // A charge of -50 puts the pointer at 25. If the 0 V below were taken as a reading, the pointer
  // would fall back to -50.
  scope->setElecNum(-50);
  // The engine hands a pruned element 0 V.
  scope->setWorkPower(0);
  EXPECT_NEAR(scope->pointerAngle(), 25, 1e-9);
  scope->setWorkPower(2.5);
  EXPECT_NEAR(scope->pointerAngle(), 25, 1e-9);
}

TEST_F(FieldFixture, ElectroscopesTakeInducedChargeFromANearCharge) {
  const auto scope = place(std::make_shared<ElectriScope>(), 400, 400);
  const auto leaves = place(std::make_shared<HollowBallElectroscope>(), 900, 400);
  const auto frame = place(std::make_shared<InsulatingFrame>(), 1400, 400);
  EXPECT_EQ(scope->elecPoint, QPointF(545, 415));
  // The source lies 50 to 60 left of the scope's charge point, inside the induction reach of 120,
  // so the scope gains an induced number and its pointer leaves the rest angle.
  const auto source = place(std::make_shared<Plate>(80, 10, 10), 545 - 60, 410);
  pass(source);
  EXPECT_GT(scope->ganNum(), 0);
  EXPECT_GT(scope->pointerAngle(), -50);
  EXPECT_DOUBLE_EQ(frame->ganNum(), 0);
  EXPECT_TRUE(frame->canRotate);
  ASSERT_NE(frame->rotateHandle(), nullptr);
  EXPECT_EQ(frame->rotateHandle()->x(), 245);
  EXPECT_EQ(frame->rotateHandle()->y(), -76);
}

TEST_F(FieldFixture, TheHolderKeepsItsRotationButNotItsCharge) {
  const auto frame = std::make_shared<InsulatingFrame>();
  frame->compnent->setRotation(0.7);
  frame->setElecNum(40);
  // The record carries the turn of compnent but not the charge, so a fresh holder given it takes
  // the 0.7 rad and stays at charge 0.
  const QVariantMap record = frame->getData();
  const auto again = std::make_shared<InsulatingFrame>();
  again->setData(record);
  EXPECT_DOUBLE_EQ(again->compnent->rotation(), 0.7);
  EXPECT_DOUBLE_EQ(again->elecNum(), 0);
}

}  // namespace
