/*
 * Tests how a touch on a toolbox tile becomes a request to add a piece of equipment. A tap asks
 * for one in the middle of the stage; a leftward drag lifts a copy of the icon, which follows the
 * finger and asks for one at the release point if that lies left of the toolbox and on the stage.
 * The tests send touches to stage_ and read the requests from recorder_->bodies. The hit tests at
 * the end check the arithmetic that maps a point to a tile, with and without scrolling.
 */
#include <QLineF>
#include <cmath>
#include <numbers>
#include <optional>

#include "ToolboxFixture.h"
#include "physics/utils/ClassRegister.h"
#include "platform/display/Image.h"

namespace toolboxtest {
namespace {

using physics::view::equipment_tool::EquipmentToolNavigationAbstract;

// The angle is counted from straight left and grows downwards, as y does on the stage:
// fromLeft(20, 44) is about (-14.4, 13.9).
QPointF fromLeft(double length, double degreesBelowLeft) {
  const double r = degreesBelowLeft * std::numbers::pi / 180.0;
  return {-length * std::cos(r), length * std::sin(r)};
}

struct LiftCase {
  const char* name;
  std::vector<QPointF> moves;  // offsets from the touch-down point
  bool lifts;
};
void PrintTo(const LiftCase& c, std::ostream* os) {
  *os << c.name;
}

class DragOutTest : public ToolboxTest, public ::testing::WithParamInterface<LiftCase> {};

// The distance is the straight length from the touch-down point, not the part to the left:
// fromLeft(20, 44) lifts although it goes only 14.4 units left.
TEST_P(DragOutTest, LiftsOnlyALeftwardDragOfFifteenUnits) {
  buildToolbox();
  const QPointF start = tileCentre(*basic(), 0);
  const auto& tile = basic()->equipmentIconVector.front();
  stage_->touchBegan(1, start.x(), start.y());
  for (const QPointF& m : GetParam().moves)
    stage_->touchMoved(1, start.x() + m.x(), start.y() + m.y());

  EXPECT_EQ(basic()->isCopyLifted(), GetParam().lifts);
  EXPECT_EQ(tile->dragIcon->parent() == scene_->topLevelContainer, GetParam().lifts);
  if (GetParam().lifts) {
    // The copy hangs at the finger with its grab offset, above everything in the top layer.
    const QPointF last = start + GetParam().moves.back();
    EXPECT_EQ(scene_->topLevelContainer->getChildAt(-1), tile->dragIcon);
    EXPECT_NEAR(tile->dragIcon->x(), last.x(), 1e-9);
    EXPECT_NEAR(tile->dragIcon->y(), last.y(), 1e-9);
    // The pivot is the touched point in the icon's own coordinates, so placing the copy at the
    // finger keeps that point under it.
    const QPointF grab = tile->icon->globalToLocal(start);
    EXPECT_NEAR(tile->dragIcon->pivotX(), grab.x(), 1e-9);
    EXPECT_NEAR(tile->dragIcon->pivotY(), grab.y(), 1e-9);
  }
  const QPointF end = start + GetParam().moves.back();
  stage_->touchEnded(1, end.x(), end.y());
  // Still over the toolbox, or never lifted: nothing is asked for, and the copy is gone.
  EXPECT_TRUE(recorder_->bodies.empty());
  EXPECT_EQ(tile->dragIcon->parent(), nullptr);
}

// The direction is judged once, when the finger is 15 units from its start: 44 degrees off left is
// accepted, 46 is not. Left14_9ThenFurther is still undecided after the first move and lifts on
// the second. Down46ThenLeft is turned down, and the later 300 units left do not reopen it. In
// RightOfStart, (10, 11) is 14.9 units away and (1, 15) is 15.03; the step between them points
// left, but the offset from the start does not.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, DragOutTest,
    ::testing::Values(
        LiftCase{"Left14_9", {QPointF(-14.9, 0)}, false},
        LiftCase{"Left15", {QPointF(-15, 0)}, true},
        LiftCase{"Left14_9ThenFurther", {QPointF(-14.9, 0), QPointF(-15, 0)}, true},
        LiftCase{"Down44FromLeft", {fromLeft(20, 44)}, true},
        LiftCase{"Up44FromLeft", {fromLeft(20, -44)}, true},
        LiftCase{"Down46FromLeft", {fromLeft(20, 46)}, false},
        LiftCase{"Down46ThenLeft", {fromLeft(20, 46), fromLeft(20, 46) + QPointF(-300, 0)}, false},
        LiftCase{"Vertical", {QPointF(0, 40)}, false},
        LiftCase{"Rightwards", {QPointF(30, 0)}, false},
        // The step that reaches 15 points left, but the finger is still right of its start.
        LiftCase{"RightOfStart", {QPointF(10, 11), QPointF(1, 15), QPointF(-300, 15)}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct AngledCase {
  const char* name;
  double scrolledTo;           // the list's position when the finger comes down
  std::vector<QPointF> moves;  // offsets from the touch-down point; the first one lifts
};
void PrintTo(const AngledCase& c, std::ostream* os) {
  *os << c.name;
}

class AngledPullTest : public ToolboxTest, public ::testing::WithParamInterface<AngledCase> {};

TEST_P(AngledPullTest, OnceTheCopyIsLiftedTheListStopsScrolling) {
  const AngledCase& c = GetParam();
  buildToolbox();
  view_->showSeniorNavi();
  settle();
  const auto grid = view_->equipmentToolNavigationSenior;
  // The list needs room for the start at 150 and for any unwanted scrolling; one that cannot
  // scroll would pass without proving anything.
  ASSERT_GT(grid->maxVerticalScrollPosition(), 200.0) << "the Senior list must scroll";
  grid->setVerticalScrollPosition(c.scrolledTo);
  settle(1.0 / 60);
  // A tile of the left column whose centre is in view.
  const int index = c.scrolledTo > 0 ? 2 : 0;
  // With the list at 150, tile 0 has its centre at content y 123, 27 units above the visible part,
  // while tile 2 has it at 349 and so at 199 in view.
  const QPointF start = tileCentre(*grid, index);
  const auto& tile = grid->equipmentIconVector.at(size_t(index));

  stage_->touchBegan(1, start.x(), start.y());
  for (const QPointF& m : c.moves) {
    stage_->touchMoved(1, start.x() + m.x(), start.y() + m.y());
    settle(1.0 / 60);
    ASSERT_TRUE(grid->isCopyLifted()) << m.x() << "," << m.y();
    EXPECT_DOUBLE_EQ(grid->verticalScrollPosition(), c.scrolledTo) << m.x() << "," << m.y();
    EXPECT_FALSE(grid->isScrolling());
    EXPECT_NEAR(tile->dragIcon->x(), start.x() + m.x(), 1e-9);
  }
  const QPointF end = start + c.moves.back();
  stage_->touchEnded(1, end.x(), end.y());
  settle();
  EXPECT_DOUBLE_EQ(grid->verticalScrollPosition(), c.scrolledTo);
  ASSERT_EQ(recorder_->bodies.size(), 1u);
  EXPECT_EQ(recorder_->bodies.front().value("definitionName").toString(), tile->definitionName());
  EXPECT_EQ(recorder_->bodies.front().value("footholdGlobalPoint").toPointF(), end);
}

// Only the first move has to lie within the angle. fromLeft(20, -40) goes 15.3 left and 12.9 up
// and lifts the copy; the following (-200, -300) is 56 degrees above left, too steep to lift, yet
// the copy stays with the finger.
INSTANTIATE_TEST_SUITE_P(
    Pulls, AngledPullTest,
    ::testing::Values(
        // Steep enough that the list starts scrolling in the very step that lifts the copy.
        AngledCase{"UpLeftAt40", 0, {fromLeft(20, -40), {-200, -300}, {-400, -320}}},
        AngledCase{"DownLeftAt40FromTheMiddle", 150, {fromLeft(20, 40), {-200, 300}, {-420, 310}}},
        // Shallow at first, then the finger turns up: the list must not start later either
        // (released still on the stage, where a drop adds).
        AngledCase{"ShallowThenUp", 0, {fromLeft(20, -30), {-60, -200}, {-380, -240}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DropCase {
  const char* name;
  double dropX;
  bool adds;
  std::optional<double> dropY = std::nullopt;  // none: beside the grab point
};
void PrintTo(const DropCase& c, std::ostream* os) {
  *os << c.name;
}

class DropLineTest : public ToolboxTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropLineTest, ReleaseLeftOfTheToolboxAddsAtTheReleasePoint) {
  buildToolbox();
  const QPointF start = tileCentre(*basic(), 2);
  const QPointF drop(GetParam().dropX, GetParam().dropY.value_or(start.y() + 7));
  stage_->touchBegan(1, start.x(), start.y());
  // Lifts the copy with a level move first, so the direction of the drop point plays no part in
  // whether there is a copy to drop.
  stage_->touchMoved(1, start.x() - 20, start.y());
  ASSERT_TRUE(basic()->isCopyLifted());
  stage_->touchMoved(1, drop.x(), drop.y());
  stage_->touchEnded(1, drop.x(), drop.y());

  EXPECT_EQ(basic()->equipmentIconVector[2]->dragIcon->parent(), nullptr);
  if (!GetParam().adds) {
    EXPECT_TRUE(recorder_->bodies.empty());
    return;
  }
  ASSERT_EQ(recorder_->bodies.size(), 1u);
  const QVariantMap& body = recorder_->bodies.front();
  EXPECT_EQ(body.value("definitionName").toString(),
            "experimentalApparatus.Electricity::ElecLampAndHolder");
  EXPECT_EQ(body.value("footholdGlobalPoint").toPointF(), drop);
  EXPECT_NEAR(body.value("dragDistance").toDouble(), QLineF(start, drop).length(), 1e-6);
  EXPECT_EQ(body.size(), 3);
}

// The line itself belongs to the toolbox: 1573.9 adds and 1574.0 does not. The stage includes its
// left edge at x 0 but ends before y 1536: 1535 adds, 1536 does not.
INSTANTIATE_TEST_SUITE_P(Line, DropLineTest,
                         ::testing::Values(DropCase{"JustLeft", 1573.9, true},
                                           DropCase{"OnTheLine", 1574.0, false},
                                           DropCase{"FarLeft", 300.0, true},
                                           DropCase{"AtTheLeftEdge", 0.0, true},
                                           // A finger that left the window drops nothing
                                           // where no one could reach it.
                                           DropCase{"LeftOfTheStage", -5.0, false},
                                           DropCase{"AboveTheStage", 300.0, false, -3.0},
                                           DropCase{"BelowTheStage", 300.0, false, 1536.0},
                                           DropCase{"AtTheFoot", 300.0, true, 1535.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolboxTest, TapAddsInTheMiddleOfTheStageWithDistanceMinusOne) {
  buildToolbox();
  struct Tap {
    int index;
    const char* definitionName;
  };
  const Tap taps[] = {{0, "experimentalApparatus.Electricity::ElecWire"},
                      {9, "experimentalApparatus.Electricity::ElecTwo"}};
  for (const Tap& t : taps) {
    recorder_->bodies.clear();
    const QPointF p = tileCentre(*basic(), t.index);
    stage_->touchBegan(1, p.x(), p.y());
    stage_->touchEnded(1, p.x(), p.y());
    ASSERT_EQ(recorder_->bodies.size(), 1u) << t.index;
    const QVariantMap& body = recorder_->bodies.front();
    EXPECT_EQ(body.value("definitionName").toString(), t.definitionName);
    EXPECT_EQ(body.value("footholdGlobalPoint").toPointF(), QPointF(1024, kStageH / 2));
    // A drag distance is a length and never negative, so -1 can mark a tap.
    EXPECT_EQ(body.value("dragDistance").toDouble(), -1.0);
  }
}

TEST_F(ToolboxTest, ATouchThatMovedAndNeverLiftedAddsNothing) {
  buildToolbox();
  const QPointF p = tileCentre(*basic(), 1);
  stage_->touchBegan(1, p.x(), p.y());
  // About 2.2 units: too short to lift the copy, but enough that the touch no longer counts as a
  // tap.
  stage_->touchMoved(1, p.x() - 2, p.y() + 1);
  stage_->touchEnded(1, p.x() - 2, p.y() + 1);
  EXPECT_TRUE(recorder_->bodies.empty());
}

TEST_F(ToolboxTest, TouchesBetweenTilesAreIgnored) {
  buildToolbox();
  const QPointF gap = basic()->localToGlobal(QPointF(236, 100));  // between columns 0 and 1
  stage_->touchBegan(1, gap.x(), gap.y());
  stage_->touchEnded(1, gap.x(), gap.y());
  EXPECT_TRUE(recorder_->bodies.empty());
}

TEST_F(ToolboxTest, TileOfAnAbsentClassAsksForANameTheRegistryCannotMake) {
  buildToolbox();
  // Basic tile 3 is the blue wire, which this edition does not have.
  const auto& tile = basic()->equipmentIconVector.at(3);
  ASSERT_EQ(tile->definitionName(), "experimentalApparatus.Electricity::ElecWireBlue");
  EXPECT_NE(tile->icon->texture(), nullptr);
  const QPointF p = tileCentre(*basic(), 3);
  stage_->touchBegan(1, p.x(), p.y());
  stage_->touchEnded(1, p.x(), p.y());
  ASSERT_EQ(recorder_->bodies.size(), 1u);
  const QString name = recorder_->bodies.front().value("definitionName").toString();
  EXPECT_EQ(name, tile->definitionName());
  // The tile is shown and asks like the others; that the class is missing comes out only here,
  // when the registry returns null, so whoever creates the piece has to expect that.
  EXPECT_EQ(physics::utils::ClassRegister::instance().createApparatus(name), nullptr);
}

struct HitCase {
  QPointF p;
  int index;  // -1: none
};

// Tiles are 206 units wide and high, 226 apart in two columns, with a margin of 20, and the far
// edge is not part of the tile: 225.9 hits and 226 misses. For (300, 1000) the column is 1 and the
// row is (1000 - 20) / 226, cut to 4, so the number is 4 x 2 + 1 = 9. An x of 472, where a third
// column would begin, gives none.
TEST(EquipmentToolNavigationHitTest, MapsContentPointsToTileNumbersByArithmetic) {
  const HitCase cases[] = {
      {{20, 20}, 0},      {{225.9, 225.9}, 0}, {{19.9, 100}, -1},   {{226, 100}, -1},
      {{245.9, 100}, -1}, {{246, 20}, 1},      {{451.9, 225.9}, 1}, {{452, 100}, -1},
      {{100, 226}, -1},   {{100, 246}, 2},     {{300, 1000}, 9},    {{-0.1, 30}, -1},
      {{30, -0.1}, -1},   {{472, 20}, -1},     {{700, 20}, -1},
  };
  for (const HitCase& c : cases) {
    const auto index = EquipmentToolNavigationAbstract::tileIndexAt(c.p);
    EXPECT_EQ(index.value_or(-1), c.index) << c.p.x() << "," << c.p.y();
  }
  // The reverse mapping: tile 3 is in column 1 and row 1, so 20 + 226 = 246 both ways.
  EXPECT_EQ(EquipmentToolNavigationAbstract::tilePosition(0), QPointF(20, 20));
  EXPECT_EQ(EquipmentToolNavigationAbstract::tilePosition(3), QPointF(246, 246));
  EXPECT_EQ(EquipmentToolNavigationAbstract::tilePosition(4), QPointF(20, 472));
}

TEST_F(ToolboxTest, HitTestFollowsTheScrollPositionAndTheNumberOfTiles) {
  buildToolbox();
  const auto basicGrid = basic();
  EXPECT_EQ(basicGrid->hitTestEquipmentIcon({100, 1000}), basicGrid->equipmentIconVector.at(8));
  // Beside the last tile (25) in the thirteenth row: no tile.
  EXPECT_EQ(basicGrid->hitTestEquipmentIcon({300, 2780}), nullptr);
  // The first tile of that row has index 24 and is the last one. By arithmetic alone the point
  // beside it would give 25, so the number has to be checked against the tiles there are.
  EXPECT_NE(basicGrid->hitTestEquipmentIcon({100, 2780}), nullptr);

  // The Senior grid's 20 rows (4540 units) scroll in its 1304 units; scrolled to the end, a
  // touch lands on a row below the one it would hit unscrolled.
  view_->showSeniorNavi();
  settle();
  const auto grid = view_->equipmentToolNavigationSenior;
  grid->setVerticalScrollPosition(grid->maxVerticalScrollPosition());
  const double scroll = grid->verticalScrollPosition();
  // The content height is 20 + 20 x 226 = 4540, so the list can scroll 3236 units.
  ASSERT_NEAR(scroll, 4540 - 1304, 1e-9);
  // Row 15's first tile (content y 3460), inside the scrolled viewport.
  const QPointF p = grid->localToGlobal(QPointF(100, 3460 - scroll));
  // The touch lands at y 3460 - 3236 = 224 in the grid, which would be row 0 unscrolled. With the
  // scroll added it is row 15, so index 30.
  stage_->touchBegan(1, p.x(), p.y());
  stage_->touchEnded(1, p.x(), p.y());
  ASSERT_EQ(recorder_->bodies.size(), 1u);
  EXPECT_EQ(recorder_->bodies.front().value("definitionName").toString(),
            grid->equipmentIconVector.at(30)->definitionName());
}

}  // namespace
}  // namespace toolboxtest
