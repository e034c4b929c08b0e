#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "SolverTestSupport.h"

namespace simulation::test {
namespace {

constexpr double kWire = 0.000001;
constexpr double kVoltmeter = 10000000000.0;

// Shares of each kind of branch in a random loop.
struct Mix {
  const char* name;
  double wires;       // 0.000001 ohm
  double voltmeters;  // 1e10 ohm
  double cells;       // EMF behind a small or wire-like resistance
  double ohmmeters;   // 0.001 V behind 0.001 ohm
  double lowOhms;     // range of the other branches: lamps, resistors, rheostat arms
  double highOhms;
  unsigned seed;
  int loops;
  int maxNodes;
};

double logUniform(std::mt19937& random, double low, double high) {
  std::uniform_real_distribution<double> exponent(std::log10(low), std::log10(high));
  return std::pow(10.0, exponent(random));
}

Row randomBranch(std::mt19937& random, const Mix& mix, int start, int end) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_real_distribution<double> emf(-24.0, 24.0);
  const double kind = unit(random);
  Row row{start, end, 0, 0, 0};
  if (kind < mix.wires) {
    row.resistance = kWire;
  } else if (kind < mix.wires + mix.voltmeters) {
    row.resistance = kVoltmeter;
  } else if (kind < mix.wires + mix.voltmeters + mix.cells) {
    row.resistance = unit(random) < 0.3 ? kWire : logUniform(random, 0.01, 5);
    row.voltageSource = emf(random);
  } else if (kind < mix.wires + mix.voltmeters + mix.cells + mix.ohmmeters) {
    row.resistance = 0.001;
    row.voltageSource = 0.001;
  } else {
    row.resistance = logUniform(random, mix.lowOhms, mix.highOhms);
  }
  // Current sources only where they stay within bench voltages: 2 A through 1e10 ohms would
  // raise gigavolts, beyond anything the bench builds, and the reference's branch voltages (node
  // voltages differenced in quadruple precision) would then be coarser than the tolerance.
  if (row.resistance <= 1000 && unit(random) < 0.08) {
    row.currentSource = emf(random) / 12.0;
  }
  return row;
}

// A connected random loop: a random spanning tree, then extra branches, some of them parallel
// to others or ending on one node, over node numbers that are unsorted, gappy and may be
// negative.
std::vector<Row> randomLoop(std::mt19937& random, const Mix& mix) {
  std::uniform_int_distribution<int> nodeCount(2, mix.maxNodes);
  const int nodes = nodeCount(random);
  std::vector<int> labels;
  std::uniform_int_distribution<int> label(-30, 5 * mix.maxNodes + 30);
  while (static_cast<int>(labels.size()) < nodes) {
    const int l = label(random);
    if (std::find(labels.begin(), labels.end(), l) == labels.end()) {
      labels.push_back(l);
    }
  }
  std::vector<Row> rows;
  for (int n = 1; n < nodes; ++n) {
    std::uniform_int_distribution<int> earlier(0, n - 1);
    const int other = earlier(random);
    const bool flip = random() % 2 == 0;
    rows.push_back(randomBranch(random, mix, labels[static_cast<size_t>(flip ? n : other)],
                                labels[static_cast<size_t>(flip ? other : n)]));
  }
  std::uniform_int_distribution<int> extraCount(0, nodes + 2);
  std::uniform_int_distribution<int> any(0, nodes - 1);
  const int extras = extraCount(random);
  for (int e = 0; e < extras; ++e) {
    const int a = any(random);
    const int b = random() % 12 == 0 ? a : any(random);
    rows.push_back(
        randomBranch(random, mix, labels[static_cast<size_t>(a)], labels[static_cast<size_t>(b)]));
  }
  std::shuffle(rows.begin(), rows.end(), random);
  return rows;
}

void PrintTo(const Mix& mix, std::ostream* out) {
  *out << mix.name;
}

std::string describe(const std::vector<Row>& rows) {
  std::ostringstream text;
  text.precision(17);
  for (const Row& r : rows) {
    text << "{" << r.start << ", " << r.end << ", " << r.resistance << ", " << r.voltageSource
         << ", " << r.currentSource << "},\n";
  }
  return text.str();
}

class RandomLoops : public ::testing::TestWithParam<Mix> {};

TEST_P(RandomLoops, AgreeWithReferenceMna) {
  const Mix& mix = GetParam();
  std::mt19937 random(mix.seed);
  ElecCore core;
  int solved = 0;
  for (int loop = 0; loop < mix.loops; ++loop) {
    const std::vector<Row> rows = randomLoop(random, mix);
    const auto reference = ReferenceMna::solve(rows);
    ASSERT_TRUE(reference.has_value()) << "loop " << loop;
    const auto result = solveRows(core, rows);
    ASSERT_TRUE(result.has_value())
        << "loop " << loop << " status " << static_cast<int>(core.lastStatus()) << "\n"
        << describe(rows);
    ASSERT_TRUE(matchesReference(*result, *reference)) << "loop " << loop << "\n" << describe(rows);
    ++solved;
  }
  EXPECT_EQ(solved, mix.loops);
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, RandomLoops,
    ::testing::Values(Mix{"Bench", 0.35, 0.05, 0.15, 0.02, 0.1, 1e5, 1001u, 400, 14},
                      Mix{"WiresAndVoltmeters", 0.45, 0.35, 0.15, 0.0, 0.1, 1e5, 2002u, 400, 14},
                      Mix{"MostlyWeakLinks", 0.2, 0.6, 0.15, 0.0, 0.1, 1e5, 3003u, 300, 12},
                      Mix{"NoWires", 0.0, 0.1, 0.2, 0.05, 0.1, 1e5, 4004u, 300, 14},
                      Mix{"FullRange", 0.1, 0.05, 0.15, 0.0, 1e-6, 1e10, 5005u, 400, 14},
                      Mix{"LargeLoops", 0.35, 0.1, 0.15, 0.02, 0.1, 1e5, 6006u, 12, 60}),
    [](const ::testing::TestParamInfo<Mix>& info) { return std::string(info.param.name); });

// Renumbering the nodes of a loop changes only which node is the reference: branch results stay,
// and every node keeps its voltage relative to any other.
TEST(RandomLoopsNumbering, RenumberingKeepsBranchResults) {
  const Mix mix{"Renumber", 0.4, 0.2, 0.15, 0.02, 0.1, 1e5, 7007u, 0, 12};
  std::mt19937 random(mix.seed);
  ElecCore core;
  for (int loop = 0; loop < 150; ++loop) {
    const std::vector<Row> rows = randomLoop(random, mix);
    const auto first = solveRows(core, rows);
    ASSERT_TRUE(first.has_value());
    std::vector<int> nodes = first->allNotes;
    std::vector<int> renamed = nodes;
    std::shuffle(renamed.begin(), renamed.end(), random);
    for (int& n : renamed) {
      n = n * 3 + 7;
    }
    std::vector<Row> again = rows;
    const auto rename = [&](int n) {
      return renamed[static_cast<size_t>(std::lower_bound(nodes.begin(), nodes.end(), n) -
                                         nodes.begin())];
    };
    for (Row& r : again) {
      r.start = rename(r.start);
      r.end = rename(r.end);
    }
    const auto second = solveRows(core, again);
    ASSERT_TRUE(second.has_value());
    ASSERT_TRUE(listsAgree("Ub", second->Ub, first->Ub)) << "loop " << loop;
    ASSERT_TRUE(listsAgree("Ib", second->Ib, first->Ib)) << "loop " << loop;
    const int newReference = *std::max_element(renamed.begin(), renamed.end());
    int oldOfNewReference = 0;
    for (int n : nodes) {
      if (rename(n) == newReference) {
        oldOfNewReference = n;
      }
    }
    const double shift = *first->nodeVoltage(oldOfNewReference);
    for (int n : nodes) {
      ASSERT_TRUE(agrees(*second->nodeVoltage(rename(n)), *first->nodeVoltage(n) - shift))
          << "loop " << loop << " node " << n;
    }
  }
}

}  // namespace
}  // namespace simulation::test
