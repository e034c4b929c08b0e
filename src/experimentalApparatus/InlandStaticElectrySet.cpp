#include "experimentalApparatus/InlandStaticElectrySet.h"

#include <QRectF>
#include <algorithm>

#include "experimentalApparatus/BASEElectricity.h"
#include "physics/base/KvLabel.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/property/PropertySet.h"
#include "platform/display/Event.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr double kDeleteShift = 50.0;

}  // namespace

InlandStaticElectrySet::InlandStaticElectrySet() {
  delBtn->setX(delBtn->x() - kDeleteShift);
  repair_ = std::make_shared<physics::base::KvLabel>();
  repair_->setSize(REPAIR_TEXT_SIZE);
  repair_->setText(getLocaleString(QStringLiteral("repair")));
  repair_->setPosition(REPAIR_X, 50.0);
  addChild(repair_);
  // Shown again and again from the bench's cache: each showing listens anew.
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { arm(); });
}

InlandStaticElectrySet::~InlandStaticElectrySet() = default;

void InlandStaticElectrySet::direction(bool up) {
  MinPropertySet::direction(up);
  repair_->setY(up ? 50.0 : 70.0);
}

void InlandStaticElectrySet::arm() {
  if (repairListener_ != 0) return;
  repairListener_ = addTouchListener([this](TouchEvent& event) { repairTouched(event); });
}

void InlandStaticElectrySet::disarm() {
  if (repairListener_ == 0) return;
  removeEventListener(Event::TOUCH, repairListener_);
  repairListener_ = 0;
}

bool InlandStaticElectrySet::onRepairLabel(const QPointF& stagePoint) const {
  // A label's text is a small target: it takes touches over at least the panels' label area.
  using physics::view::property::PropertySet;
  const QPointF p = repair_->globalToLocal(stagePoint);
  const double w = std::max(repair_->width(), PropertySet::MIN_TOUCH_WIDTH);
  const double h = std::max(repair_->height(), PropertySet::MIN_TOUCH_HEIGHT);
  return QRectF(repair_->width() / 2 - w / 2, repair_->height() / 2 - h / 2, w, h).contains(p);
}

void InlandStaticElectrySet::repairTouched(TouchEvent& event) {
  const auto touch = event.getTouch(this, TouchPhase::Began);
  if (!touch || !onRepairLabel(touch->globalPosition())) return;
  const auto shell = currentEquipmentShell();
  // The rest of this touch lands on the panel's background, which would delete the apparatus.
  _currentTarget.reset();
  disarm();
  removeFromParent();
  if (!shell) return;
  if (auto apparatus = std::dynamic_pointer_cast<BASEElectricity>(shell->child())) {
    apparatus->repairE();
  }
}

}  // namespace experimentalApparatus
