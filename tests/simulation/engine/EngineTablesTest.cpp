// Nodes, branches and results of solved loops, against hand-worked values and an independent
// nodal analysis of the same network.

#include <random>

#include "EngineKit.h"

namespace enginetest {
namespace {

using simulation::ElecBranch;
using simulation::NodeBranchTable;

// The tables are compared with this value by exact equality, so it has to be the very number the
// engine gives a wire's branch, not one merely close to it. The same literal is what a dry
// battery's branch is expected to take for a Resistance of 0 or below.
constexpr double kWire = 0.000001;

// Gives the first matching branch only, so a part with several, such as the rheostat, needs its
// own walk over branchArr. The pointer leads into the table's array and is good only while that
// table lives unchanged; null means the part has no branch.
const ElecBranch* branchOf(const NodeBranchTable& table, const BASEElectricity* part) {
  for (const auto& b : table.branchArr) {
    if (b.isPart(part)) return &b;
  }
  return nullptr;
}

// Node numbers start at 0, so -1 cannot be mistaken for one. A node whose terminal has gone locks
// to null and matches no live terminal.
int nodeOf(const NodeBranchTable& table, const Terminal& terminal) {
  for (const auto& n : table.nodeArr) {
    if (n.bindinger.lock() == terminal) return n.number;
  }
  return -1;
}

class EngineTables : public EngineFixture {};

// Cell, lamp, wire A (cell bposter0 to lamp bposter0), wire B (lamp bposter1 to cell bposter1).
TEST_F(EngineTables, CellLampAndTwoWiresGiveFourNodesFourBranchesAndSignedResults) {
  auto cell = make<TestCell>(1.5, 0.0);
  auto lamp = make<TestLamp>(10.0);
  auto wireA = wire(cell->t(0), lamp->t(0));
  auto wireB = wire(lamp->t(1), cell->t(1));
  solve();

  ASSERT_EQ(engine->node_branch_arr().size(), 1u);
  const auto& table = *engine->node_branch_arr().front();
  // Only the apparatus terminals become nodes, in the order the parts were made. The wires add
  // branches but no nodes, which is why two parts and two wires give four of each.
  ASSERT_EQ(table.nodeArr.size(), 4u);
  EXPECT_EQ(table.nodeArr[0].bindinger.lock(), cell->t(0));
  EXPECT_EQ(table.nodeArr[1].bindinger.lock(), cell->t(1));
  EXPECT_EQ(table.nodeArr[2].bindinger.lock(), lamp->t(0));
  EXPECT_EQ(table.nodeArr[3].bindinger.lock(), lamp->t(1));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(table.nodeArr[size_t(i)].number, i);
    EXPECT_FALSE(table.nodeArr[size_t(i)].isWire);
  }
  ASSERT_EQ(table.branchArr.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(table.branchArr[i].branchFlag, int(i));

  struct Expected {
    const BASEElectricity* part;
    int start, end;
    double resistance, emf;
  };
  // A generic source takes its own Resistance, even 0 (DryBattery and ElecPower clamp it).
  const Expected rows[] = {{cell.get(), 0, 1, 0.0, 1.5},
                           {lamp.get(), 2, 3, 10.0, 0.0},
                           {wireA.get(), 0, 2, kWire, 0.0},
                           {wireB.get(), 3, 1, kWire, 0.0}};
  for (const auto& row : rows) {
    const auto* b = branchOf(table, row.part);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->startNodeFlag, row.start);
    EXPECT_EQ(b->endNodeFlag, row.end);
    EXPECT_EQ(b->resistance, row.resistance);
    EXPECT_EQ(b->voltageSource, row.emf);
    EXPECT_EQ(b->currentSource, 0.0);
  }
  // A 0-ohm generic cell is a bad row: no solution, so every part reads zero.
  EXPECT_EQ(*lamp->log.I, 0.0);

  // With a resistance above 0 every row is usable and the same bench solves. The series path is
  // then the lamp plus three times kWire, for the cell and two wires, so i is 1.5 / 10.000003,
  // just under 0.15 A.
  cell->Resistance = kWire;
  solve();
  const double i = 1.5 / (10.0 + 3 * kWire);
  // A branch current counts as positive from start node to end node. The cell's branch runs 0 to 1
  // while its EMF pushes current out at terminal 0, so its reading is negative and those of the
  // lamp and wires are positive.
  EXPECT_TRUE(agrees(*cell->log.I, -i));
  EXPECT_TRUE(agrees(*cell->log.U, 1.5 - kWire * i));
  EXPECT_TRUE(agrees(*lamp->log.I, i));
  EXPECT_TRUE(agrees(*lamp->log.U, 10.0 * i));
  EXPECT_TRUE(agrees(*wireA->log.I, i));
  EXPECT_TRUE(agrees(*wireB->log.I, i));
  EXPECT_TRUE(agrees(*wireA->log.U, kWire * i));
  // Node 3 (the lamp's bposter1) is the reference.
  EXPECT_EQ(lamp->t(1)->Un, 0.0);
  // These potentials are walked outward from the reference: up by the lamp's drop, up again by
  // wire A's drop to the cell's first terminal. Current flows from node 3 through wire B to node
  // 1, so the cell's second terminal lies one wire drop below zero.
  EXPECT_TRUE(agrees(lamp->t(0)->Un, 10.0 * i));
  EXPECT_TRUE(agrees(cell->t(0)->Un, (10.0 + kWire) * i));
  EXPECT_TRUE(agrees(cell->t(1)->Un, -kWire * i));
  const std::vector<BASEElectricity*> all = {cell.get(), lamp.get(), wireA.get(), wireB.get()};
  for (const auto* part : all) {
    EXPECT_TRUE(part->valid);
    EXPECT_EQ(part->huiUID, cell->huiUID);
  }
  EXPECT_NE(cell->huiUID, QStringLiteral("0"));
}

// The two resistances differ only where a dry battery is given 0 or a negative value: -3.0 must
// reach the branch as 0.000001.
struct InternalCase {
  const char* name;
  bool dryBattery;
  double r;        // the cell's Resistance
  double rBranch;  // what its branch takes
  double load;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InternalCase; without it a failing case is printed as raw bytes.
void PrintTo(const InternalCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds GetParam to a fixture that already derives from a test base;
// TestWithParam would bring in a second one.
class InternalResistance : public EngineFixture,
                           public ::testing::WithParamInterface<InternalCase> {};

TEST_P(InternalResistance, CurrentAndTerminalVoltageFollowTheCellsResistance) {
  const auto& c = GetParam();
  std::shared_ptr<TestPart> cell;
  if (c.dryBattery) {
    cell = make<DryBattery>();
  } else {
    cell = make<TestCell>(1.5, c.r);
  }
  // The dry battery is made without arguments, so its resistance has to be set here, before the
  // solve reads it. For the generic cell this repeats the constructor's value.
  cell->Resistance = c.r;
  auto lamp = make<TestLamp>(c.load);
  wire(cell->t(0), lamp->t(0));
  wire(lamp->t(1), cell->t(1));
  solve();

  ASSERT_EQ(engine->node_branch_arr().size(), 1u);
  EXPECT_EQ(branchOf(*engine->node_branch_arr()[0], cell.get())->resistance, c.rBranch);
  // Negative, as seen from the cell's own branch. For "generic" it is -1.5 / 10.500002, about
  // -0.143 A, so adding rBranch times ib lowers the terminal voltage from 1.5 to about 1.43 V.
  const double ib = -1.5 / (c.load + c.rBranch + 2 * kWire);
  EXPECT_TRUE(agrees(*lamp->log.I, -ib));
  // The cell's terminal voltage, read from its nodes.
  EXPECT_TRUE(agrees(*cell->log.I, ib));
  EXPECT_TRUE(agrees(*cell->log.U, 1.5 + c.rBranch * ib));
  // Taking the difference of two potentials cancels whichever node serves as reference.
  EXPECT_TRUE(agrees(cell->t(0)->Un - cell->t(1)->Un, 1.5 + c.rBranch * ib));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, InternalResistance,
    ::testing::Values(InternalCase{"generic", false, 0.5, 0.5, 10.0},
                      InternalCase{"genericStiff", false, 0.000001, 0.000001, 2.0},
                      InternalCase{"dryBatteryOwn", true, 0.5, 0.5, 10.0},
                      InternalCase{"dryBatteryZero", true, 0.0, 0.000001, 10.0},
                      InternalCase{"dryBatteryNegative", true, -3.0, 0.000001, 4.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A 3 V cell of 0.5 ohm feeding 10 and 15 ohm in parallel.
TEST_F(EngineTables, ParallelLampsShareTheCurrentAsWorkedByHand) {
  auto cell = make<TestCell>(3.0, 0.5);
  auto one = make<TestLamp>(10.0);
  auto two = make<TestLamp>(15.0);
  auto wA = wire(cell->t(0), one->t(0));
  auto wB = wire(one->t(0), two->t(0));
  auto wC = wire(two->t(1), one->t(1));
  auto wD = wire(one->t(1), cell->t(1));
  solve();

  // The second lamp hangs from the first one's terminals, so wB and wC belong to its path alone,
  // while wA and wD carry the total. Roughly, 10 and 15 ohm in parallel make 6, the total is 3 /
  // 6.5 = 0.46 A, and it splits into 0.28 and 0.18 A.
  const double branchTwo = 15.0 + 2 * kWire;
  const double parallel = 10.0 * branchTwo / (10.0 + branchTwo);
  const double total = 3.0 / (0.5 + 2 * kWire + parallel);
  const double across = total * parallel;
  EXPECT_TRUE(agrees(*cell->log.I, -total));
  EXPECT_TRUE(agrees(*one->log.I, across / 10.0));
  EXPECT_TRUE(agrees(*two->log.I, across / branchTwo));
  EXPECT_TRUE(agrees(*one->log.U, across));
  EXPECT_TRUE(agrees(*wA->log.I, total));
  EXPECT_TRUE(agrees(*wB->log.I, across / branchTwo));
  EXPECT_TRUE(agrees(*wC->log.I, across / branchTwo));
  EXPECT_TRUE(agrees(*wD->log.I, total));
  EXPECT_TRUE(agrees(*cell->log.I + *one->log.I + *two->log.I, 0.0));
}

// Series-parallel networks of lamps and cells, each junction wired as a chain, against the
// reference analysis: every part's voltage and current and every terminal's potential.
TEST_F(EngineTables, RandomNetworksAgreeWithNodalAnalysis) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Clears the previous seed's parts, which would otherwise still be on the bench for this
    // solve.
    bench->equipment->removeChildren();
    std::mt19937 random(seed);
    struct Element {
      int a, b;
    };
    // Two elements between the same junctions already form a closed loop. Both growth steps below
    // keep every junction on at least two elements, so no dead end can arise.
    std::vector<Element> net = {{0, 1}, {0, 1}};
    int junctions = 2;
    const int size = 4 + int(random() % 14);
    while (int(net.size()) < size) {
      const size_t i = random() % net.size();
      if (random() % 2 == 0) {
        // Splits element i in series: with junctions at 2, {0, 1} becomes {0, 2} and a new {2, 1}
        // is added. The old end must be copied into the new element before the next line
        // overwrites it.
        net.push_back({junctions, net[i].b});
        net[i].b = junctions++;
      } else {
        net.push_back(net[i]);
      }
    }
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::shared_ptr<TestPart>> parts;
    std::vector<std::vector<Terminal>> at(static_cast<size_t>(junctions));
    for (size_t i = 0; i < net.size(); ++i) {
      std::shared_ptr<TestPart> part;
      // Element 0 is always a cell, so at least one source drives the network.
      if (i == 0 || random() % 4 == 0) {
        part = make<TestCell>(0.5 + 12.0 * unit(random), 0.01 + unit(random));
      } else {
        part = make<TestLamp>(0.1 + 1000.0 * unit(random) * unit(random));
      }
      // Keeps parts[i] in step with net[i]; the reference results are later read by the same
      // index.
      parts.push_back(part);
      at[size_t(net[i].a)].push_back(part->t(0));
      at[size_t(net[i].b)].push_back(part->t(1));
    }
    std::vector<std::shared_ptr<TestWire>> wires;
    for (const auto& terminals : at) {
      // A chain joins n terminals with n - 1 wires and closes no loop of wires, so each wire's
      // current is determined by the network. Writing k + 1 on the left avoids unsigned
      // wrap-around for an empty list.
      for (size_t k = 0; k + 1 < terminals.size(); ++k) {
        wires.push_back(wire(terminals[k], terminals[k + 1]));
      }
    }
    solve();

    Reference ref;
    // Each terminal is its own point, with wires added as small resistors between points. Parts go
    // in first and wires after them, which fixes the offset parts.size() + k used for wire
    // currents.
    for (const auto& part : parts) {
      ref.add(ref.point(part->t(0).get()), ref.point(part->t(1).get()), part->Resistance,
              part->Power);
    }
    // Each head lies on exactly one apparatus terminal here.
    const auto pointOfHead = [&](const Terminal& head) {
      // Other wires' heads may share the terminal, so conductors among the friends are skipped.
      for (const auto& f : head->friends()) {
        if (!f->isConductor) return ref.point(f.get());
      }
      ADD_FAILURE() << "a head on no terminal";
      return 0;
    };
    for (const auto& w : wires) ref.add(pointOfHead(w->h1()), pointOfHead(w->h2()), kWire, 0.0);
    ASSERT_TRUE(ref.solve());

    ASSERT_EQ(engine->node_branch_arr().size(), 1u);
    for (size_t i = 0; i < parts.size(); ++i) {
      ASSERT_TRUE(parts[i]->log.I && parts[i]->log.U);
      EXPECT_TRUE(agrees(*parts[i]->log.I, ref.current[i])) << "part " << i;
      EXPECT_TRUE(agrees(*parts[i]->log.U, ref.drop[i])) << "part " << i;
    }
    for (size_t k = 0; k < wires.size(); ++k) {
      EXPECT_TRUE(agrees(*wires[k]->log.I, ref.current[parts.size() + k])) << "wire " << k;
    }
    // The engine and the reference may put zero volts at different nodes, so both sides are
    // measured from the first cell's first terminal.
    const Terminal origin = parts[0]->t(0);
    const double v0 = ref.voltage[size_t(ref.point(origin.get()))];
    for (const auto& part : parts) {
      for (int t = 0; t < 2; ++t) {
        const double expected = ref.voltage[size_t(ref.point(part->t(t).get()))] - v0;
        EXPECT_TRUE(agrees(part->t(t)->Un - origin->Un, expected));
      }
    }
  }
}

// slidPoster0 and slidPoster3 wired: a star of two branches into the wiper.
TEST_F(EngineTables, SlideRheostatIsAStarAroundItsWiper) {
  struct Case {
    double per;
    double expectedOhms;
  };
  // The full track is 20 ohm, so 0.25 gives 5. At 0 the arm takes the wire value instead of zero.
  for (const Case c : {Case{0.25, 5.0}, Case{0.0, kWire}, Case{1.0, 20.0}}) {
    SCOPED_TRACE(c.per);
    bench->equipment->removeChildren();
    auto cell = make<TestCell>(1.5, kWire);
    auto rheostat = make<ElecSlideRheostat>();
    rheostat->per = c.per;
    auto lamp = make<TestLamp>(10.0);
    wire(cell->t(0), rheostat->s(0));
    wire(rheostat->s(3), lamp->t(0));
    wire(lamp->t(1), cell->t(1));
    solve();

    ASSERT_EQ(engine->node_branch_arr().size(), 1u);
    const auto& table = *engine->node_branch_arr()[0];
    std::vector<const ElecBranch*> star;
    for (const auto& b : table.branchArr) {
      if (b.isPart(rheostat.get())) star.push_back(&b);
    }
    ASSERT_EQ(star.size(), 2u);
    const int wiper = nodeOf(table, rheostat->s(4));
    ASSERT_GE(wiper, 0);
    EXPECT_EQ(star[0]->startNodeFlag, nodeOf(table, rheostat->s(0)));
    EXPECT_EQ(star[0]->endNodeFlag, wiper);
    EXPECT_EQ(star[0]->resistance, c.expectedOhms);
    EXPECT_EQ(star[1]->startNodeFlag, nodeOf(table, rheostat->s(3)));
    EXPECT_EQ(star[1]->endNodeFlag, wiper);
    EXPECT_EQ(star[1]->resistance, kWire);
    // Bare terminals get no node.
    EXPECT_EQ(nodeOf(table, rheostat->s(1)), -1);
    EXPECT_EQ(nodeOf(table, rheostat->s(2)), -1);
    // Five small resistances lie in series: three wires, the cell, and the arm from slidPoster3 to
    // the wiper.
    EXPECT_TRUE(agrees(*lamp->log.I, 1.5 / (c.expectedOhms + 10.0 + 5 * kWire)));
  }
}

struct MeterCase {
  const char* name;
  int mode;
  double branchOhms;
  double branchEmf;
};

void PrintTo(const MeterCase& c, std::ostream* os) {
  *os << c.name;
}

class MultimeterRows : public EngineFixture, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(MultimeterRows, ModeDecidesTheBranch) {
  const auto& c = GetParam();
  auto meter = make<UniversalMetre>();
  meter->modeValue = c.mode;
  const double load = 40.0;
  auto resistor = make<TestLamp>(load);
  // Stays null in the last mode, where the meter's own branch EMF drives the loop.
  std::shared_ptr<TestCell> cell;
  if (c.mode == 0) {
    // Across the resistor of a cell's loop.
    cell = make<TestCell>(1.5, kWire);
    wire(cell->t(0), resistor->t(0));
    wire(resistor->t(1), cell->t(1));
    wire(resistor->t(0), meter->t(0));
    wire(resistor->t(1), meter->t(1));
  } else if (c.mode == 1) {
    // In series.
    cell = make<TestCell>(1.5, kWire);
    wire(cell->t(0), meter->t(0));
    wire(meter->t(1), resistor->t(0));
    wire(resistor->t(1), cell->t(1));
  } else {
    // Alone with the resistor.
    wire(meter->t(0), resistor->t(0));
    wire(resistor->t(1), meter->t(1));
  }
  solve();

  ASSERT_EQ(engine->node_branch_arr().size(), 1u);
  const auto* b = branchOf(*engine->node_branch_arr()[0], meter.get());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->resistance, c.branchOhms);
  EXPECT_EQ(b->voltageSource, c.branchEmf);
  if (c.mode == 0) {
    EXPECT_TRUE(agrees(*meter->log.I, *meter->log.U / c.branchOhms));
    EXPECT_TRUE(agrees(*meter->log.U, *resistor->log.U));
    // The agreement checks above would also pass if every reading were zero; this bound demands
    // nearly the cell's full 1.5 V.
    EXPECT_GT(*meter->log.U, 1.49);
  } else if (c.mode == 1) {
    EXPECT_TRUE(agrees(*meter->log.I, 1.5 / (load + 4 * kWire)));
    EXPECT_TRUE(agrees(*meter->log.I, *resistor->log.I));
  } else {
    // What lies between its terminals: the resistor and two wires.
    EXPECT_TRUE(agrees(*meter->log.R, load + 2 * kWire));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, MultimeterRows,
                         ::testing::Values(MeterCase{"voltage", 0, 10000000000.0, 0.0},
                                           MeterCase{"current", 1, 0.000001, 0.0},
                                           MeterCase{"resistance", 2, 0.001, 0.001}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace enginetest
