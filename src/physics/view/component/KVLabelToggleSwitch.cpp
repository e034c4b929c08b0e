/*
 * Joins a caption, a touch area and a switch into one control whose only state is the switch's
 * own. A touch on the area flips the switch, and the switch's change event then leads to
 * switchChanged(), which reports it to listeners and, if a name is set, to the facade. Code that
 * sets the switch directly takes the same path.
 */
#include "physics/view/component/KVLabelToggleSwitch.h"

#include "physics/PhysicsFacade.h"
#include "physics/view/component/KVToggleSwitch.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/controls/TextFormat.h"
#include "platform/display/Event.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace physics::view::component {

using platform::display::Event;

KVLabelToggleSwitch::KVLabelToggleSwitch() {
  area_ = std::make_shared<platform::display::Quad>(AREA_WIDTH, AREA_HEIGHT, QColor(0xFF, 0, 0));
  area_->setAlpha(0);
  addChild(area_);

  label_ = std::make_shared<platform::controls::Label>();
  const auto format = platform::controls::TextFormat::make(
      platform::display::TextField::DEFAULT_FONT, TEXT_SIZE, Qt::white);
  // The format is captured by value, since the factory can run after this constructor has
  // returned.
  label_->setTextRendererFactory(
      [format] { return platform::controls::TextFieldTextRenderer::create(format); });
  // Touches on the caption reach the touch area below it.
  label_->setTouchable(false);
  addChild(label_);

  switch_ = std::make_shared<KVToggleSwitch>();
  switch_->setPosition(130, 12);
  addChild(switch_);

  // The area keeps this listener, so a strong pointer to the area would make it own itself.
  const std::weak_ptr<platform::display::Quad> area = area_;
  const std::weak_ptr<KVToggleSwitch> toggle = switch_;
  area_->addTouchListener([area, toggle](platform::display::TouchEvent& event) {
    const auto a = area.lock();
    const auto t = toggle.lock();
    if (a && t && event.getTouch(a.get(), platform::display::TouchPhase::Began)) {
      // Flipping through the switch's own setter also renews its pictures.
      t->setIsSelected(!t->isSelected());
    }
  });
  // The switch may outlive this object (someone may keep it); the token says whether `this`
  // is still there.
  const std::weak_ptr<const int> alive = lifeToken_;
  // Attached after the switch has selected itself in its constructor, so that first state is not
  // reported.
  switch_->addEventListener(Event::CHANGE, [this, alive](Event&) {
    if (!alive.expired()) switchChanged();
  });
}

void KVLabelToggleSwitch::setText(const QString& str) {
  label_->setText(str);
}

bool KVLabelToggleSwitch::isSelect() const {
  return switch_->isSelected();
}

void KVLabelToggleSwitch::switchChanged() {
  // Read before the event goes out: a listener may flip the switch again, and this notification
  // should still carry the state of its own change.
  const bool state = switch_->isSelected();
  dispatchEventWith(Event::CHANGE);
  if (!broadCastString.isEmpty())
    PhysicsFacade::getInstance().sendNotification(broadCastString, state);
}

}  // namespace physics::view::component
