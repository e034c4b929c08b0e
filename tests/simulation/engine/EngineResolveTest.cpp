// update_power, the capacitor's protocol and the coil's.

#include "EngineKit.h"

namespace enginetest {
namespace {

constexpr double kWire = 0.000001;

using simulation::ElecBranch;
using simulation::NodeBranchTable;

const ElecBranch* branchOf(const NodeBranchTable& table, const BASEElectricity* part) {
  for (const auto& b : table.branchArr) {
    if (b.isPart(part)) return &b;
  }
  return nullptr;
}

class EngineResolve : public EngineFixture {
 protected:
  struct Loop {
    std::shared_ptr<TestPart> source;
    std::shared_ptr<TestPart> load;
    std::vector<std::shared_ptr<TestWire>> wires;
  };
  Loop loopOf(std::shared_ptr<TestPart> source, std::shared_ptr<TestPart> load) {
    Loop l{source, load, {}};
    l.wires.push_back(wire(source->t(0), load->t(0)));
    l.wires.push_back(wire(load->t(1), source->t(1)));
    return l;
  }
};

TEST_F(EngineResolve, UpdatePowerReSolvesOnlyTheLoopOfTheElement) {
  auto one = loopOf(make<TestCell>(1.5, 0.5), make<TestLamp>(10.0));
  auto two = loopOf(make<TestCell>(3.0, 0.5), make<TestLamp>(20.0));
  auto box = make<InlandAmpereMeter>();  // unwired composite: still hears every re-solve
  solve();
  const int twoCalls = two.load->log.elecCalls;
  const double twoCurrent = *two.load->log.I;
  const int overs = box->log.overs;

  two.source->Power = 6.0;
  engine->update_power(two.source, false);
  EXPECT_TRUE(agrees(*two.load->log.I, 6.0 / (20.5 + 2 * kWire)));
  EXPECT_TRUE(agrees(*two.source->log.I, -6.0 / (20.5 + 2 * kWire)));
  EXPECT_EQ(one.load->log.elecCalls, 1);
  EXPECT_EQ(two.load->log.elecCalls, twoCalls + 1);
  EXPECT_NE(*two.load->log.I, twoCurrent);
  EXPECT_EQ(box->log.overs, overs + 1);
  // The stored branch took the new EMF; the other loop's did not change.
  EXPECT_EQ(branchOf(*engine->node_branch_arr()[1], two.source.get())->voltageSource, 6.0);
  EXPECT_EQ(branchOf(*engine->node_branch_arr()[0], one.source.get())->voltageSource, 1.5);
}

TEST_F(EngineResolve, AnElementInNoSolvedLoopSolvesNothingButCompositesStillHear) {
  auto loop = loopOf(make<TestCell>(), make<TestLamp>());
  auto loose = make<TestCell>();
  auto box = make<InlandAmpereMeter>();
  engine->update_power(loose, false);  // before any full pass
  EXPECT_EQ(box->log.overs, 0);        // no full pass yet: no composites known
  solve();
  const int calls = loop.load->log.elecCalls;
  const int overs = box->log.overs;
  engine->update_power(loose, false);
  EXPECT_EQ(loop.load->log.elecCalls, calls);
  EXPECT_EQ(box->log.overs, overs + 1);
}

// Cell, lamp, capacitor and three wires in series.
TEST_F(EngineResolve, ACapacitorLoopGetsNoResultsInAFullPassOnlyFromItsTicks) {
  auto cell = make<TestCell>(1.5, kWire);
  auto lamp = make<TestLamp>(10.0);
  auto capacitor = make<Capacitance>();
  wire(cell->t(0), lamp->t(0));
  wire(lamp->t(1), capacitor->t(0));
  wire(capacitor->t(1), cell->t(1));
  solve();

  EXPECT_EQ(capacitor->stopCharges, 1);
  EXPECT_EQ(capacitor->startCharges, 1);
  EXPECT_TRUE(capacitor->hasSetVu);
  const double i = 1.5 / (1000000.0 + 10.0 + 4 * kWire);
  EXPECT_TRUE(agrees(capacitor->vu, 1000000.0 * i));
  EXPECT_EQ(capacitor->Resistance, 1000000.0);
  EXPECT_EQ(lamp->log.elecCalls, 0);
  EXPECT_EQ(cell->log.elecCalls, 0);
  EXPECT_EQ(capacitor->log.elecCalls, 0);
  EXPECT_NE(lamp->t(0)->Un, 0.0);  // node voltages are written all the same
  EXPECT_FALSE(engine->isFir_cacu());
  EXPECT_EQ(branchOf(*engine->node_branch_arr()[0], capacitor.get())->resistance, 0.1);

  // A tick: the capacitor at 0.7 V drives its loop behind 0.1 ohm.
  capacitor->Power = 0.7;
  engine->update_power(capacitor, false);
  const double tick = (1.5 - 0.7) / (10.0 + 0.1 + 4 * kWire);
  EXPECT_TRUE(agrees(*lamp->log.I, tick));
  EXPECT_TRUE(agrees(*capacitor->log.U, 0.7 + 0.1 * tick));
  EXPECT_EQ(capacitor->vu, 1000000.0 * i);  // Vu is the full pass's
}

// Cell, coil and two wires: the coil takes the branch voltage, then drives the loop itself.
TEST_F(EngineResolve, ACoilTakesItsFirstVoltageAndIsReSolvedAsASource) {
  auto cell = make<TestCell>(1.5, kWire);
  auto coil = make<SimpleCoilSkin>();
  coil->Power = 0.25;
  loopOf(cell, coil);
  solve();

  ASSERT_EQ(coil->power12.size(), 1u);
  // Solved first as its own Power behind its own Resistance.
  EXPECT_TRUE(agrees(coil->power12[0], 0.25 + 1.25 * coil->maxR / (coil->maxR + 3 * kWire)));
  EXPECT_TRUE(coil->coilPower);
  const auto* branch = branchOf(*engine->node_branch_arr()[0], coil.get());
  EXPECT_EQ(branch->resistance, coil->minR);
  EXPECT_EQ(branch->voltageSource, 0.25);
  // Only the nested re-solve wrote results.
  EXPECT_EQ(cell->log.elecCalls, 1);
  const double i = (1.5 - 0.25) / (4 * kWire);
  EXPECT_TRUE(agrees(*coil->log.I, i));

  // Another element's re-solve turns the coil back into its large resistance first; the hook
  // then makes it a source again.
  cell->Power = 1.0;
  engine->update_power(cell, false);
  EXPECT_EQ(coil->power12.size(), 2u);
  EXPECT_EQ(branchOf(*engine->node_branch_arr()[0], coil.get())->resistance, coil->minR);
}

TEST_F(EngineResolve, OneCapacitorAndOneCoilWithoutOtherEmfOscillate) {
  auto capacitor = make<Capacitance>();
  auto coil = make<SimpleCoilSkin>();
  capacitor->Power = 1.0;
  loopOf(capacitor, coil);
  solve();

  EXPECT_TRUE(coil->oscillating);
  EXPECT_EQ(coil->Resistance, 1.0);
  EXPECT_EQ(branchOf(*engine->node_branch_arr()[0], coil.get())->resistance, 3.0);
  EXPECT_TRUE(coil->power12.empty());  // an oscillating coil is no hook's business

  capacitor->Power = 0.5;
  engine->update_power(capacitor, false);
  EXPECT_EQ(branchOf(*engine->node_branch_arr()[0], coil.get())->resistance, 3.0);
  EXPECT_TRUE(agrees(*coil->log.I, 0.5 / (3.0 + 0.1 + 2 * kWire)));

  // Pruned, the coil leaves oscillation with its large resistance.
  bench->equipment->removeChildAt(bench->equipment->numChildren() - 1);
  solve();
  EXPECT_FALSE(coil->oscillating);
  EXPECT_EQ(coil->Resistance, coil->maxR);
  EXPECT_FALSE(coil->coilPower);
}

}  // namespace
}  // namespace enginetest
