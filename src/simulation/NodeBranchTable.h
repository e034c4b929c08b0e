#pragma once

#include <vector>

#include "simulation/ElecBranch.h"
#include "simulation/ElecNode.h"

namespace simulation {

// The tables of one solved loop, kept from the full pass that built them until the next one,
// for update_power to re-solve the loop with changed source values.
struct NodeBranchTable {
  std::vector<ElecNode> nodeArr;
  std::vector<ElecBranch> branchArr;
  // Solves of these tables begun; a write-back that sees it move under a call it made knows a
  // newer solve of the same loop has handed out newer results.
  long long solves = 0;
};

}  // namespace simulation
