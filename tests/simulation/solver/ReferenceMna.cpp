/*
 * Builds one dense linear system for a whole circuit, eliminates it in place and reads node
 * voltages, branch voltages and branch currents back from the solution. Node numbers are first
 * mapped to places in ascending order, and the last place gets no unknown because it is the zero
 * of voltage. Each branch then adds its own terms to the matrix and right-hand side, so parallel
 * branches and branches that end where they start need no special case.
 */
#include "ReferenceMna.h"

#include <algorithm>
#include <map>
#include <set>

namespace simulation::test {

namespace {

// The keyword keeps GCC and Clang from warning about this non-standard type in pedantic builds.
__extension__ typedef __float128 Quad;

Quad absQ(Quad v) {
  return v < 0 ? -v : v;
}

}  // namespace

std::optional<ReferenceMna::Solution> ReferenceMna::solve(const std::vector<Branch>& branches) {
  if (branches.empty()) {
    return std::nullopt;
  }
  std::set<int> nodeSet;
  for (const Branch& b : branches) {
    nodeSet.insert(b.start);
    nodeSet.insert(b.end);
  }
  Solution out;
  out.nodes.assign(nodeSet.begin(), nodeSet.end());
  std::map<int, int> place;
  for (size_t i = 0; i < out.nodes.size(); ++i) {
    place[out.nodes[i]] = static_cast<int>(i);
  }
  // With nodes -4, 2 and 9, node 9 is the reference, while -4 and 2 become unknowns 0 and 1.
  const int reference = static_cast<int>(out.nodes.size()) - 1;
  const int outer = reference;  // outer node unknowns: 0 .. reference-1
  const int branchCount = static_cast<int>(branches.size());
  // Unknowns: outer node voltages, then one inner node per branch, then one source current per
  // branch.
  const int size = outer + 2 * branchCount;
  // Three nodes and four branches give 2 + 2 * 4 = 10 unknowns, so 100 cells.
  std::vector<Quad> a(static_cast<size_t>(size) * size, 0);
  std::vector<Quad> rhs(static_cast<size_t>(size), 0);
  const auto at = [&](int r, int c) -> Quad& { return a[static_cast<size_t>(r) * size + c]; };
  // -1 stands for the reference node, which has no row or column; test for it before indexing.
  const auto unknownOf = [&](int nodePlace) { return nodePlace == reference ? -1 : nodePlace; };

  for (int k = 0; k < branchCount; ++k) {
    const Branch& b = branches[static_cast<size_t>(k)];
    const int s = unknownOf(place[b.start]);
    const int e = unknownOf(place[b.end]);
    const int inner = outer + k;
    const int sourceCurrent = outer + branchCount + k;
    const Quad g = Quad(1) / Quad(b.resistance);
    // Resistor from the start node to the inner node.
    if (s >= 0) {
      at(s, s) += g;
      at(s, inner) -= g;
      at(inner, s) -= g;
    }
    at(inner, inner) += g;
    // Ideal source: U(inner) - U(end) = E; its current flows from inner through it to end.
    at(inner, sourceCurrent) += 1;
    if (e >= 0) {
      at(e, sourceCurrent) -= 1;
      at(sourceCurrent, e) -= 1;
    }
    at(sourceCurrent, inner) += 1;
    rhs[static_cast<size_t>(sourceCurrent)] = Quad(b.voltageSource);
    // Current source from start to end, outside the resistor and the voltage source.
    if (s >= 0) {
      // Node rows sum the currents that leave through resistors and voltage sources, so a known
      // current out of the start node moves to the right with a minus sign, and into the end node
      // with a plus.
      rhs[static_cast<size_t>(s)] -= Quad(b.currentSource);
    }
    if (e >= 0) {
      rhs[static_cast<size_t>(e)] += Quad(b.currentSource);
    }
  }

  Quad largest = 0;
  for (const Quad v : a) {
    largest = std::max(largest, absQ(v));
  }
  // Relative to the largest entry because conductances span many decades: if that entry is 1e6,
  // from a 0.000001 ohm wire, the limit is 1e-20, still far below the 1e-10 of a 1e10 ohm branch.
  const Quad tiny = largest * Quad(1e-26);
  std::vector<int> order(static_cast<size_t>(size));
  for (int col = 0; col < size; ++col) {
    int pivotRow = col;
    for (int r = col + 1; r < size; ++r) {
      if (absQ(at(r, col)) > absQ(at(pivotRow, col))) {
        pivotRow = r;
      }
    }
    // A group of nodes with no path to the reference has no fixed voltage and ends here.
    if (absQ(at(pivotRow, col)) <= tiny) {
      return std::nullopt;
    }
    if (pivotRow != col) {
      // Columns left of col are already zero in both rows. Only rows trade places, so the unknowns
      // keep their order.
      for (int c = col; c < size; ++c) {
        std::swap(at(pivotRow, c), at(col, c));
      }
      std::swap(rhs[static_cast<size_t>(pivotRow)], rhs[static_cast<size_t>(col)]);
    }
    const Quad pivot = at(col, col);
    for (int r = col + 1; r < size; ++r) {
      const Quad factor = at(r, col) / pivot;
      if (factor == 0) {
        continue;
      }
      at(r, col) = 0;
      for (int c = col + 1; c < size; ++c) {
        at(r, c) -= factor * at(col, c);
      }
      rhs[static_cast<size_t>(r)] -= factor * rhs[static_cast<size_t>(col)];
    }
  }
  std::vector<Quad> x(static_cast<size_t>(size), 0);
  // Row r needs the unknowns after it, hence the walk from the last row up.
  for (int r = size - 1; r >= 0; --r) {
    Quad sum = rhs[static_cast<size_t>(r)];
    for (int c = r + 1; c < size; ++c) {
      sum -= at(r, c) * x[static_cast<size_t>(c)];
    }
    x[static_cast<size_t>(r)] = sum / at(r, r);
  }

  const auto voltage = [&](int nodePlace) -> Quad {
    const int u = unknownOf(nodePlace);
    return u < 0 ? Quad(0) : x[static_cast<size_t>(u)];
  };
  for (int i = 0; i < static_cast<int>(out.nodes.size()); ++i) {
    out.Un.push_back(static_cast<double>(voltage(i)));
  }
  for (int k = 0; k < branchCount; ++k) {
    const Branch& b = branches[static_cast<size_t>(k)];
    // Subtracted before narrowing to double: across a wire the two voltages are almost equal, and
    // their difference would lose its digits.
    const Quad ub = voltage(place[b.start]) - voltage(place[b.end]);
    // The unknown covers only the path through resistor and voltage source. A lone 2 ohm branch
    // with a 1 A current source has -1 A there, and the sum is 0.
    const Quad ib = x[static_cast<size_t>(outer + branchCount + k)] + Quad(b.currentSource);
    out.Ub.push_back(static_cast<double>(ub));
    out.Ib.push_back(static_cast<double>(ib));
  }
  return out;
}

}  // namespace simulation::test
