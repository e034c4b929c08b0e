// The knife switch: thrown by a tap on its grip, turned by hand, restored from its record.

#include <gtest/gtest.h>

#include <QtMath>
#include <cmath>

#include "experimentalApparatus/Electricity/ElecSinglePloeSingleThrowSwitch.h"
#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "tixaGesture/GestureManager.h"

namespace {

using experimentalApparatus::Electricity::ElecSinglePloeSingleThrowSwitch;

// The raised blade stands at -30 degrees; y grows downwards on the stage, so a negative rotation
// points up.
constexpr double kOpen = -M_PI / 6;

class KnifeSwitchTest : public electest::ElecBench {
 protected:
  void SetUp() override {
    electest::ElecBench::SetUp();
    knife = std::make_shared<ElecSinglePloeSingleThrowSwitch>();
    // add() returns the display shell, and that is what the tests hand to remove(); the knife
    // itself lives on through the fixture's pointer.
    shell = add(knife, 300, 300);
  }
  // The middle of the grip, on the stage.
  QPointF grip() const { return knife->button_btn->localToGlobal({40, 35}); }
  // A point `degrees` about the hinge, `radius` out, on the stage.
  QPointF aroundHinge(double degrees, double radius = 180) const {
    // The hinge is at (50, 72) in the switch, which is (350, 372) on the stage with the knife at
    // (300, 300). Zero degrees at radius 180 gives (530, 372), and negative angles lie above it.
    const double a = qDegreesToRadians(degrees);
    return knife->localToGlobal(QPointF(50, 72) + radius * QPointF(std::cos(a), std::sin(a)));
  }
  double degrees() const { return qRadiansToDegrees(knife->ganMc->rotation()); }

  std::shared_ptr<ElecSinglePloeSingleThrowSwitch> knife;
  std::shared_ptr<kit::DynamicSprite> shell;
};

TEST_F(KnifeSwitchTest, StartsOpenWithTheBladeRaisedAndItsTerminalsReleasedOnRemoval) {
  EXPECT_TRUE(knife->isBreak);
  EXPECT_DOUBLE_EQ(knife->ganMc->rotation(), kOpen);
  EXPECT_EQ(knife->category(), "conductor");
  EXPECT_EQ(knife->dragDropPoint(), QPointF(-125, -84));
  EXPECT_FALSE(knife->numerical);
  EXPECT_EQ(knife->button_btn->name(), "button_btn");
  EXPECT_EQ(knife->button_btn->x(), 160.0);
  EXPECT_EQ(knife->button_btn->y(), -20.0);
  // The blade turns about its hinge.
  EXPECT_EQ(knife->ganMc->localToGlobal({14, 14}), QPointF(350, 372));
  EXPECT_EQ(electest::stagePointOf(*knife, "bposter0"), QPointF(324, 405));
  EXPECT_EQ(electest::stagePointOf(*knife, "bposter1"), QPointF(526, 405));

  const auto wire = std::make_shared<electest::FramedElecWire>();
  add(wire);
  ASSERT_TRUE(wire->drop(wire->h1_mc, electest::stagePointOf(*knife, "bposter0")));
  ASSERT_TRUE(wire->drop(wire->h2_mc, electest::stagePointOf(*knife, "bposter1")));
  // The two ends must pick different head frames, so the heads show which terminal they sit on.
  EXPECT_EQ(wire->h1_mc->currentFrame(), 5);
  EXPECT_EQ(wire->h2_mc->currentFrame(), 4);
  EXPECT_EQ(wire->h1_mc->alpha(), 1.0);
  remove(shell);
  // Removing the switch has to free both wire heads, and the check below wants no gesture manager
  // left on the grip.
  EXPECT_TRUE(wire->t1()->friends().empty());
  EXPECT_TRUE(wire->t2()->friends().empty());
  EXPECT_EQ(wire->h1_mc->alpha(), 1.0);
  EXPECT_TRUE(tixaGesture::GestureManager::managersOf(knife->button_btn.get()).empty());
}

TEST_F(KnifeSwitchTest, ATapThrowsTheBladeAndTheCircuitChangesAtOnce) {
  // Counted from a baseline, so solves asked for while the switch was being placed do not matter.
  const int arrived = solves(knife.get());
  tap(grip());
  EXPECT_FALSE(knife->isBreak);
  // The re-solve comes with the tap itself, while the blade is still on its way; state and picture
  // are apart until the throw ends.
  EXPECT_EQ(solves(knife.get()), arrived + 1);
  EXPECT_TRUE(knife->isThrowing());
  wait(0.15);
  EXPECT_GT(degrees(), -30.0);
  EXPECT_LT(degrees(), 0.0);
  // Ignored while the blade moves.
  tap(grip());
  EXPECT_FALSE(knife->isBreak);
  EXPECT_EQ(solves(knife.get()), arrived + 1);
  // Together with the 0.15 s above this makes 0.35 s, by which time the throw must be over and a
  // new tap counts again.
  wait(0.2);
  EXPECT_FALSE(knife->isThrowing());
  EXPECT_NEAR(degrees(), 0.0, 1e-9);

  tap(grip());
  EXPECT_TRUE(knife->isBreak);
  EXPECT_EQ(solves(knife.get()), arrived + 2);
  wait(0.35);
  EXPECT_NEAR(degrees(), -30.0, 1e-9);
  // A tap on the switch's body is not a tap on the grip.
  tap(knife->localToGlobal({125, 130}));
  EXPECT_TRUE(knife->isBreak);
  EXPECT_EQ(solves(knife.get()), arrived + 2);
}

TEST_F(KnifeSwitchTest, TurningTheBladeByHandShutsItAboveMinusPointOneFiveRadians) {
  // The first move goes 3 units outwards along the same -30 degree line: enough to start the pan
  // without asking for another angle.
  down(aroundHinge(-30));
  move(aroundHinge(-30, 183));  // the pan begins
  EXPECT_TRUE(knife->cannotSystemDrag());
  // The limit of -0.15 rad is about -8.594 degrees, so -8.59 is shut and -8.6 is open. Angles
  // beyond the blade's range are clamped: 20 ends at 0 and -75 at -30.
  struct Step {
    double toDegrees;
    double blade;  // where the blade stands afterwards
    bool open;
  } steps[] = {{-8.0, -8.0, false}, {-9.0, -9.0, true},   {-8.59, -8.59, false}, {-8.6, -8.6, true},
               {20.0, 0.0, false},  {-75.0, -30.0, true}, {-2.0, -2.0, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.toDegrees);
    const int before = solves(knife.get());
    move(aroundHinge(s.toDegrees));
    EXPECT_NEAR(degrees(), s.blade, 1e-6);
    EXPECT_EQ(knife->isBreak, s.open);
    // The steps alternate between shut and open, so each one changes the state and must bring
    // exactly one re-solve.
    EXPECT_EQ(solves(knife.get()), before + 1);
    EXPECT_TRUE(knife->cannotSystemDrag());
  }
  up(aroundHinge(-2.0));
  EXPECT_FALSE(knife->cannotSystemDrag());
  EXPECT_FALSE(knife->isBreak);
}

TEST_F(KnifeSwitchTest, TheRecordedRotationSetsBladeAndState) {
  // The recorded angle follows the same rules as turning by hand: -0.1 is above -0.15 and shut,
  // -0.2 is open, 0.7 is clamped to 0 and -3.0 to kOpen.
  struct Case {
    QVariant rotation;
    double blade;
    bool open;
  } cases[] = {{-0.1, -0.1, false},
               {-0.2, -0.2, true},
               {0.7, 0.0, false},
               {-3.0, kOpen, true},
               {0.0, 0.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation.toDouble());
    QVariantMap record = knife->getData();
    record.insert("rotation", c.rotation);
    const auto rebuilt = std::make_shared<ElecSinglePloeSingleThrowSwitch>();
    add(rebuilt);
    const int before = solves(rebuilt.get());
    rebuilt->setData(record);
    EXPECT_DOUBLE_EQ(rebuilt->ganMc->rotation(), c.blade);
    EXPECT_EQ(rebuilt->isBreak, c.open);
    EXPECT_EQ(solves(rebuilt.get()), before + 1);
    // Saving again gives the clamped angle, not the one that was read in.
    EXPECT_EQ(rebuilt->getData().value("rotation").toDouble(), c.blade);
    EXPECT_EQ(rebuilt->uid, knife->uid);
  }
  // Without a usable rotation the switch stays as it is.
  const auto rebuilt = std::make_shared<ElecSinglePloeSingleThrowSwitch>();
  // A text that is no number must leave both the state and the blade alone, rather than be read as
  // 0, which would shut the switch.
  rebuilt->setData({{"rotation", "shut"}});
  EXPECT_TRUE(rebuilt->isBreak);
  EXPECT_DOUBLE_EQ(rebuilt->ganMc->rotation(), kOpen);
}

TEST_F(KnifeSwitchTest, RemovedWhileTheBladeMovesTheThrowStops) {
  tap(grip());
  wait(0.1);
  // Read in mid-throw, 0.1 s after the tap. The wait after the removal is longer than a whole
  // throw, so an animation still running would have moved the blade.
  const double at = knife->ganMc->rotation();
  remove(shell);
  wait(0.5);
  EXPECT_EQ(knife->ganMc->rotation(), at);
}

}  // namespace
