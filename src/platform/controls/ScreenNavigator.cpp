#include "platform/controls/ScreenNavigator.h"

#include <QtDebug>
#include <algorithm>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/controls/PanelScreen.h"
#include "platform/display/Stage.h"

namespace platform::controls {

ScreenNavigator::ScreenNavigator() = default;

ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::addScreen(const QString& id, std::shared_ptr<display::DisplayObject> screen) {
  if (!screen) return;
  screens_[id] = Entry{std::move(screen), {}};
}

void ScreenNavigator::addScreen(const QString& id, ScreenFactory factory) {
  if (!factory) return;
  screens_[id] = Entry{{}, std::move(factory)};
}

void ScreenNavigator::removeScreen(const QString& id) {
  if (id == activeId_) clearScreen();
  screens_.erase(id);
}

bool ScreenNavigator::isTransitionActive() const {
  return tween_ && tween_->isRunning();
}

void ScreenNavigator::setClipContent(bool value) {
  clipContent_ = value;
  invalidate(InvalidLayout);
}

void ScreenNavigator::setClipRectangle(std::optional<QRectF> rect) {
  clip_ = rect;
  invalidate(InvalidLayout);
}

void ScreenNavigator::sizeScreen(display::DisplayObject& screen) {
  if (auto* control = dynamic_cast<Control*>(&screen)) {
    if (hasExplicitWidth()) control->setWidth(explicitWidth());
    if (hasExplicitHeight()) control->setHeight(explicitHeight());
  }
}

void ScreenNavigator::dropScreen(const std::shared_ptr<display::DisplayObject>& screen,
                                 bool fromFactory) {
  if (!screen) return;
  screen->setX(0);
  if (screen->parentObject() == this) removeChild(screen, fromFactory);
}

void ScreenNavigator::finishTransition() {
  if (tween_) {
    tween_->stop();
    tween_.reset();
  }
  if (active_) active_->setX(0);
  auto leaving = std::move(leaving_);
  leaving_.reset();
  dropScreen(leaving, leavingFromFactory_);
}

void ScreenNavigator::clearScreen() {
  finishTransition();
  auto old = std::move(active_);
  active_.reset();
  const bool fromFactory = activeFromFactory_;
  activeId_.clear();
  dropScreen(old, fromFactory);
  invalidate(InvalidSize);
  dispatchEventWith(display::Event::CHANGE);
}

std::shared_ptr<display::DisplayObject> ScreenNavigator::showScreen(const QString& id) {
  auto it = screens_.find(id);
  if (it == screens_.end()) {
    qWarning() << "ScreenNavigator: no screen with id" << id;
    return {};
  }
  if (id == activeId_ && active_) {
    finishTransition();
    return active_;
  }
  finishTransition();
  const bool fromFactory = static_cast<bool>(it->second.factory);
  auto next = fromFactory ? it->second.factory() : it->second.screen;
  if (!next) return {};
  if (auto* panel = dynamic_cast<PanelScreen*>(next.get())) panel->setScreenID(id);
  auto keep = weak_from_this().lock();

  auto old = std::move(active_);
  const bool oldFromFactory = activeFromFactory_;
  active_ = next;
  activeFromFactory_ = fromFactory;
  activeId_ = id;
  sizeScreen(*next);
  addChild(next);
  invalidate(InvalidSize);
  dispatchEventWith(display::Event::CHANGE);
  dispatchEventWith(TRANSITION_START);

  validate();
  double travel = actualWidth();
  if (travel <= 0) {
    if (display::Stage* stage = stageObject()) travel = stage->stageWidth();
  }
  if (!old || old == next || transitionDuration <= 0 || travel <= 0 || !keep) {
    next->setX(0);
    if (old != next) dropScreen(old, oldFromFactory);
    dispatchEventWith(TRANSITION_COMPLETE);
    return next;
  }

  leaving_ = old;
  leavingFromFactory_ = oldFromFactory;
  next->setX(travel);
  old->setX(0);
  std::weak_ptr<display::DisplayObject> weakNext = next;
  std::weak_ptr<display::DisplayObject> weakOld = old;
  auto tween = std::make_shared<anim::Tween>(ownerToken(), transitionDuration, transitionEase);
  // One progress value moves both screens, so they stay side by side.
  auto progress = std::make_shared<double>(0.0);
  tween->animate([progress] { return *progress; },
                 [progress, weakNext, weakOld, travel](double v) {
                   *progress = v;
                   if (auto n = weakNext.lock()) n->setX(travel * (1.0 - v));
                   if (auto o = weakOld.lock()) o->setX(-travel * v);
                 },
                 1.0);
  std::weak_ptr<ScreenNavigator> weakSelf = std::dynamic_pointer_cast<ScreenNavigator>(keep);
  tween->onComplete([weakSelf] {
    if (auto self = weakSelf.lock()) {
      self->tween_.reset();
      self->finishTransition();
      self->dispatchEventWith(TRANSITION_COMPLETE);
    }
  });
  tween_ = tween;
  anim::Juggler::main().addOwned(tween, ownerToken());
  return next;
}

void ScreenNavigator::draw() {
  double w = 0.0;
  double h = 0.0;
  if (active_) {
    sizeScreen(*active_);
    Control::validateChild(active_.get());
    const QRectF b = active_->getBounds(active_.get());
    w = std::max(0.0, b.right()) * std::abs(active_->scaleX());
    h = std::max(0.0, b.bottom()) * std::abs(active_->scaleY());
  }
  setSizeInternal(pickWidth(w), pickHeight(h));
  if (clip_) {
    setClipRect(clip_);
  } else if (clipContent_) {
    setClipRect(QRectF(0, 0, actualWidth(), actualHeight()));
  } else {
    setClipRect(std::nullopt);
  }
}

}  // namespace platform::controls
