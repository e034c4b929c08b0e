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
};

}  // namespace simulation
