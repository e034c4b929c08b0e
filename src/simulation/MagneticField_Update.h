#pragma once

#include <QPointF>
#include <QStringList>
#include <memory>
#include <vector>

#include "simulation/MagneticFieldCore.h"

namespace experimentalApparatus {
class BASEElectricity;
namespace ElecMagnetTool {
class StaticMagBC;
}
}  // namespace experimentalApparatus

namespace simulation {

// The magnetic pass over one bench: collects the magnetic bodies and their poles, loads the
// poles into the calculator, hands each pole its field and nearest active pole, then each body
// the field at its origin. It runs only when asked and keeps nothing between passes but the
// entries of the latest one and the lists it handed out, which keep no body alive.
class MagneticField_Update : public std::enable_shared_from_this<MagneticField_Update> {
 public:
  using Body = experimentalApparatus::ElecMagnetTool::StaticMagBC;
  using BodyPtr = std::shared_ptr<Body>;

  // Poles this far apart or farther are never each other's nearest.
  static constexpr double NEAR_MAXDIS = 100000.0;

  MagneticField_Update();
  ~MagneticField_Update();

  // One whole pass over the bench whose equipment container holds `component`'s shell. A
  // request made while a pass runs is dropped: passes never nest.
  void checkAllChanged(const std::shared_ptr<experimentalApparatus::BASEElectricity>& component);
  // The field at a stage point from the latest pass' entries, leaving out those of `exclude`.
  QPointF getMagV(double x, double y, const QStringList& exclude = {}) const;
  // One device compass reading, to every member of the latest pass.
  void freshMag(double reading);

  const MagneticFieldCore& core() const { return core_; }
  int passCount() const { return passes_; }

  // The nearest active pole to entries[index] among the others (strength not 0, distance
  // below NEAR_MAXDIS, the first met winning a tie); -1 when there is none.
  static int nearestActive(const std::vector<BodyPtr>& entries, size_t index);

 private:
  MagneticFieldCore core_;
  std::shared_ptr<std::vector<std::weak_ptr<Body>>> staCompArr_;
  std::shared_ptr<std::vector<std::weak_ptr<Body>>> allCompArr_;
  bool running_ = false;
  int passes_ = 0;
};

}  // namespace simulation
