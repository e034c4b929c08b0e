#pragma once

#include <memory>

namespace experimentalApparatus {
class _BindingPoster;
}

namespace simulation {

// One electrical point of a solved loop, standing for the terminal that represents it.
struct ElecNode {
  // Kept weakly: the tables outlive the pass that built them.
  std::weak_ptr<experimentalApparatus::_BindingPoster> bindinger;
  // 0, 1, 2 ... in creation order: the node's place in its table.
  int number = 0;
  // A point that only wires meet at: a terminal of a part that was dropped, or a junction
  // of wire heads alone.
  bool isWire = false;
};

}  // namespace simulation
