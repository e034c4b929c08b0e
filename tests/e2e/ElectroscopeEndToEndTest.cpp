// A teacher's electroscope lesson on the whole application: the pointer electroscope charged by
// induction and then by contact with a positive body, the torsion balance touched by a negative
// body, the charged electroscope shielded inside the metal cage; then the parallel-plate
// capacitor wired to an electroscope while its plate is pulled away and slid off and the slab
// goes in, and a capacitor holding the slab deleted and brought back by undo.
//
// The stage is drawn after each step under the build folder (test-pictures/e2e_*.png).

#include <cmath>

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriScope.h"
#include "experimentalApparatus/ElecMagnetTool/FixedCharge.h"
#include "experimentalApparatus/ElecMagnetTool/MwetalGauze.h"
#include "experimentalApparatus/ElecMagnetTool/ParallelPlateCondenser.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "physics/base/BaseButton.h"
#include "physics/base/KvLabel.h"
#include "physics/view/SettingToolView.h"
#include "physics/view/property/MinPropertySet.h"
#include "physics/view/property/PropertySet.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;

class ElectroscopeEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  // Drags a body held at `grip` so that its origin moves by `by`.
  void shift(QPointF grip, QPointF by) {
    drag(grip, grip + by);
    wait(0.3);
  }
  // The left plate held by its face.
  static QPointF plateGrip(const ParallelPlateCondenser& c) {
    return c.leftPlate->localToGlobal(QPointF(130, 100));
  }
  // Drags the left plate so that it would move by `by` (it stops at its limits).
  void movePlate(const ParallelPlateCondenser& c, QPointF by) { shift(plateGrip(c), by); }
  // Carries the slab by a point on it so that its point (30, 150) lands on the capacitor's
  // point `at` (in the capacitor's own units).
  void slabTo(const Electrolyte& slab, const ParallelPlateCondenser& c, QPointF at) {
    const QPointF grip = slab.localToGlobal(QPointF(20, 100));
    shift(grip, c.localToGlobal(at) - slab.localToGlobal(QPointF(30, 150)));
  }
  // What the electroscope shows across the capacitor alone: half its EMF (0.5 ohm each).
  static double reading(QPointF plate, bool slab) {
    return ElectriScope::pointerDegrees(
        ElectriScope::voltageReading(ParallelPlateCondenser::emfFor(plate, slab) / 2));
  }
  static bool shellShownAt(const StaticElectriBC& body, QPointF* at = nullptr) {
    const auto shell = body.realer.lock();
    if (!shell) return false;
    if (at) *at = QPointF(shell->x(), shell->y());
    return shell->visible() && shell->stageObject() != nullptr;
  }
  // Opens the panel of the apparatus by a tap at `p` and taps its delete label.
  void deleteByPanel(QPointF p) {
    tap(p);
    wait(0.3);
    const auto& set = bench_->minSet;
    ASSERT_NE(set, nullptr) << "no panel opened";
    std::shared_ptr<platform::display::DisplayObject> label;
    if (const auto small = std::dynamic_pointer_cast<physics::view::property::MinPropertySet>(set))
      label = small->deleteLabel();
    else if (const auto big = std::dynamic_pointer_cast<physics::view::property::PropertySet>(set))
      label = big->delBtn();
    ASSERT_NE(label, nullptr);
    tap(label->getBounds(nullptr).center());
    wait(0.3);
  }
};

TEST_F(ElectroscopeEndToEndTest, InductionContactBalanceAndShielding) {
  const int errorsBefore = platform::device::UncaughtErrors::reportedCount();
  // ---- Induction, then contact ----
  const auto scope = take<ElectriScope>("ElectriScope", {700, 1000});
  ASSERT_TRUE(scope);
  EXPECT_NEAR(scope->pointerAngle(), -50, 1e-9);
  const QPointF knob = scope->elecPoint;
  const auto plus = take<PositiveObject>("PositiveObject", {300, 1100});
  ASSERT_TRUE(plus);
  // Its ball 60 units left of the knob, not touching it.
  const QPointF ball = plus->elecPoint + QPointF(0, 30);
  shift(ball, knob + QPointF(-100, 0) - plus->elecPoint);
  EXPECT_GT(scope->ganNum(), 0);
  EXPECT_GT(scope->pointerAngle(), -50);
  EXPECT_DOUBLE_EQ(scope->elecNum(), 0);
  picture("electroscope_1_induction");
  // Touched: the charge is shared, 50 each, and stays when the body is taken away.
  shift(plus->elecPoint + QPointF(0, 30), knob + QPointF(0, -10) - plus->elecPoint);
  EXPECT_DOUBLE_EQ(scope->elecNum(), 50);
  EXPECT_DOUBLE_EQ(plus->elecNum(), 50);
  shift(plus->elecPoint + QPointF(0, 30), QPointF(-400, 200));
  EXPECT_NEAR(scope->pointerAngle(), 25, 1e-9);
  picture("electroscope_2_contact");

  // ---- The torsion balance touched by a negative body ----
  const auto balance = take<CoulombBalance>("CoulombBalance", {1150, 1000});
  const auto minus = take<NegativeObject>("NegativeObject", {1450, 1300});
  ASSERT_TRUE(balance && minus);
  shift(minus->elecPoint + QPointF(0, 30), balance->elecPoint + QPointF(0, -10) - minus->elecPoint);
  EXPECT_DOUBLE_EQ(balance->elecNum(), -50);
  EXPECT_NEAR(balance->beamHolder->rotation() * 180 / M_PI, -15, 1e-9);
  picture("electroscope_3_balance");

  // ---- The charged electroscope in the cage: a charge brought near changes nothing ----
  const auto cage = take<MwetalGauze>("MwetalGauze", {900, 1300});
  ASSERT_TRUE(cage);
  shift(origin(*cage) + QPointF(200, 200), knob - QPointF(200, 150) - origin(*cage));
  EXPECT_TRUE(MwetalGauze::shields(cage->get_zhaoRect(), scope->elecPoint));
  const double shown = scope->pointerAngle();
  shift(minus->elecPoint + QPointF(0, 30), knob + QPointF(-240, 0) - minus->elecPoint);
  EXPECT_TRUE(scope->isLock);
  EXPECT_DOUBLE_EQ(scope->pointerAngle(), shown);
  EXPECT_DOUBLE_EQ(scope->elecNum(), 50);
  picture("electroscope_4_cage");

  EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore);
}

TEST_F(ElectroscopeEndToEndTest, TheCapacitorReadOnAnElectroscopeAsItsPlatePartsAndTheSlabGoesIn) {
  const int errorsBefore = platform::device::UncaughtErrors::reportedCount();
  const auto condenser = take<ParallelPlateCondenser>("ParallelPlateCondenser", {600, 800});
  const auto scope = take<ElectriScope>("ElectriScope", {1300, 900});
  ASSERT_TRUE(condenser && scope);
  std::shared_ptr<experimentalApparatus::Electricity::ElecWire> wires[2];
  const QPointF parks[2] = {{900, 1350}, {700, 300}};
  for (int i = 0; i < 2; ++i) {
    wires[i] = dragOut<experimentalApparatus::Electricity::ElecWire>("ElecWire", parks[i]);
    ASSERT_TRUE(wires[i]);
  }
  connect(*wires[0], terminal(*condenser, "bposter0"), terminal(*scope, "bposter1"));
  connect(*wires[1], terminal(*condenser, "bposter1"), terminal(*scope, "bposter0"));
  // The solver's voltages are good to a few parts in a million.
  const double close = 1e-3;
  // Nothing moved yet: no voltage, the pointer at rest.
  EXPECT_DOUBLE_EQ(condenser->Power, 0);
  EXPECT_NEAR(scope->pointerAngle(), -50, 1e-9);

  // The plates brought as near as they go: the least reading.
  movePlate(*condenser, {400, 0});
  EXPECT_EQ(condenser->platePosition(), QPointF(158, 0));
  const double nearest = scope->pointerAngle();
  EXPECT_NEAR(nearest, reading({158, 0}, false), close);
  EXPECT_GT(nearest, -50);
  picture("capacitor_1_plates_near");
  // Pulled apart: the same charge on a smaller capacitance, a larger reading.
  movePlate(*condenser, {-400, 0});
  EXPECT_EQ(condenser->platePosition(), QPointF(0, 0));
  const double apart = scope->pointerAngle();
  EXPECT_NEAR(apart, reading({0, 0}, false), close);
  EXPECT_GT(apart, nearest);
  // Slid off the other plate as well: larger still, the wire head going along with the plate.
  movePlate(*condenser, {0, 400});
  EXPECT_EQ(condenser->platePosition(), QPointF(0, 250));
  const double slidOff = scope->pointerAngle();
  EXPECT_NEAR(slidOff, reading({0, 250}, false), close);
  EXPECT_GT(slidOff, apart);
  EXPECT_LT(QLineF(stagePos(*wires[0]->h1_mc), terminal(*condenser, "bposter0")).length(), 2.0);
  picture("capacitor_2_apart_and_slid_off");

  // The slab pushed into the gap: taken in, its own picture hidden, the voltage halved.
  const auto slab = take<Electrolyte>("Electrolyte", {1100, 350});
  ASSERT_TRUE(slab);
  slabTo(*slab, *condenser, {268, 145});
  ASSERT_EQ(condenser->heldSlab(), slab);
  EXPECT_TRUE(condenser->slabShown());
  EXPECT_FALSE(shellShownAt(*slab));
  const double withSlab = scope->pointerAngle();
  EXPECT_NEAR(withSlab + 50, (slidOff + 50) / 2, close);
  picture("capacitor_3_slab_in");

  // A second slab is refused: it stays where it was let go and the reading does not change.
  const auto second = take<Electrolyte>("Electrolyte", {1100, 350});
  ASSERT_TRUE(second);
  slabTo(*second, *condenser, {268, 145});
  EXPECT_EQ(condenser->heldSlab(), slab);
  EXPECT_TRUE(shellShownAt(*second));
  EXPECT_NEAR(scope->pointerAngle(), withSlab, 1e-9);
  picture("capacitor_4_second_slab_refused");

  // The slab pulled out of the gap by its copy: shown again, the reading back.
  shift(condenser->slabCopy->localToGlobal(QPointF(20, 100)), {350, 0});
  EXPECT_EQ(condenser->heldSlab(), nullptr);
  EXPECT_TRUE(shellShownAt(*slab));
  EXPECT_NEAR(scope->pointerAngle(), slidOff, close);
  picture("capacitor_5_slab_out");

  EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore);
}

TEST_F(ElectroscopeEndToEndTest,
       UndoingTheDeletionOfACapacitorThatHoldsTheSlabLeavesTheSlabOutside) {
  const int errorsBefore = platform::device::UncaughtErrors::reportedCount();
  auto condenser = take<ParallelPlateCondenser>("ParallelPlateCondenser", {600, 800});
  auto slab = take<Electrolyte>("Electrolyte", {1100, 350});
  ASSERT_TRUE(condenser && slab);
  slabTo(*slab, *condenser, {268, 145});
  ASSERT_EQ(condenser->heldSlab(), slab);
  QPointF insertedAt;
  shellShownAt(*slab, &insertedAt);

  // Deleted through its panel: the slab it held comes back onto the bench.
  deleteByPanel(plateGrip(*condenser));
  EXPECT_EQ(find<ParallelPlateCondenser>(), nullptr);
  EXPECT_TRUE(shellShownAt(*slab));
  picture("capacitor_6_deleted");

  // Undo rebuilds the bench as it was with the slab inside: the capacitor comes back empty and
  // the slab lies outside, where it was let go into the gap.
  tap(bench_->settingToolView->undoButton->getBounds(nullptr).center());
  wait(0.5);
  condenser = find<ParallelPlateCondenser>();
  slab = find<Electrolyte>();
  ASSERT_TRUE(condenser && slab);
  EXPECT_EQ(condenser->heldSlab(), nullptr);
  EXPECT_FALSE(condenser->slabShown());
  EXPECT_DOUBLE_EQ(condenser->Power, 0);
  QPointF now;
  EXPECT_TRUE(shellShownAt(*slab, &now));
  EXPECT_EQ(now, insertedAt);
  picture("capacitor_7_undone");

  // The slab answers a finger: it moves, goes into the capacitor again and comes out.
  const QPointF before = origin(*slab);
  shift(slab->localToGlobal(QPointF(20, 100)), {0, 300});
  EXPECT_NEAR(origin(*slab).y() - before.y(), 300, 1e-6);
  slabTo(*slab, *condenser, {268, 145});
  EXPECT_EQ(condenser->heldSlab(), slab);
  shift(condenser->slabCopy->localToGlobal(QPointF(20, 100)), {350, 0});
  ASSERT_EQ(condenser->heldSlab(), nullptr);
  ASSERT_TRUE(shellShownAt(*slab));
  // And its panel deletes it.
  deleteByPanel(slab->localToGlobal(QPointF(20, 100)));
  EXPECT_EQ(find<Electrolyte>(), nullptr);
  picture("capacitor_8_slab_deleted");

  EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore);
}

}  // namespace
