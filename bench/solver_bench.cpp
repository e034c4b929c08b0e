// Times the bare node-voltage solve (clear, setHead, appendRow per branch, calcCircuit) on
// series-parallel loops of lamps, resistors and cells joined by wires, numbered the way the
// circuit engine numbers them: one node per apparatus terminal, wires between terminals.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "simulation/ElecCore.h"

namespace {

struct Row {
  int start;
  int end;
  double resistance;
  double voltageSource;
};

struct Loop {
  std::vector<Row> rows;
  int parts = 0;
  int nodes = 0;
};

constexpr double kWire = 0.000001;

// Elements between junctions, grown from one element by random series and parallel splits;
// then every element becomes an apparatus with two terminals, and the terminals that meet at a
// junction are joined by a chain of wires.
Loop seriesParallelLoop(int elements, unsigned seed) {
  std::mt19937 random(seed);
  struct Element {
    int a;
    int b;
  };
  std::vector<Element> net = {{0, 1}};
  int junctions = 2;
  while (static_cast<int>(net.size()) < elements) {
    std::uniform_int_distribution<size_t> pick(0, net.size() - 1);
    const size_t i = pick(random);
    if (random() % 2 == 0) {
      const int middle = junctions++;
      net.push_back({middle, net[i].b});
      net[i].b = middle;
    } else {
      net.push_back(net[i]);
    }
  }
  Loop loop;
  std::vector<std::vector<int>> terminalsAt(static_cast<size_t>(junctions));
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int node = 0;
  for (size_t i = 0; i < net.size(); ++i) {
    const int first = node++;
    const int second = node++;
    terminalsAt[static_cast<size_t>(net[i].a)].push_back(first);
    terminalsAt[static_cast<size_t>(net[i].b)].push_back(second);
    if (i % 8 == 0) {
      loop.rows.push_back({first, second, 0.1 + unit(random), 1.5 + 4.5 * unit(random)});  // cell
    } else if (i % 2 == 0) {
      loop.rows.push_back({first, second, 5 + 15 * unit(random), 0});  // lamp
    } else {
      loop.rows.push_back({first, second, 1 + 99 * unit(random), 0});  // resistor
    }
  }
  for (const auto& terminals : terminalsAt) {
    for (size_t t = 1; t < terminals.size(); ++t) {
      loop.rows.push_back({terminals[t - 1], terminals[t], kWire, 0});
    }
  }
  loop.parts = static_cast<int>(loop.rows.size());
  loop.nodes = node;
  return loop;
}

// Element count whose loop comes closest to the wanted number of parts.
Loop loopOfParts(int parts, unsigned seed) {
  Loop best = seriesParallelLoop(1, seed);
  for (int elements = 1; elements <= parts; ++elements) {
    Loop candidate = seriesParallelLoop(elements, seed);
    if (std::abs(candidate.parts - parts) < std::abs(best.parts - parts)) {
      best = candidate;
    }
    if (candidate.parts > parts) {
      break;
    }
  }
  return best;
}

double medianMicroseconds(const Loop& loop, int repetitions, bool& solved) {
  simulation::ElecCore core;
  std::vector<double> times;
  times.reserve(static_cast<size_t>(repetitions));
  solved = true;
  for (int r = 0; r < repetitions; ++r) {
    const auto start = std::chrono::steady_clock::now();
    core.clear();
    core.setHead(static_cast<int>(loop.rows.size()));
    for (size_t i = 0; i < loop.rows.size(); ++i) {
      const Row& row = loop.rows[i];
      core.appendRow(static_cast<double>(i), row.start, row.end, row.resistance, row.voltageSource,
                     0);
    }
    const auto result = core.calcCircuit();
    const auto stop = std::chrono::steady_clock::now();
    solved = solved && result.has_value();
    times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
  }
  std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  std::printf("node-voltage solve, median of repeated bare solves\n");
  std::printf("%-22s %6s %6s %9s %12s\n", "loop", "parts", "nodes", "branches", "median us");
  struct Case {
    const char* name;
    Loop loop;
    int repetitions;
  };
  const Case cases[] = {
      {"~10 parts", loopOfParts(10, 11u), 5001},
      {"~50 parts", loopOfParts(50, 12u), 2001},
      {"~200 parts", loopOfParts(200, 13u), 301},
      {"20-node loop", seriesParallelLoop(10, 14u), 5001},
  };
  bool allSolved = true;
  for (const Case& c : cases) {
    bool solved = false;
    const double us = medianMicroseconds(c.loop, c.repetitions, solved);
    allSolved = allSolved && solved;
    std::printf("%-22s %6d %6d %9zu %12.2f%s\n", c.name, c.loop.parts, c.loop.nodes,
                c.loop.rows.size(), us, solved ? "" : "  (no result!)");
  }
  return allSolved ? 0 : 1;
}
