#include "physics/control/EquipmentToolViewDragDropControl.h"

#include <cmath>
#include <numbers>

#include "physics/AppStr.h"
#include "physics/PhysicsFacade.h"
#include "physics/SceneMain.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/UnderLevelContainer.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"

namespace physics::control {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using view::EquipmentToolView;

namespace {

bool sameRect(const QRectF& a, const QRectF& b) {
  constexpr double e = 0.5;
  return std::abs(a.left() - b.left()) < e && std::abs(a.top() - b.top()) < e &&
         std::abs(a.width() - b.width()) < e && std::abs(a.height() - b.height()) < e;
}

}  // namespace

EquipmentToolViewDragDropControl::EquipmentToolViewDragDropControl() = default;

EquipmentToolViewDragDropControl::~EquipmentToolViewDragDropControl() {
  removeDragDrop();
}

void EquipmentToolViewDragDropControl::addDragDrop(const std::shared_ptr<EquipmentToolView>& view) {
  removeDragDrop();
  view_ = view;
  if (!view || attachToUnderLayer()) return;
  // Not under the display root yet: try again once the view stands on the stage.
  const std::weak_ptr<EquipmentToolViewDragDropControl> weak = weak_from_this();
  stageListener_ = view->addEventListener(Event::ADDED_TO_STAGE, [weak](Event&) {
    const auto self = weak.lock();
    if (!self || !self->attachToUnderLayer()) return;
    if (const auto v = self->view_.lock()) {
      v->removeEventListener(Event::ADDED_TO_STAGE, self->stageListener_);
    }
    self->stageListener_ = 0;
  });
}

bool EquipmentToolViewDragDropControl::attachToUnderLayer() {
  const auto view = view_.lock();
  if (!view) return false;
  std::shared_ptr<SceneMain> scene = std::dynamic_pointer_cast<SceneMain>(view->root());
  if (!scene) scene = SceneMain::current();
  if (!scene || !scene->underLevelContainer) return false;
  const auto layer = scene->underLevelContainer;
  underLayer_ = layer;
  const std::weak_ptr<EquipmentToolViewDragDropControl> weak = weak_from_this();
  touchListener_ = layer->addTouchListener([weak](TouchEvent& event) {
    if (const auto self = weak.lock()) self->onUnderLayerTouch(event);
  });
  return true;
}

void EquipmentToolViewDragDropControl::removeDragDrop() {
  if (const auto layer = underLayer_.lock(); layer && touchListener_ != 0) {
    layer->removeEventListener(Event::TOUCH, touchListener_);
  }
  if (const auto view = view_.lock(); view && stageListener_ != 0) {
    view->removeEventListener(Event::ADDED_TO_STAGE, stageListener_);
  }
  touchListener_ = 0;
  stageListener_ = 0;
  underLayer_.reset();
  if (slide_) slide_->stop();
  slide_.reset();
}

void EquipmentToolViewDragDropControl::showToolScrollContainer() {
  if (toolScrollContainerIsShow) return;
  toolScrollContainerIsShow = true;
  if (const auto view = view_.lock()) view->hideBtnShow(1);
  slideTo(SHOWN_X, false);
}

void EquipmentToolViewDragDropControl::hideToolScrollContainer() {
  if (!toolScrollContainerIsShow) return;
  toolScrollContainerIsShow = false;
  slideTo(HIDDEN_X, true);
}

void EquipmentToolViewDragDropControl::slideTo(double x, bool hideTabWhenDone) {
  const auto view = view_.lock();
  if (!view) return;
  // A slide the other way must not finish later and undo this one (or its hide tab state).
  if (slide_) slide_->stop();
  const std::weak_ptr<EquipmentToolView> weakView = view;
  slide_ = platform::anim::Juggler::main().tween(
      view->owner(), SLIDE_SECONDS,
      [weakView] {
        const auto v = weakView.lock();
        return v ? v->x() : 0.0;
      },
      [weakView](double value) {
        if (const auto v = weakView.lock()) v->setX(value);
      },
      x);
  slide_->setTransition(platform::anim::Transition::EaseOut);
  if (hideTabWhenDone) {
    slide_->onComplete([weakView] {
      if (const auto v = weakView.lock()) v->hideBtnShow(0);
    });
  }
}

void EquipmentToolViewDragDropControl::onUnderLayerTouch(TouchEvent& event) {
  const auto layer = underLayer_.lock();
  const auto view = view_.lock();
  if (!layer || !view) return;

  if (const auto began = event.getTouch(layer.get(), TouchPhase::Began)) {
    touchId_ = began->id();
    toggled_ = false;
    last_ = began->getLocation(*layer);
    const auto target = began->target();
    allowed_ = target && (target->name() == EquipmentToolView::BG_NAME ||
                          sameRect(target->getBounds(layer.get()), layer->getBounds(layer.get())));
    return;
  }
  if (touchId_ < 0) return;
  const auto touch = event.getTouch(layer.get(), std::nullopt, touchId_);
  if (!touch) return;
  if (touch->phase() == TouchPhase::Ended) {
    touchId_ = -1;
    return;
  }
  if (touch->phase() != TouchPhase::Moved || !allowed_ || toggled_) return;
  const QPointF here = touch->getLocation(*layer);
  if (here.x() < AppStr::W - view->width()) return;
  const QPointF step = here - last_;
  if (step.isNull()) return;
  const double angle = std::abs(std::atan2(step.y(), step.x()) * 180.0 / std::numbers::pi);
  if (angle < SWIPE_ANGLE) {
    hideToolScrollContainer();
    toggled_ = true;
  } else if (angle > 180.0 - SWIPE_ANGLE) {
    showToolScrollContainer();
    toggled_ = true;
  }
  last_ = here;
}

}  // namespace physics::control
