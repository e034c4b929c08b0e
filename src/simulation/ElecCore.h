#pragma once

#include <optional>
#include <vector>

#include "shared/HashMap.h"

namespace simulation {

// Solves one loop of the circuit by nodal analysis in the branch form. Each row is a resistance
// in series with a voltage source (raising the start node above the end node) and in parallel
// with a current source (driving current from the start node to the end node):
//   Ib = (Ub - voltageSource) / resistance + currentSource,  Ub = U(start) - U(end).
// The highest node number is the reference node (0 V). The solver sees only numbers.
//
// Per loop: clear(), setHead(branch count), appendRow() once per branch, calcCircuit().
class ElecCore {
 public:
  struct Result {
    // Node numbers of the rows, ascending; the last is the reference node. Place i of Un is
    // the node allNotes[i], so read voltages through this list (or nodeVoltage), never by
    // assuming the node numbers are 0..n-1.
    std::vector<int> allNotes;
    // One voltage per entry of allNotes, the reference node's 0 last.
    std::vector<double> Un;
    // Per row, in row order: start-node voltage minus end-node voltage (0 when both ends are
    // one node), and the current through the branch from its start node to its end node.
    std::vector<double> Ub;
    std::vector<double> Ib;

    // The voltage of a node by its number; nothing for a number that ends no row.
    std::optional<double> nodeVoltage(int nodeNumber) const;
  };

  // Why the last calcCircuit() gave what it gave.
  enum class Status {
    NotRun,
    Solved,
    NoBranch,     // setHead gave 0 or fewer branches
    MissingRows,  // fewer rows appended than setHead announced
    InvalidRow,   // resistance not finite and positive, a source not finite, or a node number
                  // that is not a finite integer
    Singular,     // some node is not joined to the reference node through the rows (or, as
                  // a safeguard, the refinement of the solution did not settle)
    NotFinite,    // the solution overflows the range of a real
  };

  ElecCore() = default;

  void clear();
  void setHead(int branchNum);
  void appendRow(double branchFlag, double startNodeFlag, double endNodeFlag, double resistance,
                 double voltageSource, double currentSource);
  // Nothing when the loop cannot be solved (see Status); never a value that is not finite.
  std::optional<Result> calcCircuit();

  int branchNum() const { return branchNum_; }
  // The distinct node numbers of the rows read by the last calcCircuit(), ascending, and their
  // count; empty after clear() and when no row could be read.
  int nodeNum() const { return nodeNum_; }
  const std::vector<int>& allNotes() const { return allNotes_; }
  Status lastStatus() const { return status_; }

 private:
  struct Row {
    double branchFlag;
    double startNodeFlag;
    double endNodeFlag;
    double resistance;
    double voltageSource;
    double currentSource;
  };
  // A row in solver terms: node places (the reference node's place is nodeNum - 1).
  struct Branch {
    int start;
    int end;
    long double conductance;
    long double resistance;
    long double voltageSource;
    long double currentSource;
  };
  // One elimination step: the node, its pivot and its neighbours still left at that moment.
  struct Pivot {
    int node;
    long double diagonal;
    int begin;
    int end;
  };
  struct Link {
    int node;
    long double conductance;
  };
  // A real carried as the unevaluated sum hi + lo of two long doubles: twice their precision,
  // for the node voltages and the node balances of the refinement.
  struct DoubleWord {
    long double hi = 0.0L;
    long double lo = 0.0L;
  };

  std::optional<Result> fail(Status status);
  bool validateRows(int& badRow) const;
  void gatherNodes();
  bool connected();
  void buildSystem(int unknowns);
  bool factor(int unknowns);
  void substitute(std::vector<long double>& values) const;
  long double branchVoltage(const Branch& branch, int unknowns, long double emf) const;
  void residual(int unknowns);
  bool solveVoltages(int unknowns);
  void traceRows() const;
  void traceMatrices() const;
  void traceSolution(const Result& result) const;

  int branchNum_ = 0;
  int nodeNum_ = 0;
  Status status_ = Status::NotRun;
  std::vector<Row> rows_;
  std::vector<int> allNotes_;
  shared::HashMap<int, int> nodePlaces_;

  // Work space, kept so that re-solving a loop allocates little.
  std::vector<Branch> branches_;
  std::vector<int> parent_;
  std::vector<long double> links_;   // conductance between two unknown nodes, dense
  std::vector<long double> ground_;  // conductance from each unknown node to the reference
  std::vector<long double> in_;      // node current sources
  std::vector<long double> work_;
  std::vector<DoubleWord> un_;
  std::vector<DoubleWord> balance_;
  std::vector<int> degree_;
  std::vector<int> alive_;
  std::vector<Pivot> pivots_;
  std::vector<Link> factorLinks_;
};

}  // namespace simulation
