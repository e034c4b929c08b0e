/*
 * Builds a pair of conductors as one composite and keeps their induced charges equal in size and
 * opposite in sign. Touch moves refresh both charge points and announce a change. caculateBegin
 * lets the parts take induced charge only while they are linked, and caculateOver then evens out
 * the two values that were left on them. Both hooks test the same contact list, so parted
 * conductors are skipped by the second.
 */
#include "experimentalApparatus/ElecMagnetTool/ConductorWithInsulatingPillarAndMetalFoil.h"

#include <cmath>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "simulation/ElectricFieldCore.h"
#include "simulation/ElectricField_Update.h"
#include "simulation/IElectricFieldRoot.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

ConductorWithInsulatingPillarAndMetalFoil::ConductorWithInsulatingPillarAndMetalFoil()
    : left_(std::make_shared<ConductorLeft>()), right_(std::make_shared<ConductorRight>()) {
  isZuHe = true;
  isYuan = false;
  isDragDownCheck = false;
  const std::shared_ptr<ElectriScopeTool> parts[2] = {left_, right_};
  const double at[2] = {-99.0, 99.0};
  for (int i = 0; i < 2; ++i) {
    parts[i]->setX(at[i]);
    compnent->addChild(parts[i]);
    zuheCompArr.push_back(parts[i]);
    parts[i]->thisObj = ApparatusRef(this);
    parts[i]->canCreateGanYingElec = true;
  }
  // The bench moves the pair only while a pillar is held.
  setCannotSystemDrag(true);
  initFirst();
  addTouchListener([this](TouchEvent& e) {
    const auto touch = e.getTouch(this);
    if (!touch) return;
    // inducingSign measures distance from elecPoint, so both points are brought up to date before
    // the change is announced.
    if (touch->phase() != TouchPhase::Moved && touch->phase() != TouchPhase::Ended) return;
    left_->fresh_elecPoint();
    right_->fresh_elecPoint();
    left_->diyChanged();
  });
}

ConductorWithInsulatingPillarAndMetalFoil::~ConductorWithInsulatingPillarAndMetalFoil() = default;

bool ConductorWithInsulatingPillarAndMetalFoil::linked() const {
  for (const auto& weak : left_->friendArr) {
    // An expired entry locks to null and cannot match, since right_ is set for the whole life of
    // the pair. Only the left part's list is searched.
    if (weak.lock() == right_) return true;
  }
  return false;
}

void ConductorWithInsulatingPillarAndMetalFoil::caculateBegin() {
  const bool together = linked();
  for (const std::shared_ptr<ElectriScopeTool>& part :
       {std::static_pointer_cast<ElectriScopeTool>(left_),
        std::static_pointer_cast<ElectriScopeTool>(right_)}) {
    part->canCreateGanYingElec = together;
    // Only the number is cleared here; the dots and the angle are not redrawn, so they go on
    // showing the last state.
    if (!together) part->setGanNum(0.0);
  }
}

int ConductorWithInsulatingPillarAndMetalFoil::inducingSign(const ElectriScopeTool& near) const {
  const auto root = std::dynamic_pointer_cast<simulation::IElectricFieldRoot>(displayRoot());
  const auto engine = root ? root->VDR_static_elec() : nullptr;
  // Without a field root above it the pair has no engine to ask, and the answer is the same as for
  // no inducing charge.
  if (!engine) return 0;
  // The other charges as they act on the nearer conductor: signed, weighted by distance.
  double sum = 0.0;
  for (const simulation::VE& entry : engine->core().elecArr()) {
    // The pair's own entries are left out, or its charges would count as inducing on themselves.
    if (entry.uid == left_->uid || entry.uid == right_->uid) continue;
    const double d = entry.v.dist_XY(near.elecPoint.x(), near.elecPoint.y());
    sum += entry.elecNum * simulation::ElectricFieldCore::getTwo_ganNum(d);
  }
  return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}

void ConductorWithInsulatingPillarAndMetalFoil::caculateOver() {
  if (!linked()) return;
  // The larger induced value marks the nearer conductor; on a tie the right one is taken. With
  // left 2, right 5 and a positive inducing charge, right becomes -5 and left 5.
  const bool rightBigger = std::fabs(right_->ganNum()) >= std::fabs(left_->ganNum());
  ElectriScopeTool& bigger = rightBigger ? static_cast<ElectriScopeTool&>(*right_) : *left_;
  ElectriScopeTool& smaller = rightBigger ? static_cast<ElectriScopeTool&>(*left_) : *right_;
  const double size = std::fabs(bigger.ganNum());
  // The nearer conductor takes the charge unlike the inducing one, the farther the like charge.
  if (inducingSign(bigger) > 0) {
    bigger.setGanNum(-size);
    bigger.freshDotFrom_elecNum();
    bigger.fresh_angle();
    smaller.setGanNum(size);
  } else {
    // The bigger part keeps its value and needs no redraw. With left 2 and right 5, left becomes
    // -5 and right stays 5.
    smaller.setGanNum(-size);
  }
  smaller.freshDotFrom_elecNum();
  smaller.fresh_angle();
}

void ConductorWithInsulatingPillarAndMetalFoil::clear_elecNum() {
  left_->setElecNum(0.0);
  right_->setElecNum(0.0);
  diyChanged();
}

QString ConductorWithInsulatingPillarAndMetalFoil::getPropertySetClassName() const {
  return STATIC_ELECTRY_SET;
}

}  // namespace experimentalApparatus::ElecMagnetTool
