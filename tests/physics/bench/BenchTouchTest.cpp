#include <QLineF>
#include <cmath>
#include <limits>

#include "BenchKit.h"
#include "physics/PhysicsBridge.h"
#include "physics/view/CircuitDiagramView.h"
#include "physics/view/CommonEvent.h"
#include "physics/view/property/MinPropertySet.h"
#include "physics/view/property/PropertySet.h"

namespace benchkit {
namespace {

using physics::AppStr;

// ---- Placement ----

struct PlacementCase {
  const char* label;
  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.label; }
  QString className;
  std::optional<QPointF> point;
  double dragDistance;
  std::optional<bool> playSound;
  QPointF expected;
  bool sound;
};

class PlacementTest : public BenchTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, PlacesTheShellAndPushesOneSnapshot) {
  const PlacementCase& c = GetParam();
  const auto shell = drop(c.className, c.point, c.dragDistance, c.playSound);
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(at(*shell), c.expected);
  EXPECT_EQ(soundsPlayed(), c.sound ? QStringList{"tuo_chu_dong_xi"} : QStringList{});

  // The invariants of an apparatus on the bench.
  const auto apparatus = shell->apparatus();
  ASSERT_NE(apparatus, nullptr);
  EXPECT_EQ(shell->name(), "component");
  EXPECT_EQ(shell->numChildren(), 1);
  EXPECT_EQ(shell->child(), apparatus);
  EXPECT_EQ(at(*apparatus), QPointF(0, 0));
  EXPECT_EQ(apparatus->container.lock(), bench->equipmentContainer());
  EXPECT_EQ(apparatus->realer.lock(), shell);
  EXPECT_EQ(shell->parent(), bench->equipmentContainer());

  ASSERT_EQ(snapshots().size(), 1u);
  const QVariantList& snapshot = snapshots().front();
  ASSERT_EQ(snapshot.size(), 1);
  EXPECT_EQ(snapshot[0].toMap().value("classType").toString(), apparatus->qualifiedClassName());
  EXPECT_EQ(snapshot[0].toMap().value("x").toDouble(), c.expected.x());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PlacementTest,
    ::testing::Values(
        // A 200 x 100 apparatus is centred on the drop point.
        PlacementCase{"Centred", kBox, QPointF(500, 600), 200, {}, {400, 550}, true},
        // A wire's top-left goes to the drop point plus its offset (-92, 0).
        PlacementCase{"DragDropPoint", kWire, QPointF(500, 600), 200, {}, {408, 600}, true},
        // A tap on the toolbox: the apparatus' own point wins over the asked-for one.
        PlacementCase{"OwnPointForTap", kFoothold, QPointF(500, 600), -1, {}, {774, 718}, true},
        PlacementCase{
            "OwnPointWithoutAskedPoint", kFoothold, std::nullopt, -1, {}, {774, 718}, true},
        // A real drag uses the asked-for point.
        PlacementCase{"AskedPointForDrag", kFoothold, QPointF(500, 600), 200, {}, {400, 550}, true},
        // Quiet add.
        PlacementCase{"Silent", kBox, QPointF(500, 600), 200, false, {400, 550}, false},
        // No drop point: no placement and no sound.
        PlacementCase{"NoPoint", kBox, std::nullopt, -1, {}, {0, 0}, false}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Dragging within bounds ----

struct ClampCase {
  const char* label;
  friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.label; }
  double width;
  std::optional<QRectF> dragrect;
  std::optional<QRectF> dragBound;
  QPointF dragBy;
  QPointF expected;
};

class DragClampTest : public BenchTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(DragClampTest, HoldsTheApparatusInItsArea) {
  const ClampCase& c = GetParam();
  auto box = put(std::make_shared<Box>(c.width, 100), 500, 500);
  box->rect = c.dragrect;
  box->bound = c.dragBound;
  const QPointF grab(510, 510);
  dragTo(grab, grab + c.dragBy, 8);
  EXPECT_EQ(at(*shellOf(box)), c.expected);
  // Every step reports the finger's own movement, before the hold.
  EXPECT_EQ(box->dragSteps, 8);
  ASSERT_EQ(box->moves.size(), 8u);
  EXPECT_EQ(box->moves.back(), c.dragBy / 8);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragClampTest,
    ::testing::Values(
        ClampCase{"RightEdge", 300, {}, {}, {4000, 0}, {2048 - 300, 500}},
        ClampCase{"LeftEdge", 300, {}, {}, {-4000, 0}, {0, 500}},
        ClampCase{"BottomEdge", 300, {}, {}, {0, 4000}, {500, 1536 - 100}},
        // The default area starts below the header, so the apparatus can be taken again.
        ClampCase{"TopEdge", 300, {}, {}, {0, -4000}, {500, 112}},
        ClampCase{"InsideStays", 300, {}, {}, {100, 50}, {600, 550}},
        // Only the part (10, 20, 100, 50) of the apparatus must stay on the bench.
        ClampCase{"RectRight", 300, QRectF(10, 20, 100, 50), {}, {4000, 0}, {1938, 500}},
        ClampCase{"RectLeft", 300, QRectF(10, 20, 100, 50), {}, {-4000, 0}, {-10, 500}},
        ClampCase{"RectBottom", 300, QRectF(10, 20, 100, 50), {}, {0, 4000}, {500, 1536 - 70}},
        ClampCase{"RectTop", 300, QRectF(10, 20, 100, 50), {}, {0, -4000}, {500, 112 - 20}},
        // An area of its own.
        ClampCase{"BoundRight", 300, {}, QRectF(100, 200, 800, 600), {4000, 0}, {600, 500}},
        ClampCase{"BoundLeft", 300, {}, QRectF(100, 200, 800, 600), {-4000, 0}, {100, 500}},
        ClampCase{"BoundBottom", 300, {}, QRectF(100, 200, 800, 600), {0, 4000}, {500, 700}},
        ClampCase{"BoundAndRect",
                  300,
                  QRectF(10, 20, 100, 50),
                  QRectF(100, 200, 800, 600),
                  {4000, 4000},
                  {790, 730}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BenchTest, TreeApparatusIsNeverHeldInTheArea) {
  auto tree = put(std::make_shared<TreeBox>(), 500, 500);
  dragTo({510, 510}, {4510, 510});
  EXPECT_EQ(shellOf(tree)->x(), 4500);
}

// ---- Raising ----

struct TierCase {
  const char* label;
  friend void PrintTo(const TierCase& c, std::ostream* os) { *os << c.label; }
  std::vector<std::shared_ptr<BASEElectricity>> (*make)();
  int touched;                // index, bottom to top
  std::vector<int> expected;  // former indexes, bottom to top
};

std::vector<std::shared_ptr<BASEElectricity>> magnetCellScopeCoilWire() {
  return {std::make_shared<MagnetBar>(), std::make_shared<DryCell>(),
          std::make_shared<ElectriScope>(), std::make_shared<SpacedCoil>(),
          std::make_shared<TestWire>()};
}

std::vector<std::shared_ptr<BASEElectricity>> sameTierRows() {
  // Tier 2 in table rows 13, 9, 7; then the touched coil (tier 2, row 22).
  return {std::make_shared<Plate>(), std::make_shared<ElectriScope>(),
          std::make_shared<KulunBalance>(), std::make_shared<SpacedCoil>()};
}

std::vector<std::shared_ptr<BASEElectricity>> cellBetweenWires() {
  return {std::make_shared<TestWire>(), std::make_shared<DryCell>(), std::make_shared<TestWire>(),
          std::make_shared<MagnetBar>()};
}

class TierRaiseTest : public BenchTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(TierRaiseTest, OrdersTheBench) {
  const TierCase& c = GetParam();
  const auto apparatus = c.make();
  // Side by side, so that each is touched alone.
  for (std::size_t i = 0; i < apparatus.size(); ++i) put(apparatus[i], 250.0 * double(i), 300);
  tap(250.0 * c.touched + 50, 350);
  std::vector<std::shared_ptr<DisplayObject>> expected;
  for (int i : c.expected) expected.push_back(apparatus[std::size_t(i)]);
  EXPECT_EQ(order(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, TierRaiseTest,
    ::testing::Values(
        // The bench's own example: touching the coil gives electroscope, coil, bar magnet, dry
        // cell, wire.
        TierCase{"CoilAmongTiers", magnetCellScopeCoilWire, 3, {2, 3, 0, 1, 4}},
        // Same-tier apparatus close up below by their table row.
        TierCase{"SameTierByRow", sameTierRows, 3, {2, 1, 0, 3}},
        // An untiered apparatus goes on top, then every wire above it in their former order.
        TierCase{"UntieredThenWires", cellBetweenWires, 1, {3, 1, 0, 2}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BenchTest, TreeRaiseLiftsTheRootAndItsElementsInPreOrder) {
  auto other = put(std::make_shared<Box>(), 1200, 300);
  auto child2 = put(std::make_shared<TreeBox>(), 900, 300);
  auto root = put(std::make_shared<TreeBox>(), 0, 300);
  auto grandchild = put(std::make_shared<TreeBox>(), 600, 300);
  auto child1 = put(std::make_shared<TreeBox>(), 300, 300);
  for (const auto& [parent, element] :
       {std::pair{root, child1}, std::pair{root, child2}, std::pair{child1, grandchild}}) {
    parent->addElement(element);
    element->setTreeParent(parent);
  }
  auto top = put(std::make_shared<Box>(), 1500, 300);
  // Touching a leaf raises the whole tree from its root.
  tap(650, 350);
  EXPECT_EQ(order(), (std::vector<std::shared_ptr<DisplayObject>>{other, top, root, child1,
                                                                  grandchild, child2}));
}

// ---- Taps ----

struct TapCase {
  const char* label;
  friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.label; }
  double distance;
  qint64 ms;
  bool opensPanel;
};

class TapThresholdTest : public BenchTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapThresholdTest, OpensAPanelOnlyForATap) {
  const TapCase& c = GetParam();
  auto box = put(std::make_shared<Box>(), 300, 300);
  began(400, 350);
  if (c.distance > 0) moved(400 + c.distance, 350, c.ms / 2);
  ended(400 + c.distance, 350, c.ms - (c.distance > 0 ? c.ms / 2 : 0));
  const bool shown = bench->minSet && bench->minSet->parent() == bench;
  EXPECT_EQ(shown, c.opensPanel);
  // Tap or not, the end of the touch takes a snapshot that holds the apparatus.
  ASSERT_EQ(snapshots().size(), 1u);
  EXPECT_EQ(snapshots().front().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TapThresholdTest,
                         ::testing::Values(TapCase{"Still", 0, 0, true},
                                           TapCase{"ExactlyTwentyUnits", 20, 100, true},
                                           TapCase{"TwentyOneUnits", 21, 100, false},
                                           TapCase{"Exactly150ms", 0, 150, true},
                                           TapCase{"After151ms", 0, 151, false},
                                           TapCase{"BothAtTheLimit", 20, 150, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BenchTest, TapAsksForTheOptionOrTheCommonPanel) {
  auto plain = put(std::make_shared<Box>(), 300, 600);
  auto options = put(std::make_shared<OptionBox>(), 800, 600);
  const auto small =
      mediator->getCustomPropertySet(physics::mediator::BodyMediator::DEFAULT_PROPERTY_SET);
  const auto big =
      mediator->getCustomPropertySet(physics::mediator::BodyMediator::ELEC_PROPERTY_SET);

  tap(350, 650);
  EXPECT_EQ(bench->minSet, small);
  EXPECT_EQ(small->parent(), bench);
  tap(850, 650);
  EXPECT_EQ(bench->minSet, big);
  EXPECT_EQ(big->parent(), bench);
  EXPECT_EQ(small->parent(), nullptr);  // one panel at a time
  EXPECT_EQ(
      std::dynamic_pointer_cast<physics::view::property::PropertySet>(big)->currentEquipmentShell(),
      shellOf(options));
  // Every tap takes its snapshot.
  EXPECT_EQ(snapshots().size(), 2u);
}

TEST_F(BenchTest, TapOnAButtonOfTheApparatusOpensNoPanel) {
  auto box = put(std::make_shared<ButtonBox>(), 300, 300);
  tap(470, 370);  // on "power_button"
  EXPECT_EQ(bench->minSet, nullptr);
  tap(320, 320);  // elsewhere on the same apparatus
  ASSERT_NE(bench->minSet, nullptr);
  EXPECT_EQ(bench->minSet->parent(), bench);
}

// ---- Selection ----

TEST_F(BenchTest, TouchOnEmptyBenchSelectsNothingAndTapsTheBlankArea) {
  auto box = put(std::make_shared<Box>(), 300, 300);
  auto wire = put(std::make_shared<TestWire>(), 800, 300);
  int blankTaps = 0;
  const auto listener =
      physics::PhysicsBridge::addEventListener(physics::view::CommonEvent::CLICK_BLANK_AREA,
                                               [&](platform::display::Event&) { ++blankTaps; });
  const auto before = order();

  began(1200, 900);
  ended(1205, 900);
  EXPECT_EQ(blankTaps, 2);  // once from each container
  EXPECT_EQ(order(), before);
  EXPECT_TRUE(snapshots().empty());
  EXPECT_EQ(bench->currentSelectEquipmentShell(), nullptr);

  dragTo({1200, 900}, {1215, 900});  // too far for a tap
  EXPECT_EQ(blankTaps, 2);
  // On an apparatus: only the hardware container, which the touch is not inside, reports it.
  tap(350, 350);
  EXPECT_EQ(blankTaps, 3);
  physics::PhysicsBridge::removeEventListener(physics::view::CommonEvent::CLICK_BLANK_AREA,
                                              listener);
}

TEST_F(BenchTest, WireIsTakenOnlyByItsHeadsAndNeverMovedByTheBench) {
  auto below = put(std::make_shared<Box>(300, 100), 800, 300);
  auto wire = put(std::make_shared<TestWire>(), 800, 320);
  auto top = put(std::make_shared<Box>(), 100, 100);
  const int blackboardTouches = bench->circuitDiagramView->touchCalls();

  // On a head: the wire's shell is neither raised nor dragged.
  dragTo({815, 335}, {1015, 535});
  EXPECT_EQ(at(*shellOf(wire)), QPointF(800, 320));
  EXPECT_EQ(order().back(), top);
  EXPECT_EQ(bench->currentSelectEquipmentShell(), nullptr);
  EXPECT_EQ(bench->circuitDiagramView->touchCalls(), blackboardTouches + 1);

  // On the line between the heads the search goes on below: the box is taken.
  dragTo({900, 340}, {950, 390});
  EXPECT_EQ(at(*shellOf(below)), QPointF(850, 350));
  EXPECT_EQ(bench->currentSelectEquipmentShell(), shellOf(below));
  // Raised, with the wire back above it.
  EXPECT_EQ(order(), (std::vector<std::shared_ptr<DisplayObject>>{top, below, wire}));
}

TEST_F(BenchTest, ApparatusThatTakesTheTouchItselfIsRaisedButNotMoved) {
  auto knob = put(std::make_shared<KnobBox>(), 300, 300);
  auto other = put(std::make_shared<Box>(), 700, 300);
  dragTo({350, 350}, {550, 550});
  EXPECT_EQ(at(*shellOf(knob)), QPointF(300, 300));
  EXPECT_EQ(order().back(), knob);

  // One that takes it in the middle of a drag stops following the finger.
  knob->setCannotSystemDrag(false);
  knob->grabsOnBegan = false;
  began(350, 350);
  moved(400, 350);
  knob->setCannotSystemDrag(true);
  moved(600, 350);
  ended(600, 350);
  EXPECT_EQ(at(*shellOf(knob)), QPointF(350, 300));
}

TEST_F(BenchTest, CannotDragAnswerStopsTheSearchAndCantToTopKeepsThePlace) {
  struct Stubborn : Box {
    bool checkCannotDragFun() override { return true; }
  };
  struct Low : Box {
    bool cantToTop() const override { return true; }
  };
  auto low = put(std::make_shared<Low>(), 300, 300);
  auto stubborn = put(std::make_shared<Stubborn>(), 700, 300);
  auto top = put(std::make_shared<Box>(), 1100, 300);
  dragTo({750, 350}, {850, 450});
  EXPECT_EQ(at(*shellOf(stubborn)), QPointF(700, 300));
  EXPECT_EQ(order().back(), top);
  dragTo({350, 350}, {450, 350});
  EXPECT_EQ(at(*shellOf(low)), QPointF(400, 300));
  EXPECT_EQ(order().front(), low);
}

TEST_F(BenchTest, AnApparatusPushedUnderTheHeaderCanBeTakenAgain) {
  auto box = put(std::make_shared<Box>(300, 100), 500, 500);
  dragTo({510, 510}, {510, -800});
  ASSERT_EQ(at(*shellOf(box)), QPointF(500, AppStr::HEADER_VIEW_HEIGHT));
  // Just below the header the finger finds it and drags it back down.
  const double below = AppStr::HEADER_VIEW_HEIGHT + 10;
  dragTo({600, below}, {600, below + 300});
  EXPECT_EQ(bench->currentSelectEquipmentShell(), shellOf(box));
  EXPECT_EQ(at(*shellOf(box)), QPointF(500, AppStr::HEADER_VIEW_HEIGHT + 300));
}

// ---- Several fingers ----

struct FingersCase {
  const char* label;
  friend void PrintTo(const FingersCase& c, std::ostream* os) { *os << c.label; }
  bool secondLiftsFirst;
};

class SecondFingerTest : public BenchTest, public ::testing::WithParamInterface<FingersCase> {
 protected:
  void touch(int id, void (platform::display::Stage::*what)(int, double, double), QPointF p) {
    clock->advance(16);
    ((*stage).*what)(id, p.x(), p.y());
  }
};

TEST_P(SecondFingerTest, TakesNoDragOverAndMovesNothing) {
  using platform::display::Stage;
  auto a = put(std::make_shared<Box>(), 300, 300);
  auto b = put(std::make_shared<Box>(), 900, 300);
  auto top = put(std::make_shared<Box>(), 1500, 900);
  touch(1, &Stage::touchBegan, {350, 350});
  touch(1, &Stage::touchMoved, {400, 350});
  ASSERT_EQ(at(*shellOf(a)), QPointF(350, 300));
  const auto orderWhileDragging = order();

  // A second finger on B: B is neither raised nor selected nor moved.
  touch(2, &Stage::touchBegan, {950, 350});
  EXPECT_EQ(order(), orderWhileDragging);
  EXPECT_EQ(bench->currentSelectEquipmentShell(), shellOf(a));
  touch(2, &Stage::touchMoved, {1100, 500});
  EXPECT_EQ(at(*shellOf(b)), QPointF(900, 300));
  EXPECT_EQ(at(*shellOf(a)), QPointF(350, 300));
  // The first finger still drags A.
  touch(1, &Stage::touchMoved, {500, 400});
  EXPECT_EQ(at(*shellOf(a)), QPointF(450, 350));

  if (GetParam().secondLiftsFirst) {
    touch(2, &Stage::touchEnded, {1100, 500});
    touch(1, &Stage::touchMoved, {600, 400});
    EXPECT_EQ(at(*shellOf(a)), QPointF(550, 350));
    touch(1, &Stage::touchEnded, {600, 400});
    EXPECT_EQ(snapshots().size(), 1u);
  } else {
    touch(1, &Stage::touchEnded, {500, 400});
    EXPECT_EQ(snapshots().size(), 1u);
    // The finger left on the bench now comes first, but it made no selection: nothing jumps.
    touch(2, &Stage::touchMoved, {1200, 600});
    touch(2, &Stage::touchEnded, {1200, 600});
    EXPECT_EQ(at(*shellOf(a)), QPointF(450, 350));
    EXPECT_EQ(snapshots().size(), 2u);
  }
  EXPECT_EQ(at(*shellOf(b)), QPointF(900, 300));
  EXPECT_EQ(at(*shellOf(top)), QPointF(1500, 900));
  EXPECT_TRUE(stage->touches().empty());
}

INSTANTIATE_TEST_SUITE_P(Lifts, SecondFingerTest,
                         ::testing::Values(FingersCase{"SecondLiftsFirst", true},
                                           FingersCase{"FirstLiftsFirst", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BenchTest, AFingerOnTheEmptyBenchLeavesTheApparatusToTheNextFinger) {
  auto a = put(std::make_shared<Box>(), 300, 300);
  clock->advance(16);
  stage->touchBegan(1, 1000, 1000);  // the catcher: no apparatus
  clock->advance(16);
  stage->touchBegan(2, 350, 350);
  clock->advance(16);
  stage->touchMoved(2, 450, 400);
  EXPECT_EQ(at(*shellOf(a)), QPointF(400, 350));
  clock->advance(16);
  stage->touchEnded(2, 450, 400);
  clock->advance(16);
  stage->touchEnded(1, 1000, 1000);
}

// ---- Values that are no numbers ----

TEST_F(BenchTest, RecordCoordinatesThatAreNoFiniteNumbersAreRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* label;
    QVariant x, y;
    QPointF expected;  // the shell stood at (300, 400)
  } cases[] = {
      {"Finite", 250.5, -40.0, {250.5, -40}},
      {"NaN", nan, nan, {300, 400}},
      {"Infinite", inf, -inf, {300, 400}},
      {"NaNXOnly", nan, 10.0, {300, 10}},
      {"Text", QStringLiteral("left"), QStringLiteral("12"), {300, 12}},
      {"Absent", QVariant(), QVariant(), {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto box = put(std::make_shared<Box>(), 300, 400);
    QVariantMap record = shellOf(box)->getData();
    record.remove(QStringLiteral("x"));
    record.remove(QStringLiteral("y"));
    if (c.x.isValid()) record.insert(QStringLiteral("x"), c.x);
    if (c.y.isValid()) record.insert(QStringLiteral("y"), c.y);
    shellOf(box)->setData(record);
    EXPECT_EQ(at(*shellOf(box)), c.expected);
    // A rebuild from such a record leaves the coordinate at the new shell's 0.
    bench->updateEquipmentContainer({record});
    ASSERT_EQ(bench->getEquipmentShellArray().size(), 1u);
    const auto rebuilt = bench->getEquipmentShellArray().front();
    EXPECT_TRUE(std::isfinite(rebuilt->x()) && std::isfinite(rebuilt->y()));
    bench->equipmentRemoveChildren();
  }
}

TEST_F(BenchTest, ATouchPositionThatIsNoFiniteNumberMovesNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const QPointF bad[] = {{nan, 350}, {400, nan}, {inf, 350}, {-inf, -inf}};
  for (const QPointF& p : bad) {
    SCOPED_TRACE(::testing::PrintToString(p));
    auto box = put(std::make_shared<Box>(), 300, 300);
    snapshots().clear();
    began(350, 350);
    moved(p.x(), p.y());
    EXPECT_EQ(at(*shellOf(box)), QPointF(300, 300));
    EXPECT_TRUE(box->moves.empty());
    // The next good sample moves it by the finger's way from its last good place.
    moved(360, 370);
    EXPECT_EQ(at(*shellOf(box)), QPointF(310, 320));
    // Lifted at no number, the finger ends where it last stood.
    ended(p.x(), p.y());
    EXPECT_EQ(at(*shellOf(box)), QPointF(310, 320));
    EXPECT_TRUE(stage->touches().empty());
    EXPECT_EQ(snapshots().size(), 1u);
    // Put down at no number, nothing begins.
    began(p.x(), p.y());
    EXPECT_TRUE(stage->touches().empty());
    bench->equipmentRemoveChildren();
  }
}

TEST_F(BenchTest, DragThatBindsTheApparatusRemovesItWithoutTheDeleteSound) {
  auto box = put(std::make_shared<Box>(), 300, 300);
  auto keep = put(std::make_shared<Box>(), 900, 300);
  box->bindsOnDrop = true;
  tap(350, 350);  // no drag: nothing is bound
  EXPECT_EQ(bench->getEquipmentShellArray().size(), 2u);
  dragTo({350, 350}, {450, 350});
  EXPECT_EQ(bench->getEquipmentShellArray().size(), 1u);
  EXPECT_EQ(shellOf(box), nullptr);
  EXPECT_TRUE(box->isDisposed());
  EXPECT_TRUE(soundsPlayed().isEmpty());
  ASSERT_EQ(snapshots().size(), 2u);
  EXPECT_EQ(snapshots().back().size(), 1);  // taken after the removal
}

}  // namespace
}  // namespace benchkit
