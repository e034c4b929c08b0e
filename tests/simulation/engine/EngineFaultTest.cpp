// Faults of the engine as first described, each with the fixture that shows it: junctions of
// wires alone, nodes that end no branch, update_power touching other loops, stale or
// non-finite readings of unsolved groups, passes nested from inside the results, and parts
// removed between passes.

#include <functional>
#include <stdexcept>

#include "EngineKit.h"
#include "platform/display/ClassName.h"

namespace enginetest {
namespace {

constexpr double kWire = 0.000001;

using simulation::ElecBranch;
using simulation::Elect_Update;
using simulation::NodeBranchTable;

const ElecBranch* branchOf(const NodeBranchTable& table, const BASEElectricity* part) {
  for (const auto& b : table.branchArr) {
    if (b.isPart(part)) return &b;
  }
  return nullptr;
}

class EngineFaults : public EngineFixture {};

// Cell, lamp, a wire out to the lamp and the way back in two wires that meet at a junction
// with no apparatus terminal of the circuit in it. Taken as the loop's first node, that
// junction would short lamp and cell.
TEST_F(EngineFaults, AJunctionOfWiresAloneIsANodeOfItsOwn) {
  struct Case {
    const char* name;
    bool onLockedPost;  // the junction lies on a post of an apparatus the engine skips
  };
  for (const Case c : {Case{"heads only", false}, Case{"locked apparatus", true}}) {
    SCOPED_TRACE(c.name);
    bench->equipment->removeChildren();
    auto cell = make<TestCell>(1.5, kWire);
    auto lamp = make<TestLamp>(10.0);
    auto out = wire(cell->t(0), lamp->t(0));
    auto back1 = wire(lamp->t(1), nullptr);
    auto back2 = wire(nullptr, cell->t(1));
    std::shared_ptr<TestLamp> locked;
    if (c.onLockedPost) {
      locked = make<TestLamp>();
      locked->isLock = true;
      join(locked->t(0), back1->h2());
      join(locked->t(0), back2->h1());
    } else {
      join(back1->h2(), back2->h1());
    }
    solve();

    ASSERT_EQ(engine->node_branch_arr().size(), 1u);
    const auto& table = *engine->node_branch_arr()[0];
    const auto* b1 = branchOf(table, back1.get());
    const auto* b2 = branchOf(table, back2.get());
    ASSERT_TRUE(b1 && b2);
    EXPECT_EQ(b1->endNodeFlag, b2->startNodeFlag);
    const auto& junction = table.nodeArr[size_t(b1->endNodeFlag)];
    EXPECT_TRUE(junction.isWire);
    // After the four nodes of cell and lamp.
    EXPECT_GE(junction.number, 4);
    if (c.onLockedPost) {
      EXPECT_EQ(junction.bindinger.lock(), locked->t(0));
    }
    const double i = 1.5 / (10.0 + 4 * kWire);
    EXPECT_TRUE(agrees(*lamp->log.I, i));
    EXPECT_TRUE(agrees(*cell->log.I, -i));
    EXPECT_TRUE(agrees(*back1->log.I, i));
    EXPECT_TRUE(agrees(*back2->log.I, i));
    EXPECT_TRUE(agrees(*back1->log.U, kWire * i));
  }
}

// The first part's third post carries nothing: its node ends no branch, and the solver leaves
// it out of its node list. Voltages written by place would shift onto the wrong terminals.
TEST_F(EngineFaults, ANodeThatEndsNoBranchShiftsNoVoltage) {
  auto triple = make<TestTriple>(10.0);
  auto cell = make<TestCell>(1.5, kWire);
  wire(cell->t(0), triple->t(0));
  wire(triple->t(1), cell->t(1));
  triple->t(2)->Un = 99.0;
  solve();

  const auto& table = *engine->node_branch_arr()[0];
  ASSERT_EQ(table.nodeArr.size(), 5u);
  EXPECT_EQ(table.nodeArr[2].bindinger.lock(), triple->t(2));
  const double i = 1.5 / (10.0 + 3 * kWire);
  // The cell's bposter1 is the highest node: the reference.
  EXPECT_EQ(cell->t(1)->Un, 0.0);
  EXPECT_TRUE(agrees(triple->t(1)->Un, kWire * i));
  EXPECT_TRUE(agrees(triple->t(0)->Un, (10.0 + kWire) * i));
  EXPECT_TRUE(agrees(cell->t(0)->Un, (10.0 + 2 * kWire) * i));
  EXPECT_EQ(triple->t(2)->Un, 0.0);  // reset by the pass, given nothing
  EXPECT_TRUE(agrees(*triple->log.I, i));
}

// Loop A (stored first) holds a coil that drives as a source; loop B a cell.
TEST_F(EngineFaults, UpdatePowerChangesNoLoopButTheOneItReSolves) {
  auto cellA = make<TestCell>(1.5, kWire);
  auto coil = make<SimpleCoilSkin>();
  wire(cellA->t(0), coil->t(0));
  wire(coil->t(1), cellA->t(1));
  auto cellB = make<TestCell>(1.5, kWire);
  auto lamp = make<TestLamp>(10.0);
  wire(cellB->t(0), lamp->t(0));
  wire(lamp->t(1), cellB->t(1));
  solve();
  ASSERT_EQ(engine->node_branch_arr().size(), 2u);
  const ElecBranch before = *branchOf(*engine->node_branch_arr()[0], coil.get());
  ASSERT_TRUE(coil->coilPower);
  const size_t hooks = coil->power12.size();

  cellB->Power = 3.0;
  engine->update_power(cellB, false);
  const auto& after = *branchOf(*engine->node_branch_arr()[0], coil.get());
  EXPECT_EQ(after.resistance, before.resistance);
  EXPECT_EQ(after.voltageSource, before.voltageSource);
  EXPECT_TRUE(coil->coilPower);
  EXPECT_EQ(coil->power12.size(), hooks);
  EXPECT_TRUE(agrees(*lamp->log.I, 3.0 / (10.0 + 3 * kWire)));
}

struct Unsolvable {
  const char* name;
  std::function<void(TestCell&, TestLamp&)> spoil;
};

void PrintTo(const Unsolvable& c, std::ostream* os) {
  *os << c.name;
}

class UnsolvedLoops : public EngineFixture, public ::testing::WithParamInterface<Unsolvable> {};

// A loop the solver gives no solution for: every part reads zero instead of its old reading,
// and nothing that is not finite reaches any apparatus or terminal.
TEST_P(UnsolvedLoops, ReadZeroNeverOldOrNonFiniteValues) {
  auto cell = make<TestCell>(1.5, kWire);
  auto lamp = make<TestLamp>(10.0);
  auto w1 = wire(cell->t(0), lamp->t(0));
  auto w2 = wire(lamp->t(1), cell->t(1));
  solve();
  ASSERT_GT(*lamp->log.I, 0.1);

  GetParam().spoil(*cell, *lamp);
  solve();
  for (Log* log : {&cell->log, &lamp->log, &w1->log, &w2->log}) {
    EXPECT_EQ(*log->U, 0.0);
    EXPECT_EQ(*log->I, 0.0);
    EXPECT_FALSE(log->everNotFinite);
  }
  for (const auto& t : {cell->t(0), cell->t(1), lamp->t(0), lamp->t(1)}) {
    EXPECT_TRUE(std::isfinite(t->Un));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, UnsolvedLoops,
    ::testing::Values(
        Unsolvable{"zeroOhms", [](TestCell&, TestLamp& l) { l.Resistance = 0.0; }},
        Unsolvable{"negativeOhms", [](TestCell&, TestLamp& l) { l.Resistance = -5.0; }},
        Unsolvable{"nanOhms", [](TestCell&, TestLamp& l) { l.Resistance = std::nan(""); }},
        Unsolvable{"nanVolts", [](TestCell& c, TestLamp&) { c.Power = std::nan(""); }},
        Unsolvable{
            "infiniteVolts",
            [](TestCell& c, TestLamp&) { c.Power = std::numeric_limits<double>::infinity(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A group joined only through a post that carries no branch is two circuits: each is solved
// with its own reference, as nodal analysis of the whole network would.
TEST_F(EngineFaults, AGroupOfTwoSeparateCircuitsSolvesEach) {
  auto triple = make<TestTriple>(10.0);
  auto cell = make<TestCell>(1.5, kWire);
  wire(cell->t(0), triple->t(0));
  wire(triple->t(1), cell->t(1));
  auto other = make<TestCell>(3.0, 2.0);
  auto f1 = wire(other->t(0), triple->t(2));
  auto f2 = wire(triple->t(2), other->t(1));
  solve();

  ASSERT_EQ(engine->node_branch_arr().size(), 1u);
  EXPECT_TRUE(agrees(*triple->log.I, 1.5 / (10.0 + 3 * kWire)));
  EXPECT_TRUE(agrees(*other->log.I, -3.0 / (2.0 + 2 * kWire)));
  EXPECT_TRUE(agrees(*f1->log.I, 3.0 / (2.0 + 2 * kWire)));
  EXPECT_TRUE(agrees(other->t(0)->Un - other->t(1)->Un, 3.0 - 2.0 * 3.0 / (2.0 + 2 * kWire)));
}

// ---- Passes nested inside a pass ----

// A composite whose secondary EMF follows its primary's voltage, starting a full pass from its
// caculateOver whenever that changes, as the transformer does.
class Follower : public TestComposite {
  LAB_CLASS_NAME("enginetest", Follower)
 public:
  Follower() {
    auto p0 = post("bposter0"), p1 = post("bposter1"), p2 = post("bposter2"), p3 = post("bposter3");
    primary = part(p0, p1, 1.0);
    secondary = part(p2, p3, 1.0);
  }
  void caculateOver() override {
    TestComposite::caculateOver();
    if (restless) {
      secondary->Power = secondary->Power > 0.0 ? -1.0 : 1.0;
      diyChanged();
      return;
    }
    const double e = primary->valid ? primary->tempPower * gain : 0.0;
    if (e == last) return;
    last = e;
    secondary->Power = e;
    diyChanged();
  }
  std::shared_ptr<experimentalApparatus::BaseElecResistance> primary, secondary;
  double gain = 0.5;
  double last = 0.0;
  bool restless = false;
};

TEST_F(EngineFaults, ACompositeStartingAFullPassFromItsResultsSettles) {
  auto follower = make<Follower>();
  auto cell = make<TestCell>(2.0, kWire);
  auto lamp = make<TestLamp>(4.0);
  wire(cell->t(0), follower->t(0));
  wire(follower->t(1), cell->t(1));
  wire(follower->t(2), lamp->t(0));
  wire(lamp->t(1), follower->t(3));
  attach();
  const auto before = engine->fullPassCount();
  solve();

  // One pass finds the primary voltage, one more solves the secondary with it; that one
  // changes nothing and the chain ends.
  EXPECT_EQ(engine->fullPassCount() - before, 2);
  const double primary = 2.0 / (1.0 + 3 * kWire);
  const double e = primary * 0.5;
  EXPECT_TRUE(agrees(follower->last, e));
  EXPECT_TRUE(agrees(*lamp->log.I, e / (4.0 + 1.0 + 2 * kWire)));
  EXPECT_FALSE(engine->isFir_cacu());
}

TEST_F(EngineFaults, AnAmmeterBurningOutInsideTheSolveLeavesTheNewerPassStanding) {
  auto cell = make<TestCell>(1.5, kWire);
  auto meter = make<InlandAmpereMeter>();
  auto lamp = make<TestLamp>(1.0);
  wire(cell->t(0), meter->t(0));
  wire(meter->t(1), lamp->t(0));
  wire(lamp->t(1), cell->t(1));
  auto otherCell = make<TestCell>(1.5, kWire);
  auto otherLamp = make<TestLamp>(3.0);
  wire(otherCell->t(0), otherLamp->t(0));
  wire(otherLamp->t(1), otherCell->t(1));
  meter->onBranchOver = [&] {
    if (meter->bar1_->isBreak || meter->bar1_->tempElec < 0.6) return;
    meter->bar1_->isBreak = true;
    meter->isDamage = true;
    meter->diyChanged();  // at once, from inside the engine's call
  };
  attach();
  solve();

  EXPECT_TRUE(meter->bar1_->isBreak);
  EXPECT_EQ(*lamp->log.I, 0.0);
  EXPECT_EQ(meter->bar1_->tempElec, 0.0);
  // The outer pass stopped once the nested one had solved everything.
  EXPECT_EQ(otherLamp->log.elecCalls, 1);
  EXPECT_TRUE(agrees(*otherLamp->log.I, 1.5 / (3.0 + 3 * kWire)));
  ASSERT_EQ(engine->node_branch_arr().size(), 1u);
  EXPECT_NE(branchOf(*engine->node_branch_arr()[0], otherLamp.get()), nullptr);
  EXPECT_FALSE(engine->isFir_cacu());
}

// Two lamps in series; the first to receive its current changes the other and asks for a full
// pass at once. The outer write-back must not then hand the other lamp its stale current.
TEST_F(EngineFaults, AFullPassFromInsideTheWriteBackIsNotOverwrittenByTheOuterOne) {
  auto cell = make<TestCell>(1.5, kWire);
  auto a = make<TestLamp>(10.0);
  auto b = make<TestLamp>(10.0);
  wire(cell->t(0), a->t(0));
  wire(a->t(1), b->t(0));
  wire(b->t(1), cell->t(1));
  solve();
  const auto& branches = engine->node_branch_arr()[0]->branchArr;
  const auto first = std::find_if(branches.begin(), branches.end(), [&](const auto& x) {
    return x.isPart(a.get()) || x.isPart(b.get());
  });
  ASSERT_NE(first, branches.end());
  TestLamp* early = first->isPart(a.get()) ? a.get() : b.get();
  TestLamp* late = early == a.get() ? b.get() : a.get();
  bool once = true;
  early->onWorkElec = [&](double) {
    if (!once) return;
    once = false;
    late->Resistance = 20.0;
    engine->checkAllChanged(cell);
  };
  solve();

  const double i = 1.5 / (30.0 + 4 * kWire);
  EXPECT_TRUE(agrees(*late->log.I, i));
  EXPECT_TRUE(agrees(*early->log.I, i));
  EXPECT_TRUE(agrees(*late->log.U, 20.0 * i));
}

// A circuit that feeds itself: a composite that changes its EMF and asks for a full pass from
// every caculateOver, and a part that re-solves its own loop from every voltage it receives.
TEST_F(EngineFaults, ACircuitFeedingItselfEndsAfterABoundedNumberOfPasses) {
  auto follower = make<Follower>();
  auto cell = make<TestCell>(2.0, kWire);
  auto lamp = make<TestLamp>(4.0);
  wire(cell->t(0), follower->t(0));
  wire(follower->t(1), cell->t(1));
  wire(follower->t(2), lamp->t(0));
  wire(lamp->t(1), follower->t(3));
  follower->restless = true;
  attach();
  const auto before = engine->fullPassCount();
  solve();
  const auto passes = engine->fullPassCount() - before;
  constexpr int kBound = (Elect_Update::MAX_DEFERRED_RUNS + 1) * Elect_Update::MAX_NESTING;
  EXPECT_GT(passes, Elect_Update::MAX_NESTING);
  EXPECT_LE(passes, kBound + 1);
  EXPECT_FALSE(lamp->log.everNotFinite);

  follower->restless = false;
  follower->gain = 0.0;
  follower->last = 0.0;
  int resolves = 0;
  lamp->onWorkPower = [&](double) {
    ++resolves;
    engine->update_power(follower->secondary, false);
  };
  engine->update_power(follower->secondary, false);
  EXPECT_GT(resolves, Elect_Update::MAX_NESTING);
  EXPECT_LE(resolves, kBound);
  // Still usable afterwards.
  lamp->onWorkPower = nullptr;
  follower->secondary->Power = 1.0;
  engine->update_power(follower->secondary, false);
  EXPECT_TRUE(agrees(*lamp->log.I, 1.0 / (5.0 + 2 * kWire)));
}

TEST_F(EngineFaults, AnApparatusThrowingFromItsResultsLeavesTheEngineUsable) {
  auto cell = make<TestCell>(1.5, kWire);
  auto lamp = make<TestLamp>(10.0);
  wire(cell->t(0), lamp->t(0));
  wire(lamp->t(1), cell->t(1));
  for (int round = 0; round < Elect_Update::MAX_NESTING + 1; ++round) {
    lamp->onWorkElec = [](double) { throw std::runtime_error("broken apparatus"); };
    EXPECT_THROW(solve(), std::runtime_error);
  }
  lamp->onWorkElec = nullptr;
  solve();
  EXPECT_TRUE(agrees(*lamp->log.I, 1.5 / (10.0 + 3 * kWire)));
  EXPECT_FALSE(engine->isFir_cacu());
}

// ---- Parts removed between passes ----

TEST_F(EngineFaults, APartRemovedBetweenPassesIsSkippedNotDangling) {
  auto cell = make<TestCell>(1.5, kWire);
  auto lamp = make<TestLamp>(10.0);
  auto doomed = make<TestLamp>(10.0);
  auto box = make<InlandAmpereMeter>();
  wire(cell->t(0), lamp->t(0));
  wire(lamp->t(1), doomed->t(0));
  wire(doomed->t(1), cell->t(1));
  solve();
  ASSERT_EQ(engine->staCompArr()->size(), 7u);

  // Taken off the bench with no engine offered, so no pass follows; then gone.
  std::weak_ptr<TestLamp> gone = doomed;
  std::weak_ptr<InlandAmpereMeter> goneBox = box;
  for (const auto& weak :
       {std::weak_ptr<BASEElectricity>(doomed), std::weak_ptr<BASEElectricity>(box)}) {
    bench->equipment->removeChild(weak.lock()->parentObject());
  }
  doomed.reset();
  box.reset();
  ASSERT_TRUE(gone.expired());
  ASSERT_TRUE(goneBox.expired());

  const int calls = lamp->log.elecCalls;
  cell->Power = 3.0;
  engine->update_power(cell, false);
  EXPECT_EQ(lamp->log.elecCalls, calls + 1);
  EXPECT_TRUE(agrees(*lamp->log.I, 3.0 / (20.0 + 4 * kWire)));  // the stored loop, as it was
  EXPECT_TRUE(std::any_of(engine->staCompArr()->begin(), engine->staCompArr()->end(),
                          [](const auto& weak) { return weak.expired(); }));

  // The next full pass sees the open loop.
  solve();
  EXPECT_EQ(*lamp->log.I, 0.0);
  EXPECT_EQ(engine->staCompArr()->size(), 5u);
}

}  // namespace
}  // namespace enginetest
