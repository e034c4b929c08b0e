/*
 * Runs one magnetic pass over the shelf that holds the asking component: gather members and their
 * poles, hand out lists and the field probe, load the poles into the core, then give the results
 * back. Poles near an active neighbour get the field at their point, members that ask for it are
 * turned by the field at their origin, and each member ends with caculateOver. Afterwards the core
 * entries and the weak member list stay, serving getMagV and freshMag.
 */
#include "simulation/MagneticField_Update.h"

#include "experimentalApparatus/BenchLookup.h"
#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "platform/display/DisplayObjectContainer.h"

namespace simulation {

using experimentalApparatus::ElecMagnetTool::MagField;

MagneticField_Update::MagneticField_Update()
    : staCompArr_(std::make_shared<std::vector<std::weak_ptr<Body>>>()),
      allCompArr_(std::make_shared<std::vector<std::weak_ptr<Body>>>()) {}

MagneticField_Update::~MagneticField_Update() = default;

// Starts from the squared range limit, so a pole exactly at that distance does not count and -1
// means none is nearer. With equal distances the lower index wins.
int MagneticField_Update::nearestActive(const std::vector<BodyPtr>& entries, size_t index) {
  const QPointF at = entries[index]->magPoint;
  int best = -1;
  double bestD2 = NEAR_MAXDIS * NEAR_MAXDIS;
  for (size_t j = 0; j < entries.size(); ++j) {
    if (j == index || entries[j]->magNum() == 0.0) continue;
    const double dx = entries[j]->magPoint.x() - at.x();
    const double dy = entries[j]->magPoint.y() - at.y();
    const double d2 = dx * dx + dy * dy;
    if (d2 < bestD2) {
      bestD2 = d2;
      best = int(j);
    }
  }
  return best;
}

void MagneticField_Update::checkAllChanged(
    const std::shared_ptr<experimentalApparatus::BASEElectricity>& component) {
  if (!component || running_) return;
  running_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running_};
  ++passes_;

  // Strong for the pass only.
  std::vector<BodyPtr> members;
  std::vector<BodyPtr> entries;
  staCompArr_->clear();
  allCompArr_->clear();
  const auto* shell = component->parentObject();
  const auto* shelf = shell ? shell->parentObject() : nullptr;
  if (shelf) {
    for (int i = shelf->numChildren() - 1; i >= 0; --i) {
      const auto child = shelf->getChildAt(i);
      if (!child) continue;
      auto member =
          std::dynamic_pointer_cast<Body>(experimentalApparatus::BenchLookup::componentOf(*child));
      if (!member) continue;
      // A composite brings in its poles instead of itself. A member that is neither composite nor
      // isYuan adds no pole but still gets the probe and the hooks.
      if (member->isZuHeMag) {
        for (const auto& pole : member->zuheCompArrMag) {
          if (pole) entries.push_back(pole);
        }
      } else if (member->isYuan) {
        entries.push_back(member);
      }
      members.push_back(std::move(member));
    }
  }
  for (const auto& m : members) staCompArr_->push_back(m);
  for (const auto& e : entries) allCompArr_->push_back(e);

  const std::weak_ptr<MagneticField_Update> self = weak_from_this();
  const experimentalApparatus::ElecMagnetTool::MagVFunc probe =
      [self](const QPointF& p, const QStringList& exclude) {
        const auto engine = self.lock();
        return engine ? engine->getMagV(p.x(), p.y(), exclude) : QPointF();
      };
  for (const auto& member : members) {
    member->allCompArr = allCompArr_;
    member->staCompArr = staCompArr_;
    member->caculateBegin();
    member->setGetMagVFunc(probe);
  }

  // Loaded only after all caculateBegin calls, so a strength or pole point changed there counts in
  // this pass.
  core_.clear();
  for (const auto& e : entries) {
    core_.appendOne(e->uid, e->magNum(), e->magPoint.x(), e->magPoint.y());
  }

  for (size_t i = 0; i < entries.size(); ++i) {
    const int near = nearestActive(entries, i);
    // The nearest pole only decides whether a field is handed over and which neighbour goes with
    // it; the field itself sums all entries, far ones too. A pole with no active neighbour in
    // range gets no call in this pass.
    if (near < 0) continue;
    const QPointF at = entries[i]->magPoint;
    const Vector2DMath b = core_.getMagV(at.x(), at.y());
    entries[i]->setMagtricField(
        MagField{b.x, b.y, entries[size_t(near)]->magNum(), entries[size_t(near)]});
  }

  for (const auto& member : members) {
    if (member->takesFieldAtOrigin()) {
      const QPointF origin = member->localToGlobal(QPointF(0, 0));
      const Vector2DMath b = core_.getMagV(origin.x(), origin.y());
      member->freshRotation(QPointF(b.x, b.y));
    }
    member->caculateOver();
  }
}

QPointF MagneticField_Update::getMagV(double x, double y, const QStringList& exclude) const {
  const Vector2DMath b = core_.getMagV(x, y, exclude);
  return {b.x, b.y};
}

void MagneticField_Update::freshMag(double reading) {
  // A copy: a hook may not change the list, but the list must not change under us either.
  const auto list = *staCompArr_;
  for (const auto& weak : list) {
    // Reaches the members of the latest pass; those destroyed since fail to lock and are skipped.
    if (const auto member = weak.lock()) member->freshMag(reading);
  }
}

}  // namespace simulation
