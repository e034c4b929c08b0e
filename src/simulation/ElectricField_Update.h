#pragma once

#include <QPointF>
#include <QStringList>
#include <memory>
#include <vector>

#include "simulation/ElectricFieldCore.h"

namespace experimentalApparatus {
class BASEElectricity;
namespace ElecMagnetTool {
class StaticElectriBC;
}
}  // namespace experimentalApparatus

namespace simulation {

// The electric pass over one bench: collects the charged bodies, shares charge within each group
// of touching carriers, computes induced numbers and fields, and hands every result back to the
// bodies. It keeps nothing between passes but the charge entries of the latest one (which the
// field probes read) and the lists it handed out, which do not keep any body alive.
class ElectricField_Update : public std::enable_shared_from_this<ElectricField_Update> {
 public:
  using Body = experimentalApparatus::ElecMagnetTool::StaticElectriBC;
  using BodyPtr = std::shared_ptr<Body>;

  ElectricField_Update();
  ~ElectricField_Update();

  // One whole pass over the bench whose equipment container holds `object`'s shell. A request
  // made while a pass runs is dropped: passes never nest.
  void checkAllChanged(const std::shared_ptr<experimentalApparatus::BASEElectricity>& object);

  // The field at a stage point from the latest pass' entries, leaving out those of `exclude`.
  QPointF getElecV(double x, double y, const QStringList& exclude = {}) const;

  const ElectricFieldCore& core() const { return core_; }
  // The contact groups of the latest pass.
  std::vector<std::vector<BodyPtr>> huiArr() const;
  int passCount() const { return passes_; }

 private:
  struct Pass;
  void getAll_comp(Pass& pass, const Body& object);
  void cacu_allElecs(Pass& pass);
  void setFriends(Pass& pass);
  void handOut(Pass& pass);
  void average_huiArr(Pass& pass);
  void calculate(Pass& pass);

  ElectricFieldCore core_;
  // Handed to every member as its staCompArr and allCompArr; refilled by each pass.
  std::shared_ptr<std::vector<std::weak_ptr<Body>>> staCompArr_;
  std::shared_ptr<std::vector<std::weak_ptr<Body>>> allCompArr_;
  std::vector<std::vector<std::weak_ptr<Body>>> huiArr_;
  bool running_ = false;
  int passes_ = 0;
};

}  // namespace simulation
