/*
 * Wraps one apparatus as a display object and hands bench calls on to it, finding it through the
 * weak `component` each time, so that a shell without one gives empty answers. The first arrival
 * on the stage records the child, fills the panel state and starts listening for touches and
 * removal; removal then cuts both sides loose. Saving and loading join the shell's position to the
 * apparatus' own record. Short touches become notifications that ask for a property panel.
 */
#include "physics/view/EquipmentShell.h"

#include <QLineF>
#include <cmath>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/EABase.h"
#include "physics/AppStr.h"
#include "platform/anim/Clock.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::view {

using experimentalApparatus::BASEElectricity;
using experimentalApparatus::EABase;
using experimentalApparatus::NumericalPtr;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

EquipmentShell::EquipmentShell() {
  setName(QStringLiteral("component"));
  addedListener_ = addEventListener(Event::ADDED_TO_STAGE, [this](Event& event) {
    // Only the shell's own arrival; its apparatus reports its own too.
    if (event.target() == this) firstOnStage();
  });
}

EquipmentShell::~EquipmentShell() = default;

std::shared_ptr<EABase> EquipmentShell::apparatus() const {
  return std::dynamic_pointer_cast<EABase>(component.lock());
}

// None also for an apparatus that is not electrical, so repair and the option setters leave such
// an apparatus alone.
std::shared_ptr<BASEElectricity> EquipmentShell::electrical() const {
  return std::dynamic_pointer_cast<BASEElectricity>(component.lock());
}

void EquipmentShell::firstOnStage() {
  // Dropping the listener first makes this run once. The apparatus must be child 0 and stored in
  // `component` before the shell reaches the stage, since both are read here.
  removeEventListener(Event::ADDED_TO_STAGE, addedListener_);
  child_ = getChildAt(0);
  // Panel state written before the first arrival is lost here.
  propertySetData.clear();
  if (const auto a = electrical()) {
    propertySetData.insert(QStringLiteral("propertySetX"), a->proSet.x());
    propertySetData.insert(QStringLiteral("propertySetY"), a->proSet.y());
  }
  propertySetData.insert(QStringLiteral("propertyOverlayX"), 0.0);
  propertySetData.insert(QStringLiteral("textInput1Text"), QString());
  propertySetData.insert(QStringLiteral("textInput2Text"), QString());
  touchListener_ = addTouchListener([this](TouchEvent& event) { touched(event); });
  removedListener_ = addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& event) {
    if (event.target() == this) leftStage();
  });
}

void EquipmentShell::leftStage() {
  // Runs before the apparatus hears of its own removal, so the apparatus' handlers already find
  // it cut loose from the bench.
  leftStage_ = true;
  // The apparatus' links go first, because apparatus() finds it through `component`, which is
  // reset next.
  if (const auto a = apparatus()) {
    a->container.reset();
    a->realer.reset();
  }
  component.reset();
  child_.reset();
  tapStarted_ = false;
  removeEventListener(Event::TOUCH, touchListener_);
  removeEventListener(Event::REMOVED_FROM_STAGE, removedListener_);
}

bool EquipmentShell::isTouchable() const {
  const auto a = component.lock();
  return a && a->touchable();
}

std::shared_ptr<DisplayObject> EquipmentShell::hitTest(const QPointF& localPoint, bool forTouch) {
  const auto a = component.lock();
  if (!a) return {};
  if (forTouch && (!visible() || !touchable())) return {};
  // For an apparatus moved to (10, 5) without scaling, shell point (30, 20) becomes (20, 15); at
  // the origin nothing changes.
  return a->hitTest(a->inverseTransformationMatrix().map(localPoint), forTouch);
}

void EquipmentShell::updateWireXY(double dx, double dy) {
  if (const auto a = apparatus()) {
    a->dragIng();
    a->onMoveWithOffset(dx, dy);
  }
}

bool EquipmentShell::isDamage() const {
  const auto a = electrical();
  return a && a->isDamage;
}

void EquipmentShell::setDeassignData(const QList<double>& data) {
  // Remembered even when no electrical apparatus takes it; from then on deassignData() answers
  // with it instead of the first option.
  lastOptionData_ = data;
  if (const auto a = electrical()) a->deassignData(data);
}

std::optional<QList<double>> EquipmentShell::deassignData() const {
  if (lastOptionData_) return lastOptionData_;
  const NumericalPtr list = numerical();
  if (list && !list->items.isEmpty()) return list->items.first().data;
  return std::nullopt;
}

NumericalPtr EquipmentShell::numerical() const {
  const auto a = electrical();
  return a ? a->numerical : nullptr;
}

void EquipmentShell::setNumerical(NumericalPtr list) {
  if (const auto a = electrical()) a->numerical = std::move(list);
}

void EquipmentShell::setNumericalItem(int index, const experimentalApparatus::NumericalItem& item) {
  const NumericalPtr list = numerical();
  // Writes through the pointer the apparatus holds, so whoever shares the list sees the change. An
  // index out of range is ignored.
  if (list && index >= 0 && index < list->items.size()) list->items[index] = item;
}

void EquipmentShell::repair() {
  if (const auto a = electrical()) a->repairE();
}

bool EquipmentShell::cannotSystemDrag() const {
  const auto a = apparatus();
  return a && a->cannotSystemDrag();
}

void EquipmentShell::setCannotSystemDrag(bool value) {
  if (const auto a = apparatus()) a->setCannotSystemDrag(value);
}

bool EquipmentShell::getAllowSaveData() const {
  const auto a = apparatus();
  return a && a->getAllowSaveData();
}

QVariantMap EquipmentShell::getData() {
  const auto a = apparatus();
  if (!a) return {};
  QVariantMap record = a->getData();
  // Inserted after the apparatus' record is made, so the shell's position replaces any x or y
  // already in it.
  record.insert(QStringLiteral("x"), x());
  record.insert(QStringLiteral("y"), y());
  if (const auto e = electrical()) {
    record.insert(QStringLiteral("numerical"),
                  experimentalApparatus::NumericalList::toVariant(e->numerical));
  }
  return record;
}

void EquipmentShell::setData(const QVariantMap& record) {
  setBaseData(record);
  const auto a = apparatus();
  if (!a) return;
  const auto e = electrical();
  const auto numericalKey = record.constFind(QStringLiteral("numerical"));
  // The options go in before the apparatus reads its record, and update_res() follows both. A
  // record without the key leaves the present options alone.
  if (e && numericalKey != record.constEnd()) {
    e->numerical = experimentalApparatus::NumericalList::fromVariant(*numericalKey);
  }
  a->setData(record);
  if (e) e->update_res();
}

void EquipmentShell::setBaseData(const QVariantMap& record) {
  // A coordinate that is no finite number is refused and the shell keeps that coordinate; an
  // absent one reads as 0, as records have always been read.
  const auto coordinate = [&](const QString& key, double current) {
    // For a shell at (40, 60), a record whose x is not a number and which has no y gives (40, 0).
    const QVariant value = record.value(key);
    if (!value.isValid() || value.isNull()) return 0.0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : current;
  };
  setPosition(coordinate(QStringLiteral("x"), x()), coordinate(QStringLiteral("y"), y()));
}

void EquipmentShell::touched(TouchEvent& event) {
  const auto touch = event.getTouch(this);
  if (!touch) return;
  const qint64 now = platform::anim::Clock::current().nowMs();
  if (touch->phase() == TouchPhase::Began) {
    // Kept in global coordinates, so a shell moving along under the finger does not shorten the
    // measured distance.
    tapStart_ = touch->globalPosition();
    tapStartMs_ = now;
    tapStarted_ = true;
    return;
  }
  if (touch->phase() != TouchPhase::Ended || !tapStarted_) return;
  // Cleared before the tests, so a failed tap cannot be completed by a later end.
  tapStarted_ = false;
  // Both limits are inclusive: from (100, 100) to (112, 116) is exactly 20 units and still a tap,
  // as is 150 ms; 151 ms is not.
  if (QLineF(tapStart_, touch->globalPosition()).length() > TAP_DISTANCE) return;
  if (now - tapStartMs_ > TAP_MILLISECONDS) return;
  // The apparatus' own buttons open no panel.
  const auto target = touch->target();
  if (target && target->name().contains(QLatin1String("button"))) return;
  const auto self = sharedAs<EquipmentShell>();
  if (!self) return;
  // An apparatus with an option list gets the option panel's notification; one without, electrical
  // or not, gets the common one.
  const QString name = numerical() ? AppStr::SHOW_PROPERTYSET : AppStr::SHOW_COMMON_PROPERTYSET;
  platform::mvc::Facade::getInstance().sendNotification(
      platform::mvc::Notification::withObject(name, self));
}

}  // namespace physics::view
