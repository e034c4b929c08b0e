// Collection from the bench, pruning of parts that cannot carry current, and loop grouping.

#include <functional>

#include "EngineKit.h"

namespace enginetest {
namespace {

// Resistance of one ideal link, counted per cell and wire in the expected currents. One such link
// changes a 10 ohm loop by 1e-7 relative, below the 1e-6 that agrees() tolerates, so these checks
// can't detect a miscount of one.
constexpr double kWire = 0.000001;

class EnginePruning : public EngineFixture {
 protected:
  // Cell, switch, lamp and three wires in one series loop.
  struct Loop {
    std::shared_ptr<TestCell> cell;
    std::shared_ptr<TestSwitch> key;
    std::shared_ptr<TestLamp> lamp;
    // Order matters, because tests pick wires by index: 0 joins cell to switch, 1 switch to lamp,
    // 2 lamp back to cell.
    std::vector<std::shared_ptr<TestWire>> wires;
    // Raw pointers, usable while the Loop or the bench still holds the parts.
    std::vector<BASEElectricity*> all() const {
      std::vector<BASEElectricity*> out = {cell.get(), key.get(), lamp.get()};
      for (const auto& w : wires) out.push_back(w.get());
      return out;
    }
  };
  // Cell and first wire share one polarity throughout: t(0) leads to the switch and t(1) takes the
  // return, so the loop has six parts and no free terminal. When the bench starts empty, the cell
  // becomes child 0, which is the part solve() hands to the engine.
  Loop seriesLoop(double volts = 1.5) {
    Loop loop;
    loop.cell = make<TestCell>(volts, kWire);
    loop.key = make<TestSwitch>(false);
    loop.lamp = make<TestLamp>(10.0);
    loop.wires.push_back(wire(loop.cell->t(0), loop.key->t(0)));
    loop.wires.push_back(wire(loop.key->t(1), loop.lamp->t(0)));
    loop.wires.push_back(wire(loop.lamp->t(1), loop.cell->t(1)));
    return loop;
  }
  // The log sits in Recording, not in BASEElectricity, hence the casts. Pass only a TestPart or a
  // TestWire: a composite or the rheostat matches neither cast, and the second would give null.
  static Log& logOf(BASEElectricity* part) {
    if (auto* p = dynamic_cast<TestPart*>(part)) return p->log;
    return dynamic_cast<TestWire*>(part)->log;
  }
};

TEST_F(EnginePruning, CollectsTopMostFirstSkipsLockedAndUnwiredAndHandsOutTheLists) {
  // Placed first but expected last: the hardware container is listed after the equipment, whatever
  // the order of creation.
  auto hardwareCell = place(std::make_shared<TestCell>(), true);
  auto bottom = make<TestLamp>();
  auto locked = make<TestLamp>();
  locked->isLock = true;
  auto plain = make<Recording<BASEElectricity>>();  // declares no terminal pair
  auto top = make<TestWire>();
  solve();

  const auto& list = *engine->staCompArr();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].lock(), top);
  EXPECT_EQ(list[1].lock(), bottom);
  EXPECT_EQ(list[2].lock(), hardwareCell);
  for (const auto& part : {std::static_pointer_cast<BASEElectricity>(top),
                           std::static_pointer_cast<BASEElectricity>(bottom),
                           std::static_pointer_cast<BASEElectricity>(hardwareCell)}) {
    // Compares pointers, not contents: collected parts must share the engine's one list.
    EXPECT_EQ(part->staCompArrT, engine->staCompArr());
    EXPECT_EQ(part->allCompArrT, top->allCompArrT);
  }
  EXPECT_NE(locked->staCompArrT, engine->staCompArr());
  EXPECT_NE(plain->staCompArrT, engine->staCompArr());
}

TEST_F(EnginePruning, OpeningTheLoopAnywhereCascadesAndEveryPartReadsZero) {
  struct Case {
    const char* name;
    std::function<void(Loop&)> open;
  };
  // Each entry breaks the loop in one place; the rest must then fall by cascade, since every
  // remaining part ends up next to a free terminal.
  const Case cases[] = {
      {"open switch", [](Loop& l) { l.key->isBreak = true; }},
      {"burnt lamp", [](Loop& l) { l.lamp->isDamage = true; }},
      {"head lifted", [](Loop& l) { l.wires[1]->h2()->breakBinding(); }},
      {"both heads on one post",
       [](Loop& l) {
         // The wire's h1 is already on the lamp's t(1). Moving h2 there too leaves the wire
         // connected at both ends yet bridging nothing, and frees the cell's t(1).
         l.wires[2]->h2()->breakBinding();
         join(l.lamp->t(1), l.wires[2]->h2());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bench->equipment->removeChildren();
    auto loop = seriesLoop();
    solve();
    // About 1.5 / 10 = 0.15 A. This proves the loop carried current first, so the zeros below must
    // have been written by the second pass.
    ASSERT_GT(*loop.lamp->log.I, 0.1);
    const QString solvedId = loop.lamp->huiUID;

    c.open(loop);
    solve();
    EXPECT_TRUE(engine->node_branch_arr().empty());
    for (auto* part : loop.all()) {
      const Log& log = logOf(part);
      EXPECT_EQ(*log.U, 0.0);
      EXPECT_EQ(*log.I, 0.0);
      EXPECT_FALSE(part->valid);
    }
    for (const auto& w : loop.wires) {
      // Counters add up over both passes, so 1 means the solved pass and the pruned pass together
      // made a single call.
      EXPECT_EQ(w->log.elecDels, 1);
      EXPECT_EQ(w->log.overs, 1);
      EXPECT_EQ(w->huiUID, QStringLiteral("0"));
    }
    EXPECT_EQ(loop.cell->log.defs, 1);
    EXPECT_EQ(loop.lamp->log.defs, 1);
    // Other pruned parts keep their last loop id.
    EXPECT_EQ(loop.lamp->huiUID, solvedId);
  }
}

TEST_F(EnginePruning, ADanglingWireGoesAloneAndTheLoopStillSolves) {
  auto loop = seriesLoop();
  auto dangling = wire(loop.lamp->t(1), nullptr);
  auto chain = wire(loop.lamp->t(0), nullptr);
  // Its h2 stays free, so this wire has to go first; only then does the chain wire lose its
  // partner and become prunable.
  auto onChain = make<TestWire>();
  join(chain->h2(), onChain->h1());  // two wires hanging off the lamp, joined head to head
  auto looped = wire(loop.key->t(0), loop.key->t(0));  // both heads on one post
  solve();

  ASSERT_EQ(engine->node_branch_arr().size(), 1u);
  // Cell, switch, lamp and the loop's three wires, one branch each; none of the four extra wires
  // may appear.
  EXPECT_EQ(engine->node_branch_arr()[0]->branchArr.size(), 6u);
  EXPECT_TRUE(agrees(*loop.lamp->log.I, 1.5 / (10.0 + 4 * kWire)));
  for (const auto& w : {dangling, chain, onChain, looped}) {
    EXPECT_EQ(*w->log.I, 0.0);
    EXPECT_EQ(w->log.elecDels, 1);
    EXPECT_FALSE(w->valid);
  }
}

TEST_F(EnginePruning, TwoCircuitsAreSolvedApartBottomMostFirst) {
  auto first = seriesLoop(1.5);
  auto second = seriesLoop(6.0);
  solve();

  ASSERT_EQ(engine->node_branch_arr().size(), 2u);
  // The lower circuit comes first here, although collection lists the top-most part first.
  const auto& firstTable = *engine->node_branch_arr()[0];
  EXPECT_TRUE(std::any_of(firstTable.branchArr.begin(), firstTable.branchArr.end(),
                          [&](const auto& b) { return b.isPart(first.cell.get()); }));
  EXPECT_NE(first.cell->huiUID, second.cell->huiUID);
  for (auto* part : first.all()) EXPECT_EQ(part->huiUID, first.cell->huiUID);
  for (auto* part : second.all()) EXPECT_EQ(part->huiUID, second.cell->huiUID);
  EXPECT_TRUE(agrees(*first.lamp->log.I, 1.5 / (10.0 + 5 * kWire)));
  EXPECT_TRUE(agrees(*second.lamp->log.I, 6.0 / (10.0 + 5 * kWire)));
}

TEST_F(EnginePruning, FewerThanFourSurvivorsReadZeroAndEveryCompositeHearsOfIt) {
  auto cell = make<TestCell>();
  auto across = wire(cell->t(0), cell->t(1));
  auto meter = make<InlandAmpereMeter>();  // unwired: its parts are pruned
  // Nonzero readings are planted so that the zeros checked below can't be leftovers or defaults.
  cell->setWorkPower(1.4);
  cell->setWorkElec(-3.0);
  solve();

  EXPECT_TRUE(engine->node_branch_arr().empty());
  EXPECT_FALSE(cell->valid);
  EXPECT_EQ(*cell->log.U, 0.0);
  EXPECT_EQ(*cell->log.I, 0.0);
  EXPECT_EQ(*across->log.I, 0.0);
  // A wire with no current shows its plain line, as a pruned one does.
  EXPECT_EQ(across->log.elecDels, 1);
  EXPECT_EQ(meter->log.branchOvers, 1);
  // Twice in a pass that ends without solving, against once in the solved pass of
  // ACompositesPartsAreSolvedInItsPlace.
  EXPECT_EQ(meter->log.overs, 2);
}

TEST_F(EnginePruning, AGroupOfThreeBesideALoopIsValidKeepsItsIdAndReadsZero) {
  auto loop = seriesLoop();
  // Two wires across the cell leave no free terminal, so pruning keeps all three. With the loop's
  // six parts there are nine survivors, so the limit of four has to apply to the group and not
  // just to the total.
  auto cell = make<TestCell>();
  auto a = wire(cell->t(0), cell->t(1));
  auto b = wire(cell->t(0), cell->t(1));
  cell->huiUID = QStringLiteral("earlier");
  cell->setWorkElec(-2.0);
  solve();

  ASSERT_EQ(engine->node_branch_arr().size(), 1u);
  for (auto* part : std::vector<BASEElectricity*>{cell.get(), a.get(), b.get()}) {
    EXPECT_TRUE(part->valid);
    EXPECT_EQ(*logOf(part).I, 0.0);
    EXPECT_EQ(*logOf(part).U, 0.0);
  }
  EXPECT_EQ(cell->huiUID, QStringLiteral("earlier"));
  EXPECT_GT(*loop.lamp->log.I, 0.1);
  // The small group's wires stop their dots; the loop's run on.
  EXPECT_EQ(a->log.elecDels, 1);
  EXPECT_EQ(b->log.elecDels, 1);
  for (const auto& w : loop.wires) EXPECT_EQ(w->log.elecDels, 0);
}

TEST_F(EnginePruning, ARheostatStaysWithTwoWiredTerminalsAndGoesWithOne) {
  auto cell = make<TestCell>(1.5, kWire);
  auto rheostat = make<ElecSlideRheostat>();
  auto lamp = make<TestLamp>(10.0);
  // The returned pointer can be dropped, because the wire's shell on the bench keeps it alive.
  wire(cell->t(0), rheostat->s(0));
  auto second = wire(rheostat->s(1), lamp->t(0));
  wire(lamp->t(1), cell->t(1));
  solve();
  EXPECT_TRUE(rheostat->valid);
  // Between the coil's end posts the whole 20 ohms count, wherever the slider stands: 1.5 / 30 is
  // about 0.05 A.
  EXPECT_TRUE(agrees(*lamp->log.I, 1.5 / (20.0 + 10.0 + 4 * kWire)));

  second->h1()->breakBinding();
  solve();
  EXPECT_FALSE(rheostat->valid);
  EXPECT_EQ(rheostat->log.defs, 1);
  EXPECT_EQ(*lamp->log.I, 0.0);
}

// A 1.5 V cell through the meter's 0.6 A range (bposter0, bposter1) and a 5-ohm lamp.
TEST_F(EnginePruning, ACompositesPartsAreSolvedInItsPlace) {
  auto cell = make<TestCell>(1.5, kWire);
  auto meter = make<InlandAmpereMeter>();
  auto lamp = make<TestLamp>(5.0);
  wire(cell->t(0), meter->t(0));
  wire(meter->t(1), lamp->t(0));
  wire(lamp->t(1), cell->t(1));
  solve();

  const double i = 1.5 / (5.0 + 0.01 + 4 * kWire);
  // The bars are plain resistances without a Log, so their results are read from tempElec and
  // tempPower, the latter being the voltage drop: 0.01 ohm at about 0.299 A gives about 0.003 V.
  EXPECT_TRUE(agrees(meter->bar1_->tempElec, i));
  EXPECT_TRUE(agrees(meter->bar1_->tempPower, 0.01 * i));
  EXPECT_TRUE(meter->bar1_->valid);
  EXPECT_FALSE(meter->bar2_->valid);  // its 3 A post carries no wire
  EXPECT_EQ(meter->bar2_->tempElec, 0.0);
  EXPECT_EQ(meter->log.branchOvers, 1);
  EXPECT_EQ(meter->log.overs, 1);
  EXPECT_EQ(meter->log.defs, 0);  // the composite itself is never pruned
  EXPECT_TRUE(agrees(*lamp->log.I, i));

  // The 3 A range adds the hidden link and bar2_ in series.
  bench->equipment->removeChildren();
  cell = make<TestCell>(1.5, kWire);
  meter = make<InlandAmpereMeter>();
  lamp = make<TestLamp>(5.0);
  wire(cell->t(0), meter->t(0));
  wire(meter->t(2), lamp->t(0));
  wire(lamp->t(1), cell->t(1));
  solve();
  // 0.05 is both bars, 0.01 + 0.04; the five micro-ohms are the cell, three wires and the hidden
  // link. The result, about 0.297 A against 0.299 A before, differs by far more than the
  // tolerance, so a skipped bar2_ would show.
  const double j = 1.5 / (5.0 + 0.05 + 5 * kWire);
  EXPECT_TRUE(agrees(meter->bar1_->tempElec, j));
  EXPECT_TRUE(agrees(meter->bar2_->tempElec, j));
  EXPECT_TRUE(agrees(*lamp->log.I, j));
}

TEST_F(EnginePruning, TheStudentSuppliesTickerStopsBeforeAndRestartsAfterPruning) {
  struct Case {
    int mode;
    bool powered;
    int stops;
    int starts;
  };
  // Stopping depends on the mode alone, restarting also on the live part surviving: with bar1_
  // broken in mode 1 the ticker stops and stays stopped. Mode 0 touches neither, yet its circuit
  // is still solved.
  for (const Case c : {Case{1, true, 1, 1}, Case{1, false, 1, 0}, Case{0, true, 0, 0}}) {
    SCOPED_TRACE(c.mode * 10 + c.powered);
    bench->equipment->removeChildren();
    auto supply = make<ElecPowerStudent>();
    supply->mode = c.mode;
    supply->bar1_->isBreak = !c.powered;
    supply->bar1_->Power = 6.0;
    auto lamp = make<TestLamp>(12.0);
    wire(supply->t(0), lamp->t(0));
    // With bar1_, the lamp and two wires the circuit has exactly four parts, the fewest that still
    // get solved.
    wire(lamp->t(1), supply->t(1));
    solve();
    EXPECT_EQ(supply->stops, c.stops);
    EXPECT_EQ(supply->starts, c.starts);
    EXPECT_FALSE(supply->bar2_->valid);
    if (c.powered) {
      EXPECT_TRUE(agrees(*lamp->log.I, 6.0 / (12.0 + 3 * kWire)));
    }
  }
}

}  // namespace
}  // namespace enginetest
