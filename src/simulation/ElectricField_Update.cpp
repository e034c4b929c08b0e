/*
 * Runs one electric pass in fixed stages: collect the bodies on the shelf, group carriers whose
 * contact regions overlap, record each group as friends, hand out lists and the field probe, level
 * the charge in each group, then compute induction and fields. A Pass object carries the strong
 * references between stages, while the engine stores weak ones and the charge entries that
 * getElecV reads afterwards. Shielding is settled before the levelling, because locked carriers
 * are left out from there on.
 */
#include "simulation/ElectricField_Update.h"

#include <QRectF>
#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "experimentalApparatus/BenchLookup.h"
#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/DisplayObjectContainer.h"

namespace simulation {

using experimentalApparatus::ElecMagnetTool::StaticElectriBC;

namespace {

// Integer division rounded towards minus infinity.
long long floorDiv(long long a, long long b) {
  // C++ division drops the fraction towards zero, so a negative inexact quotient is lowered by
  // one: -7 / 2 gives -3, then -4.
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

// Everything one pass holds strongly; it dies with the pass.
struct ElectricField_Update::Pass {
  // Members are the bodies standing directly on the shelf; carriers are what holds charge, either
  // a member itself or the parts of a composite.
  std::vector<BodyPtr> members;
  std::vector<BodyPtr> carriers;
  // Each carrier's place in `carriers`.
  std::unordered_map<const Body*, size_t> index;
  // Stage boxes of the contact regions; none for a carrier that cannot touch.
  std::vector<std::optional<QRectF>> regions;
  std::vector<std::vector<size_t>> groups;
  std::vector<BodyPtr> unshielded;
};

ElectricField_Update::ElectricField_Update()
    : staCompArr_(std::make_shared<std::vector<std::weak_ptr<Body>>>()),
      allCompArr_(std::make_shared<std::vector<std::weak_ptr<Body>>>()) {}

ElectricField_Update::~ElectricField_Update() = default;

void ElectricField_Update::checkAllChanged(
    const std::shared_ptr<experimentalApparatus::BASEElectricity>& object) {
  const auto body = std::dynamic_pointer_cast<Body>(object);
  if (!body || running_) return;
  running_ = true;
  // Clears the flag on every way out, an exception included; otherwise one failed pass would block
  // all later ones.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running_};
  ++passes_;

  Pass pass;
  huiArr_.clear();
  getAll_comp(pass, *body);
  cacu_allElecs(pass);
  setFriends(pass);
  handOut(pass);
  average_huiArr(pass);
  calculate(pass);
}

void ElectricField_Update::getAll_comp(Pass& pass, const Body& object) {
  staCompArr_->clear();
  allCompArr_->clear();
  const auto* shell = object.parentObject();
  const auto* shelf = shell ? shell->parentObject() : nullptr;
  // Without a shelf the lists stay empty and the pass still runs on, so calculate empties the old
  // charge entries.
  if (!shelf) return;
  const int n = shelf->numChildren();
  // From the top of the bench down.
  for (int i = n - 1; i >= 0; --i) {
    const auto child = shelf->getChildAt(i);
    if (!child) continue;
    const auto member =
        std::dynamic_pointer_cast<Body>(experimentalApparatus::BenchLookup::componentOf(*child));
    if (!member) continue;
    pass.members.push_back(member);
    if (member->isZuHe) {
      for (const auto& part : member->zuheCompArr) {
        if (auto carrier = std::dynamic_pointer_cast<Body>(part)) {
          pass.carriers.push_back(std::move(carrier));
        }
      }
    } else if (member->isYuan) {
      pass.carriers.push_back(member);
    }
  }
  for (const auto& m : pass.members) staCompArr_->push_back(m);
  for (size_t i = 0; i < pass.carriers.size(); ++i) {
    allCompArr_->push_back(pass.carriers[i]);
    pass.index.emplace(pass.carriers[i].get(), i);
  }
}

void ElectricField_Update::cacu_allElecs(Pass& pass) {
  const size_t n = pass.carriers.size();
  pass.regions.assign(n, std::nullopt);
  for (size_t i = 0; i < n; ++i) {
    const Body& c = *pass.carriers[i];
    // A carrier without a contact region never touches anything.
    if (c.canhit && c.hitSP) pass.regions[i] = c.hitSP->getBounds(nullptr);
  }
  const auto touching = [&](size_t a, size_t b) {
    if (a == b || !pass.regions[a] || !pass.regions[b]) return false;
    // Carriers that share one contact sprite have the same box and would otherwise count as
    // touching each other.
    if (pass.carriers[a]->hitSP == pass.carriers[b]->hitSP) return false;
    // Stage boxes overlapping with some area; boxes that only share an edge do not touch.
    return pass.regions[a]->intersects(*pass.regions[b]);
  };

  std::vector<size_t> unvisited(n);
  for (size_t i = 0; i < n; ++i) unvisited[i] = i;
  std::vector<char> seen(n, 0);  // visited or queued
  // Flood fill: contact passes along a chain, so if A touches B and B touches C, all three form
  // one group even when A and C are apart. Marking a carrier as seen when it is queued keeps it
  // from being queued twice.
  while (!unvisited.empty()) {
    const size_t seed = unvisited.back();
    unvisited.pop_back();
    std::deque<size_t> queue{seed};
    seen[seed] = 1;
    std::vector<size_t> group;
    while (!queue.empty()) {
      const size_t x = queue.front();
      queue.pop_front();
      group.push_back(x);
      for (size_t y = 0; y < n; ++y) {
        if (seen[y] || !touching(x, y)) continue;
        seen[y] = 1;
        unvisited.erase(std::find(unvisited.begin(), unvisited.end(), y));
        queue.push_back(y);
      }
    }
    if (group.size() < 2) continue;
    // Carrier order, so the sums run the same way whatever the seed.
    std::sort(group.begin(), group.end());
    pass.groups.push_back(group);
  }
  for (const auto& group : pass.groups) {
    std::vector<std::weak_ptr<Body>> kept;
    for (size_t i : group) kept.push_back(pass.carriers[i]);
    huiArr_.push_back(std::move(kept));
  }
}

void ElectricField_Update::setFriends(Pass& pass) {
  // Cleared for all carriers, since one that now stands alone is in no group below and would keep
  // its old friends.
  for (const auto& carrier : pass.carriers) carrier->friendArr.clear();
  for (const auto& group : pass.groups) {
    for (size_t i : group) {
      auto& friends = pass.carriers[i]->friendArr;
      for (size_t j : group) {
        if (j != i) friends.push_back(pass.carriers[j]);
      }
    }
  }
}

void ElectricField_Update::handOut(Pass& pass) {
  // The probe may outlive the engine, so it holds a weak reference and answers a zero point once
  // the engine is gone. Until calculate reloads the core it still reads the previous pass'
  // charges.
  const std::weak_ptr<ElectricField_Update> self = weak_from_this();
  const experimentalApparatus::ElecMagnetTool::ElecVFunc probe =
      [self](const QPointF& p, const QStringList& exclude) {
        const auto engine = self.lock();
        return engine ? engine->getElecV(p.x(), p.y(), exclude) : QPointF();
      };
  // A cage's shielding belongs to one pass: the cages present lock again what lies inside
  // them, so a body whose last cage has gone is free.
  for (const auto& carrier : pass.carriers) {
    // Only a lock that a cage set is undone; a carrier locked for another reason stays locked.
    if (!carrier->shieldedByCage) continue;
    carrier->shieldedByCage = false;
    carrier->isLock = false;
  }
  for (const auto& member : pass.members) {
    member->allCompArr = allCompArr_;
    member->staCompArr = staCompArr_;
    member->caculateBegin();
    member->setGetElecVFunc(probe);
  }
}

void ElectricField_Update::average_huiArr(Pass& pass) {
  for (const auto& group : pass.groups) {
    long long sum = 0;
    long long count = 0;
    for (size_t i : group) {
      const Body& c = *pass.carriers[i];
      if (c.isLock) continue;
      // The sum is kept in whole tenths and the average is rounded down to a tenth: a sum of 3
      // over two carriers gives 1, so 0.1 each, and a sum of -3 gives -2, so -0.2 each.
      sum += StaticElectriBC::tenthsOf(c.elecNum());
      ++count;
    }
    if (count == 0) continue;
    const double average = double(floorDiv(sum, count)) / 10.0;
    for (size_t i : group) {
      Body& c = *pass.carriers[i];
      if (!c.isLock) c.setElecNum(average);
    }
  }
}

void ElectricField_Update::calculate(Pass& pass) {
  core_.clear();
  for (const auto& carrier : pass.carriers) {
    if (carrier->isLock) continue;
    // Filled in step with the core entries, so one index serves both lists below.
    pass.unshielded.push_back(carrier);
    core_.appendOne(carrier->uid, carrier->elecNum(), carrier->elecPoint.x(),
                    carrier->elecPoint.y());
  }
  core_.caculate();
  const auto& entries = core_.elecArr();
  for (size_t i = 0; i < pass.unshielded.size() && i < entries.size(); ++i) {
    pass.unshielded[i]->setGanNum(entries[i].ganNum);
  }
  // A loop of its own, so that all induced numbers are in place before the first setGanYingElec
  // call.
  for (const auto& carrier : pass.unshielded) carrier->setGanYingElec(carrier->ganNum());
  for (const auto& carrier : pass.unshielded) {
    // The carrier's own entry lies at distance zero and adds nothing, so no exclusion is needed.
    const Vector2DMath e = core_.getElecV(carrier->elecPoint.x(), carrier->elecPoint.y());
    carrier->setElectricField(QPointF(e.x, e.y));
  }
  for (const auto& member : pass.members) {
    if (!member->isLock) member->caculateOver();
  }
}

QPointF ElectricField_Update::getElecV(double x, double y, const QStringList& exclude) const {
  const Vector2DMath e = core_.getElecV(x, y, exclude);
  return {e.x, e.y};
}

std::vector<std::vector<ElectricField_Update::BodyPtr>> ElectricField_Update::huiArr() const {
  std::vector<std::vector<BodyPtr>> out;
  for (const auto& group : huiArr_) {
    std::vector<BodyPtr> locked;
    for (const auto& weak : group) {
      // Bodies gone since the pass are left out, but their group stays, so a group may come back
      // short or even empty.
      if (auto body = weak.lock()) locked.push_back(std::move(body));
    }
    out.push_back(std::move(locked));
  }
  return out;
}

}  // namespace simulation
