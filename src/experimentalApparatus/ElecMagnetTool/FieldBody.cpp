/*
 * Gives a body an inner container, compnent, that turns while the body's own axes stay fixed.
 * Pictures, hit area and rotate handle are children of compnent, so they turn together. Touches on
 * the handle become small angle steps added to its rotation, each followed by the rotateStep hook.
 * The same rotation is written to and restored from the saved record. canRotate must be set before
 * addRotate is called, or no handle is made.
 */
#include "experimentalApparatus/ElecMagnetTool/FieldBody.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::DisplayObject;
using platform::display::Sprite;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// Shared by getData and setData; records saved under another key would not restore their rotation.
const QString kRotation = QStringLiteral("rotation");
// Shifts the icon so that the middle of a 75 x 75 picture falls on the origin of rotateBox_.
constexpr double kRotateIconHalf = 37.5;

// The angle swept between two points about the origin, unwrapped into (-pi, pi].
double sweptAngle(const QPointF& from, const QPointF& to) {
  double delta = std::atan2(to.y(), to.x()) - std::atan2(from.y(), from.x());
  // Going from 170 to -170 degrees gives a raw difference of -340, which becomes +20. The raw
  // value lies within two pi either way, so one correction is enough.
  if (delta > M_PI) delta -= 2.0 * M_PI;
  if (delta <= -M_PI) delta += 2.0 * M_PI;
  return delta;
}

}  // namespace

FieldBody::FieldBody() : compnent(std::make_shared<Sprite>()) {
  compnent->setName(QStringLiteral("compnent"));
}

FieldBody::~FieldBody() = default;

bool FieldBody::addCompnent() {
  if (compnentAdded_) return false;
  compnentAdded_ = true;
  // A composite may have set thisObj already; that choice is kept.
  if (thisObj.expired()) thisObj = ApparatusRef(this);
  addChild(compnent);
  return true;
}

void FieldBody::setHitOutline(const std::vector<QPointF>& points) {
  hitPoints = points;
  // With no points the rectangle stays empty, and hitSP becomes a zero-sized area at the origin.
  QRectF box;
  if (!points.empty()) {
    double l = points.front().x(), r = l, t = points.front().y(), b = t;
    for (const QPointF& p : points) {
      l = std::min(l, p.x());
      r = std::max(r, p.x());
      t = std::min(t, p.y());
      b = std::max(b, p.y());
    }
    box = QRectF(l, t, r - l, b - t);
  }
  hitRect = box;
  hitSP = getRealRectSP(QRectF(0, 0, hitRect.width(), hitRect.height()));
  hitSP->setName(QStringLiteral("hitSP"));
  hitSP->setPosition(hitRect.x(), hitRect.y());
  compnent->addChild(hitSP);
}

void FieldBody::addRotate(std::optional<QPointF> point) {
  if (!canRotate || rotateBox_) return;
  // The default depends on the body's size at the time of the call, so the pictures should be in
  // place by then.
  const QPointF at = point.value_or(QPointF(width(), height()));
  rotateBox_ = std::make_shared<Sprite>();
  rotateBox_->setName(QStringLiteral("rotateBox"));
  rotateIcon_ = std::make_shared<platform::display::MovieClip>(
      getTextures(BASE_ELECTRICITY_ATLAS, QStringLiteral("rotate")), 12.0);
  rotateIcon_->setLoop(true);
  rotateIcon_->setPosition(-kRotateIconHalf, -kRotateIconHalf);
  rotateBox_->addChild(rotateIcon_);
  rotateBox_->setPosition(at.x(), at.y());
  compnent->addChild(rotateBox_);
  rotateIcon_->play();
  // The handle may be held past the body: once the body is gone, it answers nothing.
  rotateBox_->addTouchListener([this, alive = lifetime()](TouchEvent& e) {
    if (!alive.expired()) rotateTouch(e);
  });
}

std::shared_ptr<DisplayObject> FieldBody::rotateHandle() const {
  return rotateBox_;
}

void FieldBody::rotateTouch(TouchEvent& event) {
  const auto touch = event.getTouch(rotateBox_.get());
  if (!touch) return;
  switch (touch->phase()) {
    case TouchPhase::Began:
      // Ordinary dragging is held off during the turn, so the body does not follow the finger as
      // well. It is allowed again when the touch ends.
      setCannotSystemDrag(true);
      break;
    case TouchPhase::Moved: {
      // Measured about the body's origin in its own, unturned axes.
      const double step = sweptAngle(touch->getPreviousLocation(*this), touch->getLocation(*this));
      // Adds only the sweep since the previous touch position, so the body does not jump to the
      // finger when it is grabbed. Moving from (10, 0) to (0, 10) adds a quarter turn.
      compnent->setRotation(compnent->rotation() + step);
      // Called after the rotation is set, so an override already sees the new angle.
      rotateStep(step);
      break;
    }
    case TouchPhase::Ended:
      setCannotSystemDrag(false);
      break;
    default:
      break;
  }
}

void FieldBody::rotateStep(double) {}

std::shared_ptr<BASEElectricity> FieldBody::passObject() const {
  if (const auto other = thisObj.lock()) return other;
  // Fallback when thisObj has expired: the body itself, or null if no shared_ptr owns it. The
  // const_cast is needed because this method is const but returns a non-const pointer.
  return std::dynamic_pointer_cast<BASEElectricity>(
      const_cast<FieldBody*>(this)->weak_from_this().lock());
}

std::optional<QPointF> FieldBody::footholdGlobalPoint() const {
  return QPointF(874.0, physics::AppStr::H / 2.0);
}

QVariantMap FieldBody::getData() {
  QVariantMap record = BASEElectricity::getData();
  record.insert(kRotation, compnent->rotation());
  // Stored again after the insert, so that objectData includes the rotation too.
  objectData = record;
  return record;
}

void FieldBody::setData(const QVariantMap& record) {
  bool ok = false;
  const double radians = record.value(kRotation).toDouble(&ok);
  // A missing, non-numeric or non-finite value leaves the current rotation alone; the base class
  // still receives the whole record.
  if (ok && std::isfinite(radians)) compnent->setRotation(radians);
  BASEElectricity::setData(record);
}

}  // namespace experimentalApparatus::ElecMagnetTool
