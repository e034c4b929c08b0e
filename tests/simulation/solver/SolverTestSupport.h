/*
 * Feeds a list of branches to the solver under test and compares its results with expected values
 * or with a reference solution. Both solvers take the same row type, so one list can go to each
 * unchanged. A comparison stops at the first mismatch and says which list, index and values
 * disagree.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ReferenceMna.h"
#include "simulation/ElecCore.h"

namespace simulation::test {

using Row = ReferenceMna::Branch;

// The engine's calling order for one loop; branch flags are the running row numbers.
inline std::optional<ElecCore::Result> solveRows(ElecCore& core, const std::vector<Row>& rows) {
  // Cleared first because callers reuse one core for loop after loop.
  core.clear();
  core.setHead(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    core.appendRow(static_cast<double>(i), r.start, r.end, r.resistance, r.voltageSource,
                   r.currentSource);
  }
  return core.calcCircuit();
}

// Agreement to 1e-6 relative, or 1e-9 absolute near zero.
inline bool agrees(double actual, double expected) {
  // The two limits meet at an expected value of 0.001, where 1e-6 of it is 1e-9; below that the
  // absolute limit rules.
  return std::isfinite(actual) &&
         std::fabs(actual - expected) <= std::max(1e-6 * std::fabs(expected), 1e-9);
}

// Seventeen significant digits tell any two doubles apart, so values that fail narrowly don't
// print alike.
inline std::string full(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

inline ::testing::AssertionResult listsAgree(const char* what, const std::vector<double>& actual,
                                             const std::vector<double>& expected) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << what << ": " << actual.size() << " values, expected " << expected.size();
  }
  for (size_t i = 0; i < actual.size(); ++i) {
    if (!agrees(actual[i], expected[i])) {
      return ::testing::AssertionFailure()
             << what << "[" << i << "] = " << full(actual[i]) << ", expected " << full(expected[i]);
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult matchesReference(const ElecCore::Result& result,
                                                   const ReferenceMna::Solution& reference) {
  // Un is indexed by node position, so its values can be compared only once the node lists match.
  if (result.allNotes != reference.nodes) {
    return ::testing::AssertionFailure() << "node order differs";
  }
  if (auto r = listsAgree("Un", result.Un, reference.Un); !r) {
    return r;
  }
  if (auto r = listsAgree("Ub", result.Ub, reference.Ub); !r) {
    return r;
  }
  return listsAgree("Ib", result.Ib, reference.Ib);
}

}  // namespace simulation::test
