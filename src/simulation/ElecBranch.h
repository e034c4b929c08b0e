#pragma once

#include <memory>

namespace experimentalApparatus {
class BASEElectricity;
}

namespace simulation {

// One two-terminal element of a solved loop: a resistance in series with an EMF that raises
// the start node above the end node.
struct ElecBranch {
  int branchFlag = 0;
  int startNodeFlag = 0;
  int endNodeFlag = 0;
  double resistance = 0.000001;
  double voltageSource = 0.0;
  double currentSource = 0.0;
  // The part the branch stands for (a slide rheostat has several branches). Kept weakly: a
  // part removed between passes is skipped.
  std::weak_ptr<experimentalApparatus::BASEElectricity> elecComp;
  // Identity of elecComp for lookups; never dereferenced.
  const experimentalApparatus::BASEElectricity* elecKey = nullptr;

  bool isPart(const experimentalApparatus::BASEElectricity* part) const {
    return part && part == elecKey && !elecComp.expired();
  }
};

}  // namespace simulation
