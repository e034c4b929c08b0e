#pragma once

#include <optional>
#include <vector>

namespace simulation::test {

// An independent check of the solver: textbook modified nodal analysis. Every branch becomes a
// resistor to an inner node of its own and an ideal voltage source from that inner node to the
// end node, whose current is an extra unknown; current sources go on the right-hand side. The
// whole system is solved by Gaussian elimination with partial pivoting in quadruple precision,
// so its own rounding stays far below the tolerances the solver is held to.
class ReferenceMna {
 public:
  struct Branch {
    int start;
    int end;
    double resistance;
    double voltageSource;
    double currentSource;
  };
  struct Solution {
    std::vector<int> nodes;  // ascending; the last (highest) is the reference node
    std::vector<double> Un;  // per entry of nodes, reference 0 last
    std::vector<double> Ub;  // per branch: start minus end
    std::vector<double> Ib;  // per branch: start to end
  };

  // Nothing when the system is singular.
  static std::optional<Solution> solve(const std::vector<Branch>& branches);
};

}  // namespace simulation::test
