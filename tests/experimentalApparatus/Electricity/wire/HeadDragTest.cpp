// Dragging wire heads with touches: snapping, leaving a junction, the bench edge, following.

#include <gtest/gtest.h>

#include "WireTestKit.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"

namespace {

using namespace wiretest;
using experimentalApparatus::_BindingPoster;

class HeadDragTest : public WireBench {};

TEST_F(HeadDragTest, ADroppedHeadSnapsWithin100UnitsOnly) {
  struct Case {
    double distance;
    bool snaps;
  } cases[] = {{0, true}, {60, true}, {100, true}, {100.5, false}, {180, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    bench->equipment->removeChildren();
    engine->calls.clear();
    const auto lamp = addLamp(400, 300);  // bposter0 at (400, 350) on the stage
    const auto wire = addWire(100, 600);
    clock->advance(500);
    const int before = solves(wire.get());
    dragHead(*wire->h1_mc, {400 - 0.6 * c.distance, 350 - 0.8 * c.distance});

    const auto head = _BindingPoster::of(wire->h1_mc);
    EXPECT_EQ(head->isFriend(lamp->bPsArr[0].get()), c.snaps);
    EXPECT_EQ(lamp->bPsArr[0]->isFriend(head.get()), c.snaps);
    ASSERT_TRUE(wire->h1_mc->isNearToBinding.has_value());
    EXPECT_EQ(*wire->h1_mc->isNearToBinding, c.snaps);
    EXPECT_EQ(wire->h1_mc->firstDrag, std::optional<bool>(true));
    EXPECT_FALSE(wire->h2_mc->firstDrag.has_value());
    // Snapped or not, the drop asks for a full solve.
    EXPECT_EQ(solves(wire.get()), before + 1);
    EXPECT_FALSE(wire->cannotSystemDrag());
    const QPointF at = stagePos(*wire->h1_mc);
    if (c.snaps) {
      EXPECT_NEAR(at.x(), 400, 1e-9);
      EXPECT_NEAR(at.y(), 350, 1e-9);
      EXPECT_DOUBLE_EQ(wire->h1_mc->alpha(), 0.0);
      EXPECT_EQ(lamp->bound, QStringList{"bposter0<-h1_mc"});
      EXPECT_EQ(resources->sounds.count("dao_xian_lian_jie"), 1);
    } else {
      EXPECT_NEAR(at.x(), 400 - 0.6 * c.distance, 1e-9);
      EXPECT_NEAR(at.y(), 350 - 0.8 * c.distance, 1e-9);
      EXPECT_DOUBLE_EQ(wire->h1_mc->alpha(), 1.0);
      EXPECT_TRUE(lamp->bound.isEmpty());
    }
    resources->sounds.clear();
  }
}

TEST_F(HeadDragTest, AHeadUnderTheFingerKeepsTheBenchOffAndSettlesTheLine) {
  addLamp(400, 300);
  const auto wire = addWire(100, 600);
  const QPointF from = stagePos(*wire->h2_mc);
  stage->touchBegan(1, from.x(), from.y());
  EXPECT_TRUE(wire->cannotSystemDrag());
  EXPECT_TRUE(wire->isSettling());
  stage->touchMoved(1, 700, 500);
  EXPECT_TRUE(wire->cannotSystemDrag());
  EXPECT_EQ(stagePos(*wire->h2_mc), QPointF(700, 500));
  // Each move draws one step at once, up to the moved head.
  EXPECT_EQ(wire->linePieces().back().end, QPointF(600, -100));
  stage->touchEnded(1, 700, 500);
  EXPECT_FALSE(wire->cannotSystemDrag());
  // The panel anchor follows the head last touched, in the shell's coordinates.
  const auto shell = std::dynamic_pointer_cast<EquipmentShell>(wire->realer.lock());
  ASSERT_TRUE(shell);
  EXPECT_DOUBLE_EQ(shell->propertySetData.value("propertySetX").toDouble(), 600);
  EXPECT_DOUBLE_EQ(shell->propertySetData.value("propertySetY").toDouble(), -100);
}

TEST_F(HeadDragTest, TouchingAWireRaisesItsShellSoEveryApparatusIsBelowIt) {
  const auto wire = addWire(100, 600);
  const auto lamp = addLamp(400, 300);  // above the wire
  dragHead(*wire->h1_mc, {410, 340});
  EXPECT_EQ(bench->equipment->getChildAt(-1), wire->realer.lock());
  EXPECT_TRUE(_BindingPoster::of(wire->h1_mc)->isFriend(lamp->bPsArr[0].get()));
}

TEST_F(HeadDragTest, PickingUpABoundHeadLeavesTheJunctionAndAsksForASolve) {
  const auto lamp = addLamp(400, 300);
  const auto a = addWire(100, 600);
  const auto b = addWire(100, 800);
  dragHead(*a->h1_mc, {400, 350});
  dragHead(*b->h2_mc, {400, 350});
  const auto ta = _BindingPoster::of(a->h1_mc);
  const auto tb = _BindingPoster::of(b->h2_mc);
  EXPECT_TRUE(kit::isJunction({ta, tb, lamp->bPsArr[0]}));
  a->h1_mc->setCurrentFrame(ElecWire::LAMP_LEFT);  // as a lamp's bindWire would show it

  const int before = solves(a.get());
  stage->touchBegan(1, 400, 350);  // b is on top: its head is picked
  EXPECT_EQ(solves(b.get()), 2);   // the drop and the pick-up
  stage->touchEnded(1, 400, 350);
  frames(1);
  EXPECT_EQ(solves(a.get()), before);
  // b's head snapped back at once; pick it up and carry it away.
  dragHead(*b->h2_mc, {900, 900});
  EXPECT_TRUE(kit::isJunction({ta, lamp->bPsArr[0]}));
  EXPECT_FALSE(tb->hasFriends());
  EXPECT_DOUBLE_EQ(b->h2_mc->alpha(), 1.0);
  EXPECT_EQ(b->h2_mc->currentFrame(), 0);  // its free look
  EXPECT_EQ(a->h1_mc->currentFrame(), ElecWire::LAMP_LEFT);
}

TEST_F(HeadDragTest, AHeadDraggedOffTheBenchStopsAtItsEdge) {
  struct Case {
    QPointF to;
    QPointF kept;
  } cases[] = {
      {{-50, 500}, {0, 500}},     {{3000, 500}, {2048, 500}}, {{600, 20}, {600, 112}},
      {{600, 2000}, {600, 1536}}, {{-10, -10}, {0, 112}},     {{800, 800}, {800, 800}},
  };
  const auto wire = addWire(300, 600);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x() << "," << c.to.y());
    wire->h1_mc->setPosition(500, 200);  // (800, 800) on the stage
    dragHead(*wire->h1_mc, c.to);
    EXPECT_EQ(stagePos(*wire->h1_mc), c.kept);
  }
}

TEST_F(HeadDragTest, ABoundHeadFollowsItsMovedTerminal) {
  const auto lamp = addLamp(400, 300);
  const auto wire = addWire(100, 600);
  dragHead(*wire->h1_mc, {500, 350});  // lamp's bposter1
  dragHead(*wire->h2_mc, {420, 340});  // lamp's bposter0
  frames(30);
  EXPECT_FALSE(wire->isSettling());

  // A bench drag moves the lamp's shell and lets its terminals pull the heads along.
  const auto shell = std::dynamic_pointer_cast<EquipmentShell>(lamp->realer.lock());
  shell->setPosition(shell->x() + 150, shell->y() - 40);
  shell->updateWireXY(150, -40);
  EXPECT_EQ(stagePos(*wire->h1_mc), QPointF(650, 310));
  EXPECT_EQ(stagePos(*wire->h2_mc), QPointF(550, 310));
  EXPECT_TRUE(wire->isSettling());
  // The wire's own drag hook moves nothing: wires are moved by their heads only.
  wire->dragIng();
  EXPECT_EQ(stagePos(*wire->h1_mc), QPointF(650, 310));
}

TEST_F(HeadDragTest, RemovingTheApparatusShowsTheHeadWhereItIsAndFreesIt) {
  const auto lamp = addLamp(400, 300);
  const auto wire = addWire(100, 600);
  dragHead(*wire->h1_mc, {400, 350});
  wire->h1_mc->setCurrentFrame(ElecWire::LAMP_LEFT);
  bench->equipment->removeChild(lamp->realer.lock());
  EXPECT_DOUBLE_EQ(wire->h1_mc->alpha(), 1.0);
  EXPECT_EQ(stagePos(*wire->h1_mc), QPointF(400, 350));
  EXPECT_EQ(wire->h1_mc->currentFrame(), ElecWire::LAMP_LEFT);
  // Joined to nothing any more, it is recorded free: a rebuild must not snap it to whatever
  // terminal comes within reach.
  EXPECT_EQ(wire->h1_mc->isNearToBinding, std::optional<bool>(false));
  EXPECT_FALSE(_BindingPoster::of(wire->h1_mc)->hasFriends());
}

TEST_F(HeadDragTest, TheConnectSoundNeedsSoundOnAndAWireOlderThan100ms) {
  struct Case {
    double volume;
    qint64 age;
    bool plays;
  } cases[] = {{1, 101, true}, {1, 100, false}, {1, 0, false}, {0, 500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << " " << c.age);
    bench->equipment->removeChildren();
    resources->sounds.clear();
    physics::AppStr::VOLUME = c.volume;
    addLamp(400, 300);
    const auto wire = addWire(100, 600);
    clock->advance(c.age);
    dragHead(*wire->h1_mc, {400, 350});
    EXPECT_EQ(resources->sounds.count("dao_xian_lian_jie"), c.plays ? 1 : 0);
  }
}

TEST_F(HeadDragTest, RemovingAWireReleasesItsHeadsAndStopsItsHandlers) {
  const auto lamp = addLamp(400, 300);
  const auto wire = addWire(100, 600);
  dragHead(*wire->h1_mc, {400, 350});
  ElecWire::setShowElecLine(true);
  wire->setWorkElec(1);
  const int before = solves(wire.get());
  bench->equipment->removeChild(wire->realer.lock());
  EXPECT_FALSE(lamp->bPsArr[0]->hasFriends());
  EXPECT_EQ(solves(wire.get()), before + 1);
  EXPECT_FALSE(wire->isSettling());
  EXPECT_FALSE(wire->h1_mc->hasEventListener(platform::display::Event::TOUCH));
  EXPECT_FALSE(wire->hasEventListener(platform::display::Event::ENTER_FRAME));
  frames(3);
}

}  // namespace
