#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "SolverTestSupport.h"

namespace simulation::test {
namespace {

constexpr double kWire = 0.000001;
constexpr double kVoltmeter = 10000000000.0;

// A loop with its results worked by hand: series and parallel reduction, then Ohm's law back
// along the branches. Voltages are by node number, the highest number being 0 V.
struct HandCase {
  std::string name;
  std::vector<Row> rows;
  std::vector<double> Ub;
  std::vector<double> Ib;
  std::map<int, double> voltages;
};

// A cell (EMF e, internal r) at nodes 0-1, a lamp at 2-3, wire A from the cell's first terminal
// to the lamp's first, wire B from the lamp's second to the cell's second.
HandCase cellLampTwoWires(const std::string& name, double e, double r, double lamp) {
  const double i = e / (lamp + r + 2 * kWire);
  HandCase c{name,
             {{0, 1, r, e, 0}, {2, 3, lamp, 0, 0}, {0, 2, kWire, 0, 0}, {3, 1, kWire, 0, 0}},
             {e - r * i, lamp * i, kWire * i, kWire * i},
             {-i, i, i, i},
             {}};
  const double v3 = 0;
  const double v1 = v3 - kWire * i;
  const double v0 = v1 + e - r * i;
  const double v2 = v0 - kWire * i;
  c.voltages = {{0, v0}, {1, v1}, {2, v2}, {3, v3}};
  return c;
}

// A resistor wired the other way round: the current enters at its second terminal.
HandCase reversedResistor() {
  const double e = 1.5, r = 1, res = 4;
  const double i = e / (res + r + 2 * kWire);
  HandCase c{"ReversedResistor",
             {{2, 3, res, 0, 0}, {0, 1, r, e, 0}, {0, 3, kWire, 0, 0}, {2, 1, kWire, 0, 0}},
             {-res * i, e - r * i, kWire * i, kWire * i},
             {-i, -i, i, i},
             {}};
  const double v3 = 0;
  const double v0 = v3 + kWire * i;
  const double v1 = v0 - (e - r * i);
  const double v2 = v1 + kWire * i;
  c.voltages = {{0, v0}, {1, v1}, {2, v2}, {3, v3}};
  return c;
}

// Cell at 0-1, R1 at 2-3, R2 at 4-5; wires 0-2, 2-4, 5-3, 3-1.
HandCase parallelResistors() {
  const double e = 3, r = 0.2, r1 = 6, r2 = 3;
  const double r2Path = r2 + 2 * kWire;
  const double rp = r1 * r2Path / (r1 + r2Path);
  const double i = e / (r + 2 * kWire + rp);
  const double vp = i * rp;
  const double i1 = vp / r1;
  const double i2 = vp / r2Path;
  HandCase c{"ParallelResistors",
             {{0, 1, r, e, 0},
              {2, 3, r1, 0, 0},
              {4, 5, r2, 0, 0},
              {0, 2, kWire, 0, 0},
              {2, 4, kWire, 0, 0},
              {5, 3, kWire, 0, 0},
              {3, 1, kWire, 0, 0}},
             {e - r * i, vp, r2 * i2, kWire * i, kWire * i2, kWire * i2, kWire * i},
             {-i, i1, i2, i, i2, i2, i},
             {}};
  const double v5 = 0;
  const double v3 = v5 - kWire * i2;
  const double v1 = v3 - kWire * i;
  const double v0 = v1 + e - r * i;
  const double v2 = v0 - kWire * i;
  const double v4 = v2 - kWire * i2;
  c.voltages = {{0, v0}, {1, v1}, {2, v2}, {3, v3}, {4, v4}, {5, v5}};
  return c;
}

// A current source of 0.5 A inside a 2-ohm branch, loaded by 3 ohms: U = -0.5 x (2 || 3).
HandCase currentSource() {
  return HandCase{"CurrentSource",
                  {{0, 1, 2, 0, 0.5}, {0, 1, 3, 0, 0}},
                  {-0.6, -0.6},
                  {0.2, -0.2},
                  {{0, -0.6}, {1, 0}}};
}

// 4 V behind 2 ohms with 0.5 A beside it, loaded by 3 ohms: (U-4)/2 + 0.5 + U/3 = 0.
HandCase voltageAndCurrentSource() {
  return HandCase{"VoltageAndCurrentSource",
                  {{0, 1, 2, 4, 0.5}, {0, 1, 3, 0, 0}},
                  {1.8, 1.8},
                  {-0.6, 0.6},
                  {{0, 1.8}, {1, 0}}};
}

// A three-terminal rheostat as a star of resistors round its wiper (node 5): 20 ohms with the
// wiper a quarter of the way along, wired as a potential divider feeding a lamp.
// Cell 0-1; star arms 2-5 (5 ohms), 3-5 (15 ohms), 4-5 (top bar); lamp 6-7;
// wires 0-2, 3-1, 4-6, 7-1.
HandCase rheostatStar() {
  const double e = 6, r = 1, ra = 5, rb = 15, lamp = 10;
  const double lowerPath = rb + kWire;
  const double lampPath = kWire + kWire + lamp + kWire;
  const double rpar = lowerPath * lampPath / (lowerPath + lampPath);
  const double i = e / (r + kWire + ra + rpar);
  const double vp = i * rpar;
  const double ib = vp / lowerPath;
  const double il = vp / lampPath;
  HandCase c{"RheostatStar",
             {{0, 1, r, e, 0},
              {2, 5, ra, 0, 0},
              {3, 5, rb, 0, 0},
              {4, 5, kWire, 0, 0},
              {6, 7, lamp, 0, 0},
              {0, 2, kWire, 0, 0},
              {3, 1, kWire, 0, 0},
              {4, 6, kWire, 0, 0},
              {7, 1, kWire, 0, 0}},
             {e - r * i, ra * i, -rb * ib, -kWire * il, lamp * il, kWire * i, kWire * ib,
              kWire * il, kWire * il},
             {-i, i, -ib, -il, il, i, ib, il, il},
             {}};
  const double v7 = 0;
  const double v1 = v7 - kWire * il;
  const double v0 = v1 + e - r * i;
  const double v2 = v0 - kWire * i;
  const double v5 = v2 - ra * i;
  const double v3 = v5 - rb * ib;
  const double v4 = v5 - kWire * il;
  const double v6 = v4 - kWire * il;
  c.voltages = {{0, v0}, {1, v1}, {2, v2}, {3, v3}, {4, v4}, {5, v5}, {6, v6}, {7, v7}};
  return c;
}

// Two voltmeters in series across a cell: the wire between them joins two nodes that reach the
// rest only through 1e10 ohms, a million million times weaker than the wire itself.
HandCase voltmetersInSeries(double meter1, double meter2) {
  const double e = 1.5;
  const double i = e / (meter1 + meter2 + 4 * kWire);
  HandCase c{"VoltmetersInSeries",
             {{0, 1, kWire, e, 0},
              {2, 3, meter1, 0, 0},
              {4, 5, meter2, 0, 0},
              {0, 2, kWire, 0, 0},
              {3, 4, kWire, 0, 0},
              {5, 1, kWire, 0, 0}},
             {e - kWire * i, meter1 * i, meter2 * i, kWire * i, kWire * i, kWire * i},
             {-i, i, i, i, i, i},
             {}};
  const double v5 = 0;
  const double v1 = v5 - kWire * i;
  const double v0 = v1 + e - kWire * i;
  const double v2 = v0 - kWire * i;
  const double v3 = v2 - meter1 * i;
  const double v4 = v3 - kWire * i;
  c.voltages = {{0, v0}, {1, v1}, {2, v2}, {3, v3}, {4, v4}, {5, v5}};
  return c;
}

// Cell 0-1, lamp 2-3, voltmeter 4-5 in series through wires 0-2, 3-4, 5-1.
HandCase voltmeterInSeriesWithLamp() {
  const double e = 1.5, r = 0.5, lamp = 10;
  const double i = e / (kVoltmeter + lamp + r + 3 * kWire);
  HandCase c{"VoltmeterInSeriesWithLamp",
             {{0, 1, r, e, 0},
              {2, 3, lamp, 0, 0},
              {4, 5, kVoltmeter, 0, 0},
              {0, 2, kWire, 0, 0},
              {3, 4, kWire, 0, 0},
              {5, 1, kWire, 0, 0}},
             {e - r * i, lamp * i, kVoltmeter * i, kWire * i, kWire * i, kWire * i},
             {-i, i, i, i, i, i},
             {}};
  const double v5 = 0;
  const double v1 = v5 - kWire * i;
  const double v0 = v1 + e - r * i;
  const double v2 = v0 - kWire * i;
  const double v3 = v2 - lamp * i;
  const double v4 = v3 - kWire * i;
  c.voltages = {{0, v0}, {1, v1}, {2, v2}, {3, v3}, {4, v4}, {5, v5}};
  return c;
}

// Cell 0-1, lamp 2-3, wire A 0-2, wire B 3-1, and a voltmeter (4-5) across wire A through
// wires C (0-4) and D (5-2).
HandCase voltmeterAcrossWire() {
  const double e = 1.5, r = 0.5, lamp = 10;
  const double meterPath = kVoltmeter + 2 * kWire;
  const double rab = kWire * meterPath / (kWire + meterPath);
  const double i = e / (r + lamp + kWire + rab);
  const double v02 = i * rab;
  const double im = v02 / meterPath;
  const double ia = v02 / kWire;
  HandCase c{"VoltmeterAcrossWire",
             {{0, 1, r, e, 0},
              {2, 3, lamp, 0, 0},
              {0, 2, kWire, 0, 0},
              {3, 1, kWire, 0, 0},
              {4, 5, kVoltmeter, 0, 0},
              {0, 4, kWire, 0, 0},
              {5, 2, kWire, 0, 0}},
             {e - r * i, lamp * i, v02, kWire * i, kVoltmeter * im, kWire * im, kWire * im},
             {-i, i, ia, i, im, im, im},
             {}};
  const double v5 = 0;
  const double v2 = v5 - kWire * im;
  const double v0 = v2 + v02;
  const double v4 = v0 - kWire * im;
  const double v3 = v2 - lamp * i;
  const double v1 = v3 - kWire * i;
  c.voltages = {{0, v0}, {1, v1}, {2, v2}, {3, v3}, {4, v4}, {5, v5}};
  return c;
}

std::vector<HandCase> handCases() {
  return {cellLampTwoWires("CellLampTwoWires", 1.5, 0.5, 10),
          cellLampTwoWires("CellWithoutInternalResistance", 1.5, kWire, 10),
          reversedResistor(),
          parallelResistors(),
          currentSource(),
          voltageAndCurrentSource(),
          rheostatStar(),
          voltmetersInSeries(kVoltmeter, kVoltmeter),
          voltmetersInSeries(kVoltmeter, 3 * kVoltmeter),
          voltmeterInSeriesWithLamp(),
          voltmeterAcrossWire()};
}

std::vector<double> expectedUn(const HandCase& c) {
  std::vector<double> un;
  for (const auto& [node, voltage] : c.voltages) {
    un.push_back(voltage);
  }
  return un;
}

class HandWorkedLoop : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandWorkedLoop, MatchesHandValuesAndReference) {
  const HandCase& c = GetParam();
  ElecCore core;
  const auto result = solveRows(core, c.rows);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(core.lastStatus(), ElecCore::Status::Solved);
  EXPECT_EQ(core.nodeNum(), static_cast<int>(c.voltages.size()));
  EXPECT_EQ(core.branchNum(), static_cast<int>(c.rows.size()));
  EXPECT_TRUE(listsAgree("Ub", result->Ub, c.Ub));
  EXPECT_TRUE(listsAgree("Ib", result->Ib, c.Ib));
  EXPECT_TRUE(listsAgree("Un", result->Un, expectedUn(c)));
  EXPECT_EQ(result->Un.back(), 0.0);

  const auto reference = ReferenceMna::solve(c.rows);
  ASSERT_TRUE(reference.has_value());
  EXPECT_TRUE(matchesReference(*result, *reference));
}

// The same loops with node numbers that are unsorted, gappy and negative: branch results do not
// change; node voltages move by the voltage of whichever node is now the highest.
TEST_P(HandWorkedLoop, AnyNumberingOfNodes) {
  const HandCase& c = GetParam();
  std::mt19937 random(20240611u);
  for (int trial = 0; trial < 5; ++trial) {
    std::vector<int> labels;
    std::uniform_int_distribution<int> pick(-40, 400);
    while (labels.size() < c.voltages.size()) {
      const int label = pick(random);
      if (std::find(labels.begin(), labels.end(), label) == labels.end()) {
        labels.push_back(label);
      }
    }
    std::map<int, int> relabel;
    int reference = 0;
    int highest = INT_MIN;
    size_t next = 0;
    for (const auto& [node, voltage] : c.voltages) {
      relabel[node] = labels[next++];
      if (relabel[node] > highest) {
        highest = relabel[node];
        reference = node;
      }
    }
    std::vector<Row> rows = c.rows;
    for (Row& row : rows) {
      row.start = relabel[row.start];
      row.end = relabel[row.end];
    }
    ElecCore core;
    const auto result = solveRows(core, rows);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(std::is_sorted(result->allNotes.begin(), result->allNotes.end()));
    EXPECT_EQ(result->allNotes.back(), highest);
    EXPECT_TRUE(listsAgree("Ub", result->Ub, c.Ub));
    EXPECT_TRUE(listsAgree("Ib", result->Ib, c.Ib));
    for (const auto& [node, voltage] : c.voltages) {
      const auto read = result->nodeVoltage(relabel[node]);
      ASSERT_TRUE(read.has_value());
      EXPECT_TRUE(agrees(*read, voltage - c.voltages.at(reference)))
          << "node " << node << " as " << relabel[node];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, HandWorkedLoop, ::testing::ValuesIn(handCases()),
                         [](const ::testing::TestParamInfo<HandCase>& info) {
                           return info.param.name + "_" + std::to_string(info.index);
                         });

// The weak-link cases once more, held to a billionth of the readings themselves: a solve that
// lets the 1e-10 siemens of the meters vanish beside the 1e6 siemens of the wires is off by far
// more than this.
TEST(ElecCoreMixedRange, MeterReadingsToRelativeAccuracy) {
  struct Reading {
    HandCase loop;
    int branch;
  };
  const std::vector<Reading> readings = {{voltmetersInSeries(kVoltmeter, kVoltmeter), 1},
                                         {voltmetersInSeries(kVoltmeter, 3 * kVoltmeter), 2},
                                         {voltmeterInSeriesWithLamp(), 2},
                                         {voltmeterInSeriesWithLamp(), 1},
                                         {voltmeterAcrossWire(), 4}};
  for (const Reading& reading : readings) {
    SCOPED_TRACE(reading.loop.name + " branch " + std::to_string(reading.branch));
    ElecCore core;
    const auto result = solveRows(core, reading.loop.rows);
    ASSERT_TRUE(result.has_value());
    const double ub = reading.loop.Ub[static_cast<size_t>(reading.branch)];
    const double ib = reading.loop.Ib[static_cast<size_t>(reading.branch)];
    EXPECT_NEAR(result->Ub[static_cast<size_t>(reading.branch)], ub, 1e-9 * std::fabs(ub));
    EXPECT_NEAR(result->Ib[static_cast<size_t>(reading.branch)], ib, 1e-9 * std::fabs(ib));
  }
  // The node between the two equal meters sits at half the EMF above the cell's second
  // terminal.
  ElecCore core;
  const HandCase pair = voltmetersInSeries(kVoltmeter, kVoltmeter);
  const auto result = solveRows(core, pair.rows);
  ASSERT_TRUE(result.has_value());
  EXPECT_NEAR(*result->nodeVoltage(3) - *result->nodeVoltage(1), 0.75, 1e-9);
}

}  // namespace
}  // namespace simulation::test
