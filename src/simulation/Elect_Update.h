#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/IBenchView.h"
#include "simulation/ElecCore.h"
#include "simulation/ICircuitService.h"
#include "simulation/NodeBranchTable.h"

namespace simulation {

// The circuit engine: turns what stands wired on the bench into voltage and current for every
// apparatus. It runs only when an apparatus asks:
// - checkAllChanged: collect the bench, replace composites by their parts, drop every part
//   that cannot carry current, group the rest into connected loops, solve each loop of four or
//   more parts and hand each branch's voltage and current back to its part;
// - update_power: re-solve only the stored loop that holds an element whose EMF changed.
//
// Sign convention: a part's Power raises its first terminal (bposter0, a wire's h1_mc) above
// its second; it receives the voltage of its first terminal minus that of its second and the
// current through it from the first to the second.
//
// Apparatus call back into the engine from inside its result calls (the transformer and the
// two-range ammeter start full passes, coils and the equipotential board re-solve loops).
// Every such call is safe: the engine walks copies of its lists, a newer full pass supersedes
// whatever an older one still had to do, and requests nested deeper than MAX_NESTING wait
// until the outermost call returns (at most MAX_DEFERRED_RUNS of them), so a circuit that
// feeds itself cannot recurse without end.
class Elect_Update : public ICircuitService {
 public:
  static constexpr int MAX_NESTING = 8;
  static constexpr int MAX_DEFERRED_RUNS = 8;

  Elect_Update();
  ~Elect_Update() override;
  Elect_Update(const Elect_Update&) = delete;
  Elect_Update& operator=(const Elect_Update&) = delete;

  // A full pass over the bench that holds `component` (nothing when it stands on none).
  void checkAllChanged(
      const std::shared_ptr<experimentalApparatus::BASEElectricity>& component) override;
  // Re-solves the first stored loop that holds `element` with its present Power, then lets
  // every composite of the last full pass react (caculateOver).
  void update_power(const std::shared_ptr<experimentalApparatus::BASEElectricity>& element,
                    bool hasSetCoilPower = false) override;
  void holdPasses() override;
  void releasePasses() override;

  // For inspection: the tables of the loops solved by the last full pass, in loop order.
  const std::vector<std::shared_ptr<NodeBranchTable>>& node_branch_arr() const {
    return node_branch_arr_;
  }
  // The apparatus list of the last full pass, as handed out in staCompArrT.
  const experimentalApparatus::SharedApparatusList& staCompArr() const { return staCompArr_; }
  // True from the start of a full pass until its loops are solved.
  bool isFir_cacu() const { return isFir_cacu_; }
  // Full passes begun since the engine was made.
  long long fullPassCount() const { return generation_; }

 private:
  struct Pass;
  struct Deferred {
    bool fullPass = false;
    std::weak_ptr<experimentalApparatus::BASEElectricity> who;
    bool hasSetCoilPower = false;
  };
  enum class Outcome { Done, Superseded };
  // Per branch in table order, and per node number (none for a node that ends no branch).
  struct Solution {
    std::vector<double> Ub;
    std::vector<double> Ib;
    std::vector<std::optional<double>> Un;
  };

  void runFullPass(const std::shared_ptr<experimentalApparatus::BASEElectricity>& component);
  void runUpdatePower(const std::shared_ptr<experimentalApparatus::BASEElectricity>& element,
                      bool hasSetCoilPower);
  struct Leave {
    explicit Leave(int& nesting) : depth(nesting) {}
    ~Leave() { --depth; }
    int& depth;
  };
  bool admit(const Deferred& request);
  void drainDeferred();

  void getAll_comp(Pass& pass, const experimentalApparatus::IBenchView& bench);
  Outcome cacu(Pass& pass);
  void suojian(Pass& pass);
  void cac_huilu(Pass& pass);
  Outcome caculate_huiArr(Pass& pass);
  std::shared_ptr<NodeBranchTable> createTables(Pass& pass, int loop);
  Outcome cacu_node_branch(const std::shared_ptr<NodeBranchTable>& table, long long generation);
  std::optional<Solution> solveTable(const NodeBranchTable& table);
  Outcome giveZeros(
      const std::vector<std::shared_ptr<experimentalApparatus::BASEElectricity>>& parts,
      long long generation);
  Outcome callComposites(bool branchOver, long long generation);

  std::weak_ptr<experimentalApparatus::BASEElectricity> Com_;
  // The lists handed to every collected apparatus; refilled in place.
  experimentalApparatus::SharedApparatusList staCompArr_;
  experimentalApparatus::SharedApparatusList allCompArr_;
  // The composites of the last full pass, in collection order.
  std::vector<std::weak_ptr<experimentalApparatus::BASEElectricity>> zuheCompArr_;
  std::vector<std::shared_ptr<NodeBranchTable>> node_branch_arr_;
  bool isFir_cacu_ = false;
  ElecCore eleCore_;

  // Bumped by every full pass: an operation that sees it change under a call it made knows a
  // newer pass has done its work and stops.
  long long generation_ = 0;
  int depth_ = 0;
  bool draining_ = false;
  std::vector<Deferred> deferred_;
  // Holds in force, and who asked for a pass while held (latest last).
  int holds_ = 0;
  std::vector<std::weak_ptr<experimentalApparatus::BASEElectricity>> heldRequests_;
};

}  // namespace simulation
