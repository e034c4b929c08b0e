#include "simulation/ElecCore.h"

#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "shared/MatrixMath.h"
#include "shared/VectorUtil.h"

namespace simulation {

namespace {

// The per-solve trace and the matrix dump; both silent unless switched on, e.g. with
// QT_LOGGING_RULES="lab.solver.debug=true;lab.solver.matrices.debug=true".
Q_LOGGING_CATEGORY(lcSolver, "lab.solver", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSolverMatrices, "lab.solver.matrices", QtWarningMsg)

using Real = long double;

// Refinement stops once a correction is this small beside the voltages (each round shrinks the
// error by several orders, so what remains is far below what a double result shows), or once
// corrections stop shrinking, which they do at the rounding of the long-double branch currents
// (about 1e-19 of the voltages). A loop whose last correction is still above kAcceptable of the
// voltages did not converge.
constexpr int kMaxRefinements = 8;
constexpr Real kSettled = 1e-15L;
constexpr Real kAcceptable = 1e-14L;

// a + b exactly, as the rounded sum and its rounding error. Inlined even in unoptimised builds,
// where the call would cost more than the sum.
[[gnu::always_inline]] inline Real twoSum(Real a, Real b, Real& error) {
  const Real sum = a + b;
  const Real bPart = sum - a;
  error = (a - (sum - bPart)) + (b - bPart);
  return sum;
}

// Adds a value to a double word (hi + lo), keeping the rounding error of the high part.
template <typename Word>
[[gnu::always_inline]] inline void accumulate(Word& word, Real value) {
  Real error = 0.0L;
  word.hi = twoSum(word.hi, value, error);
  word.lo += error;
}

bool toNodeNumber(double value, int& out) {
  if (!std::isfinite(value) || value != std::trunc(value) || value < static_cast<double>(INT_MIN) ||
      value > static_cast<double>(INT_MAX)) {
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

QString num(double value) {
  return QString::number(value, 'g', 12);
}

void traceTitled(const char* title, const shared::MatrixMath& matrix) {
  qCDebug(lcSolverMatrices).noquote() << QString::fromUtf8(title);
  matrix.traceMatrix(lcSolverMatrices());
}

shared::MatrixMath column(const std::vector<double>& values) {
  shared::MatrixMath out(static_cast<int>(values.size()), 1);
  for (size_t i = 0; i < values.size(); ++i) {
    out.setElement(static_cast<int>(i), 0, values[i]);
  }
  return out;
}

}  // namespace

std::optional<double> ElecCore::Result::nodeVoltage(int nodeNumber) const {
  const auto found = std::lower_bound(allNotes.begin(), allNotes.end(), nodeNumber);
  if (found == allNotes.end() || *found != nodeNumber) {
    return std::nullopt;
  }
  const size_t place = static_cast<size_t>(found - allNotes.begin());
  if (place >= Un.size()) {
    return std::nullopt;
  }
  return Un[place];
}

void ElecCore::clear() {
  status_ = Status::NotRun;
  nodeNum_ = 0;
  branchNum_ = 0;
  shared::VectorUtil::clear(rows_);
  shared::VectorUtil::clear(allNotes_);
}

void ElecCore::setHead(int branchNum) {
  branchNum_ = branchNum;
  qCDebug(lcSolver).noquote() << "";
  qCDebug(lcSolver).noquote() << QString::fromUtf8(
      "**************开始进行电路计算*********************");
}

void ElecCore::appendRow(double branchFlag, double startNodeFlag, double endNodeFlag,
                         double resistance, double voltageSource, double currentSource) {
  rows_.push_back(
      Row{branchFlag, startNodeFlag, endNodeFlag, resistance, voltageSource, currentSource});
}

std::optional<ElecCore::Result> ElecCore::fail(Status status) {
  status_ = status;
  if (lcSolver().isDebugEnabled()) {
    const char* reason = "";
    switch (status) {
      case Status::NoBranch:
        reason = "no branch";
        break;
      case Status::MissingRows:
        reason = "fewer rows than branches";
        break;
      case Status::InvalidRow:
        reason = "a row with an unusable value";
        break;
      case Status::Singular:
        reason = "a node not joined to the reference node, or no stable solution";
        break;
      case Status::NotFinite:
        reason = "a result out of range";
        break;
      case Status::NotRun:
      case Status::Solved:
        break;
    }
    qCDebug(lcSolver).noquote() << "no result:" << reason;
  }
  return std::nullopt;
}

bool ElecCore::validateRows(int& badRow) const {
  for (int i = 0; i < branchNum_; ++i) {
    const Row& row = rows_[static_cast<size_t>(i)];
    int start = 0;
    int end = 0;
    const bool ok = toNodeNumber(row.startNodeFlag, start) && toNodeNumber(row.endNodeFlag, end) &&
                    std::isfinite(row.resistance) && row.resistance > 0.0 &&
                    std::isfinite(row.voltageSource) && std::isfinite(row.currentSource);
    if (!ok) {
      badRow = i;
      return false;
    }
  }
  return true;
}

void ElecCore::gatherNodes() {
  nodePlaces_.clear();
  for (int i = 0; i < branchNum_; ++i) {
    const Row& row = rows_[static_cast<size_t>(i)];
    nodePlaces_.put(static_cast<int>(row.startNodeFlag), 0);
    nodePlaces_.put(static_cast<int>(row.endNodeFlag), 0);
  }
  allNotes_ = nodePlaces_.keys();
  std::sort(allNotes_.begin(), allNotes_.end());
  for (size_t place = 0; place < allNotes_.size(); ++place) {
    nodePlaces_.put(allNotes_[place], static_cast<int>(place));
  }
  nodeNum_ = static_cast<int>(allNotes_.size());

  branches_.resize(static_cast<size_t>(branchNum_));
  for (int i = 0; i < branchNum_; ++i) {
    const Row& row = rows_[static_cast<size_t>(i)];
    Branch& branch = branches_[static_cast<size_t>(i)];
    branch.start = nodePlaces_.getValue(static_cast<int>(row.startNodeFlag)).value_or(0);
    branch.end = nodePlaces_.getValue(static_cast<int>(row.endNodeFlag)).value_or(0);
    branch.conductance = 1.0L / static_cast<Real>(row.resistance);
    branch.resistance = row.resistance;
    branch.voltageSource = row.voltageSource;
    branch.currentSource = row.currentSource;
  }
}

bool ElecCore::connected() {
  parent_.resize(static_cast<size_t>(nodeNum_));
  for (int i = 0; i < nodeNum_; ++i) {
    parent_[static_cast<size_t>(i)] = i;
  }
  const auto root = [this](int node) {
    while (parent_[static_cast<size_t>(node)] != node) {
      parent_[static_cast<size_t>(node)] =
          parent_[static_cast<size_t>(parent_[static_cast<size_t>(node)])];
      node = parent_[static_cast<size_t>(node)];
    }
    return node;
  };
  int groups = nodeNum_;
  for (const Branch& branch : branches_) {
    const int a = root(branch.start);
    const int b = root(branch.end);
    if (a != b) {
      parent_[static_cast<size_t>(a)] = b;
      --groups;
    }
  }
  return groups == 1;
}

// The node equations Gn * Un = In, kept as the conductances between pairs of nodes and from
// each node to the reference instead of a matrix with a diagonal: every entry is then a sum of
// positive terms, so a 1e-10 siemens branch beside a 1e6 siemens wire is never cancelled away.
void ElecCore::buildSystem(int unknowns) {
  const size_t n = static_cast<size_t>(unknowns);
  links_.assign(n * n, 0.0L);
  ground_.assign(n, 0.0L);
  in_.assign(n, 0.0L);
  for (const Branch& branch : branches_) {
    if (branch.start == branch.end) {
      continue;  // both ends on one node: no part in any node equation
    }
    const Real g = branch.conductance;
    const Real source = g * branch.voltageSource - branch.currentSource;
    const size_t s = static_cast<size_t>(branch.start);
    const size_t e = static_cast<size_t>(branch.end);
    const bool startFree = branch.start < unknowns;
    const bool endFree = branch.end < unknowns;
    if (startFree && endFree) {
      links_[s * n + e] += g;
      links_[e * n + s] += g;
    } else if (startFree) {
      ground_[s] += g;
    } else if (endFree) {
      ground_[e] += g;
    }
    if (startFree) {
      in_[s] += source;
    }
    if (endFree) {
      in_[e] -= source;
    }
  }
}

// Symmetric elimination in which the pivot and every updated entry are formed only from sums
// and products of positive conductances (no subtraction), so each stays accurate to a few units
// of the last place whatever the spread of resistances. Nodes go in order of fewest neighbours,
// which keeps the fill small on series-parallel loops.
bool ElecCore::factor(int unknowns) {
  const size_t n = static_cast<size_t>(unknowns);
  Real* const links = links_.data();
  Real* const ground = ground_.data();
  degree_.assign(n, 0);
  int* const degree = degree_.data();
  // The nodes not yet eliminated, kept packed so that each step scans only them.
  alive_.resize(n);
  int* const alive = alive_.data();
  for (size_t i = 0; i < n; ++i) {
    alive[i] = static_cast<int>(i);
    const Real* row = links + i * n;
    for (size_t j = 0; j < n; ++j) {
      if (row[j] > 0.0L) {
        ++degree[i];
      }
    }
  }
  shared::VectorUtil::clear(pivots_);
  shared::VectorUtil::clear(factorLinks_);
  size_t left = n;
  while (left > 0) {
    size_t chosen = 0;
    for (size_t i = 1; i < left; ++i) {
      if (degree[alive[i]] < degree[alive[chosen]]) {
        chosen = i;
      }
    }
    const size_t k = static_cast<size_t>(alive[chosen]);
    alive[chosen] = alive[--left];
    const Real* row = links + k * n;
    const int begin = static_cast<int>(factorLinks_.size());
    Real diagonal = ground[k];
    for (size_t i = 0; i < left; ++i) {
      const int j = alive[i];
      const Real g = row[j];
      if (g > 0.0L) {
        factorLinks_.push_back(Link{j, g});
        diagonal += g;
      }
    }
    if (!(diagonal > 0.0L) || !std::isfinite(diagonal)) {
      return false;
    }
    const int end = static_cast<int>(factorLinks_.size());
    pivots_.push_back(Pivot{static_cast<int>(k), diagonal, begin, end});
    const Real groundShare = ground[k] / diagonal;
    const Link* const neighbours = factorLinks_.data();
    for (int a = begin; a < end; ++a) {
      const size_t ia = static_cast<size_t>(neighbours[a].node);
      ground[ia] += neighbours[a].conductance * groundShare;
      --degree[ia];
      const Real share = neighbours[a].conductance / diagonal;
      for (int b = a + 1; b < end; ++b) {
        const size_t ib = static_cast<size_t>(neighbours[b].node);
        Real& cell = links[ia * n + ib];
        if (cell == 0.0L) {
          ++degree[ia];
          ++degree[ib];
        }
        cell += share * neighbours[b].conductance;
        links[ib * n + ia] = cell;
      }
    }
  }
  return true;
}

void ElecCore::substitute(std::vector<Real>& values) const {
  Real* const v = values.data();
  const Link* const links = factorLinks_.data();
  for (const Pivot& pivot : pivots_) {
    const Real carried = v[pivot.node] / pivot.diagonal;
    if (carried == 0.0L) {
      continue;
    }
    for (int i = pivot.begin; i < pivot.end; ++i) {
      v[links[i].node] += links[i].conductance * carried;
    }
  }
  for (auto pivot = pivots_.rbegin(); pivot != pivots_.rend(); ++pivot) {
    Real sum = v[pivot->node];
    for (int i = pivot->begin; i < pivot->end; ++i) {
      sum += links[i].conductance * v[links[i].node];
    }
    v[pivot->node] = sum / pivot->diagonal;
  }
}

// Start-node minus end-node voltage of a branch, less an EMF, from the double-word node
// voltages: the high parts are differenced without loss, so a wire's microvolt survives beside
// kilovolts, and so does what is left of a cell's EMF after its terminal voltage.
Real ElecCore::branchVoltage(const Branch& branch, int unknowns, Real emf) const {
  if (branch.start == branch.end) {
    return 0.0L - emf;
  }
  const DoubleWord zero;
  const DoubleWord& a = branch.start < unknowns ? un_[static_cast<size_t>(branch.start)] : zero;
  const DoubleWord& b = branch.end < unknowns ? un_[static_cast<size_t>(branch.end)] : zero;
  Real firstError = 0.0L;
  const Real difference = twoSum(a.hi, -b.hi, firstError);
  Real secondError = 0.0L;
  const Real sum = twoSum(difference, -emf, secondError);
  return sum + (secondError + (firstError + (a.lo - b.lo)));
}

// The current that fails to balance at each node, summed branch by branch from the branch
// equations themselves: each branch current is formed once and booked at both ends, and every
// node's sum is kept exactly in a double word. A loop can drive millions of amperes round its
// wires while its voltage against the reference hangs on the nanoamperes of a voltmeter; only a
// balance that resolves both lets the refinement settle the latter.
void ElecCore::residual(int unknowns) {
  const size_t n = static_cast<size_t>(unknowns);
  balance_.assign(n, DoubleWord{});
  for (const Branch& branch : branches_) {
    if (branch.start == branch.end) {
      continue;
    }
    const Real current =
        branchVoltage(branch, unknowns, branch.voltageSource) * branch.conductance +
        branch.currentSource;
    if (branch.start < unknowns) {
      accumulate(balance_[static_cast<size_t>(branch.start)], -current);
    }
    if (branch.end < unknowns) {
      accumulate(balance_[static_cast<size_t>(branch.end)], current);
    }
  }
  work_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    work_[i] = balance_[i].hi + balance_[i].lo;
  }
}

bool ElecCore::solveVoltages(int unknowns) {
  buildSystem(unknowns);
  if (!factor(unknowns)) {
    return false;
  }
  work_ = in_;
  substitute(work_);
  un_.resize(work_.size());
  for (size_t i = 0; i < work_.size(); ++i) {
    un_[i] = DoubleWord{work_[i], 0.0L};
  }
  // Iterative refinement against the branch equations: each round solves for what the residual
  // says is still missing, until that correction is down to rounding. A loop whose corrections
  // stop shrinking while still visible in the results is taken as unsolved.
  Real lastStep = std::numeric_limits<Real>::infinity();
  Real largestStep = 0.0L;
  Real largestVoltage = 0.0L;
  for (int round = 0; round < kMaxRefinements; ++round) {
    residual(unknowns);
    substitute(work_);
    largestStep = 0.0L;
    largestVoltage = 0.0L;
    for (size_t i = 0; i < un_.size(); ++i) {
      DoubleWord& u = un_[i];
      accumulate(u, work_[i]);
      const Real hi = u.hi + u.lo;
      u.lo -= hi - u.hi;
      u.hi = hi;
      largestStep = std::max(largestStep, std::fabs(work_[i]));
      largestVoltage = std::max(largestVoltage, std::fabs(u.hi));
    }
    if (!std::isfinite(largestStep) || !std::isfinite(largestVoltage)) {
      return false;
    }
    if (largestStep <= kSettled * largestVoltage || largestStep > 0.5L * lastStep) {
      break;
    }
    lastStep = largestStep;
  }
  return largestStep <= kAcceptable * largestVoltage;
}

std::optional<ElecCore::Result> ElecCore::calcCircuit() {
  nodeNum_ = 0;
  shared::VectorUtil::clear(allNotes_);
  if (branchNum_ <= 0) {
    return fail(Status::NoBranch);
  }
  if (rows_.size() < static_cast<size_t>(branchNum_)) {
    return fail(Status::MissingRows);
  }
  int badRow = -1;
  if (!validateRows(badRow)) {
    qCDebug(lcSolver) << "unusable row" << badRow;
    traceRows();
    return fail(Status::InvalidRow);
  }
  gatherNodes();
  if (lcSolver().isDebugEnabled()) {
    qCDebug(lcSolver).noquote() << QString::fromUtf8("******************** 节点数:") +
                                       QString::number(nodeNum_) + QString::fromUtf8("   支路数:") +
                                       QString::number(branchNum_) +
                                       QString::fromUtf8(" *******************");
    traceRows();
  }
  if (lcSolverMatrices().isDebugEnabled()) {
    traceMatrices();
  }

  // The reference node is the last place; only the others are unknowns.
  const int unknowns = nodeNum_ - 1;
  if (!connected()) {
    return fail(Status::Singular);
  }
  if (unknowns > 0) {
    if (!solveVoltages(unknowns)) {
      return fail(Status::Singular);
    }
  } else {
    shared::VectorUtil::clear(un_);
  }

  Result result;
  result.allNotes = allNotes_;
  result.Un.reserve(static_cast<size_t>(nodeNum_));
  for (const DoubleWord& u : un_) {
    result.Un.push_back(static_cast<double>(u.hi + u.lo));
  }
  result.Un.push_back(0.0);
  result.Ub.reserve(branches_.size());
  result.Ib.reserve(branches_.size());
  for (const Branch& branch : branches_) {
    const Real ub = branchVoltage(branch, unknowns, 0.0L);
    const Real ib = branchVoltage(branch, unknowns, branch.voltageSource) / branch.resistance +
                    branch.currentSource;
    result.Ub.push_back(static_cast<double>(ub));
    result.Ib.push_back(static_cast<double>(ib));
  }
  const auto finite = [](const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
  };
  if (!finite(result.Un) || !finite(result.Ub) || !finite(result.Ib)) {
    return fail(Status::NotFinite);
  }
  status_ = Status::Solved;
  traceSolution(result);
  return result;
}

void ElecCore::traceRows() const {
  if (!lcSolver().isDebugEnabled()) {
    return;
  }
  const size_t count = std::min(rows_.size(), static_cast<size_t>(std::max(branchNum_, 0)));
  for (size_t i = 0; i < count; ++i) {
    const Row& r = rows_[i];
    qCDebug(lcSolver).noquote() << QStringLiteral("appendRow: (") + num(r.branchFlag) + ',' +
                                       num(r.startNodeFlag) + ',' + num(r.endNodeFlag) + ',' +
                                       num(r.resistance) + ',' + num(r.voltageSource) + ',' +
                                       num(r.currentSource) + ')';
  }
}

void ElecCore::traceMatrices() const {
  const int unknowns = nodeNum_ - 1;
  const int b = branchNum_;
  shared::MatrixMath a(unknowns, b);
  shared::MatrixMath g(b, b);
  shared::MatrixMath us(b, 1);
  shared::MatrixMath is(b, 1);
  for (int c = 0; c < b; ++c) {
    const Branch& branch = branches_[static_cast<size_t>(c)];
    if (branch.start != branch.end) {
      a.setElement(branch.start, c, 1.0);
      a.setElement(branch.end, c, -1.0);
    }
    g.setElement(c, c, static_cast<double>(branch.conductance));
    us.setElement(c, 0, static_cast<double>(branch.voltageSource));
    is.setElement(c, 0, static_cast<double>(branch.currentSource));
  }
  shared::MatrixMath ag = a.clone();
  ag.multiply(g);
  shared::MatrixMath agus = ag.clone();
  agus.multiply(us);
  shared::MatrixMath ais = a.clone();
  ais.multiply(is);
  shared::MatrixMath in = agus.clone();
  in.substract(ais);
  shared::MatrixMath gn = ag.clone();
  gn.multiply(a.transpose());
  traceTitled("*****节点电流的关联矩阵 A*****", a);
  traceTitled("*****支路电导矩阵 G*****", g);
  traceTitled("*****独立电压源矩阵 Us*****", us);
  traceTitled("*****独立电流源矩阵 Is*****", is);
  traceTitled("*****AGUs*****", agus);
  traceTitled("*****AIs*****", ais);
  traceTitled("*****节点电流源向量 In*****", in);
  traceTitled("*****节点电导矩阵 Gn*****", gn);
}

void ElecCore::traceSolution(const Result& result) const {
  if (lcSolverMatrices().isDebugEnabled()) {
    std::vector<double> free(result.Un.begin(), result.Un.end() - 1);
    traceTitled("*****节点电压 Un*****", column(free));
    shared::MatrixMath a(nodeNum_ - 1, branchNum_);
    for (int c = 0; c < branchNum_; ++c) {
      const Branch& branch = branches_[static_cast<size_t>(c)];
      if (branch.start != branch.end) {
        a.setElement(branch.start, c, 1.0);
        a.setElement(branch.end, c, -1.0);
      }
    }
    traceTitled("*****A 的转职*****", a.transpose());
    traceTitled("*****支路电压 Ub*****", column(result.Ub));
  }
  if (lcSolver().isDebugEnabled()) {
    qCDebug(lcSolver).noquote() << QString::fromUtf8("*****支路电流 Ib*****");
    column(result.Ib).traceMatrix(lcSolver());
  }
}

}  // namespace simulation
