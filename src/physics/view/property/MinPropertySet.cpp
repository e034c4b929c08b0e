/*
 * A bubble that sends a delete request for the apparatus it was opened for. The target is set from
 * outside and held weakly, so the panel does not keep the apparatus alive. A touch ending on the
 * bubble runs deleteEquipment, while the stage watch handles touches elsewhere and clears the
 * target whenever the panel leaves the stage.
 */
#include "physics/view/property/MinPropertySet.h"

#include "physics/AppStr.h"
#include "physics/base/KvLabel.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/ViewPicture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::view::property {

using platform::display::TouchPhase;

namespace {
// The drawn size of the default picture, kept when the atlas lacks it.
constexpr double kWidth = 270.0;
constexpr double kHeight = 154.0;
}  // namespace

MinPropertySet::MinPropertySet() : MinPropertySet(DEFAULT_SKIN) {}

MinPropertySet::MinPropertySet(const QString& backgroundSkin) : skin_(backgroundSkin) {
  background_ = pictureOrPlaceholder(skin_, kWidth, kHeight);
  addChild(background_);
  delBtn = std::make_shared<base::KvLabel>();
  delBtn->setColor(0xFF0000);
  delBtn->setSize(DELETE_TEXT_SIZE);
  delBtn->setText(getLocaleString(QStringLiteral("delete")));
  addChild(delBtn);
  // The cast drops the fraction, so the label starts at a whole coordinate: (270 - 91) / 2 = 89.5
  // becomes 89.
  delBtn->setPosition(double(int((bgW() - delBtn->width()) / 2)), 50);
  setPivot(135, 135);

  addTouchListener([this](platform::display::TouchEvent& event) { touched(event); });
  watch_.watch(*this, nullptr, [this] { _currentTarget.reset(); });
}

MinPropertySet::~MinPropertySet() = default;

void MinPropertySet::setCurrentEquipmentShell(const std::shared_ptr<EquipmentShell>& shell) {
  _currentTarget = shell;
}

std::shared_ptr<EquipmentShell> MinPropertySet::currentEquipmentShell() const {
  return _currentTarget.lock();
}

double MinPropertySet::bgW() const {
  return background_->width();
}

double MinPropertySet::bgH() const {
  return background_->height();
}

void MinPropertySet::direction(bool up) {
  up_ = up;
  background_->setScaleY(up ? 1 : -1);
  // A negative scale draws the picture upwards from its y, so y moves down by the height to cover
  // the same area.
  background_->setY(up ? 0 : bgH());
  delBtn->setY(up ? 50 : 70);
}

void MinPropertySet::touched(platform::display::TouchEvent& event) {
  const auto touch = event.getTouch(this, TouchPhase::Ended);
  if (!touch) return;
  if (touch->isTouching(*delBtn) || touch->isTouching(*background_)) deleteEquipment();
}

void MinPropertySet::deleteEquipment() {
  // Must be locked before removeFromParent: leaving the stage runs the watch's callback, which
  // resets _currentTarget, and the notifications below still need the shell.
  const auto shell = _currentTarget.lock();
  _currentTarget.reset();
  removeFromParent();
  if (!shell) return;
  auto& facade = platform::mvc::Facade::getInstance();
  facade.sendNotification(
      platform::mvc::Notification::withObject(AppStr::DEL_ONE_EQUIPMENT, shell));
  // The bench without the apparatus becomes the newest undo state, so the delete can be undone.
  facade.sendNotification(
      platform::mvc::Notification::withObject(AppStr::EQUIPMENT_PROPERTY_CHANGE, shell));
}

}  // namespace physics::view::property
