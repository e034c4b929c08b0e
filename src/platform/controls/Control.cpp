/*
 * Keeps a control's look and size up to date lazily. Setters store a value and call invalidate(),
 * which collects flags and queues the control once; validate() later hands those flags to draw(),
 * where subclasses report their size through setSizeInternal(). Reading the size, hit testing and
 * rendering go through validateIfInvalid() first, so they see the latest changes unless a
 * validation is already running. flags_ holds what awaits the next pass, drawFlags_ what the
 * running draw() works on.
 */
#include "platform/controls/Control.h"

#include <cmath>

#include "platform/controls/ValidationQueue.h"
#include "platform/display/Event.h"

namespace platform::controls {

Control::Control() {
  // A control made before it had an owner could not queue itself; it does once it is shown.
  addEventListener(display::Event::ADDED_TO_STAGE, [this](display::Event&) {
    if (flags_ != 0) enqueue();
  });
}

Control::~Control() = default;

void Control::setIsEnabled(bool value) {
  if (isEnabled_ == value) return;
  isEnabled_ = value;
  invalidate(InvalidState);
}

void Control::setStyleName(const QString& name) {
  if (styleName_ == name) return;
  styleName_ = name;
  invalidate(InvalidStyles);
}

double Control::width() const {
  validateIfInvalid();
  return DisplayObject::width();
}

double Control::height() const {
  validateIfInvalid();
  return DisplayObject::height();
}

void Control::setWidth(double value) {
  double v = value;
  // Explicit sizes are stored unscaled: at scaleX 2, setWidth(100) keeps 50. The sign of a
  // mirrored scale is dropped, and a scale of 0 skips the division.
  if (!std::isnan(v) && scaleX() != 0.0) v /= std::abs(scaleX());
  // NaN never equals itself, so going from measured to measured needs its own test.
  if (std::isnan(v) && std::isnan(explicitWidth_)) return;
  if (v == explicitWidth_) return;
  explicitWidth_ = v;
  invalidate(InvalidSize);
}

void Control::setHeight(double value) {
  double v = value;
  if (!std::isnan(v) && scaleY() != 0.0) v /= std::abs(scaleY());
  if (std::isnan(v) && std::isnan(explicitHeight_)) return;
  if (v == explicitHeight_) return;
  explicitHeight_ = v;
  invalidate(InvalidSize);
}

void Control::setSize(double width, double height) {
  setWidth(width);
  setHeight(height);
}

void Control::invalidate(unsigned flags) {
  const bool wasValid = flags_ == 0;
  flags_ |= flags;
  markRenderDirty();
  // Only the first flag queues the control; flags set while draw() runs are queued by validate()
  // at its end.
  if (wasValid && !validating_) enqueue();
}

bool Control::isInvalid(unsigned flags) const {
  // During draw() flags_ is already cleared, so the answer comes from drawFlags_.
  return ((validating_ ? drawFlags_ : flags_) & flags) != 0;
}

void Control::enqueue() {
  auto self = std::dynamic_pointer_cast<Control>(weak_from_this().lock());
  if (self) ValidationQueue::instance().enqueue(self);
}

void Control::validate() {
  if (validating_ || isDisposed()) return;
  if (!initialized_) {
    initialized_ = true;
    flags_ = InvalidAll;
    validating_ = true;
    initialize();
    validating_ = false;
  }
  if (flags_ == 0) return;
  // Holds a shared control alive through draw(), whose callbacks may drop the last other
  // reference; members are still written afterwards.
  auto keep = weak_from_this().lock();
  drawFlags_ = flags_;
  flags_ = 0;
  validating_ = true;
  draw();
  validating_ = false;
  drawFlags_ = 0;
  // Changes made while drawing wait for the next pass.
  if (flags_ != 0) enqueue();
}

void Control::validateIfInvalid() const {
  if ((flags_ != 0 || !initialized_) && !validating_) const_cast<Control*>(this)->validate();
}

void Control::validateChild(display::DisplayObject* object) {
  if (auto* control = dynamic_cast<Control*>(object)) control->validate();
}

int Control::depth() const {
  int d = 0;
  for (const display::DisplayObject* p = parentObject(); p != nullptr; p = p->parentObject()) {
    ++d;
  }
  return d;
}

bool Control::setSizeInternal(double width, double height) {
  // Negative, NaN and infinite sizes become 0. Both fields are set before RESIZE goes out, so
  // listeners read the new size.
  const double w = std::max(0.0, std::isfinite(width) ? width : 0.0);
  const double h = std::max(0.0, std::isfinite(height) ? height : 0.0);
  if (w == actualWidth_ && h == actualHeight_) return false;
  actualWidth_ = w;
  actualHeight_ = h;
  dispatchEventWith(display::Event::RESIZE, false, QSizeF(w, h));
  return true;
}

QRectF Control::boundsWith(const QTransform& localToTarget) const {
  validateIfInvalid();
  return localToTarget.mapRect(QRectF(0, 0, actualWidth_, actualHeight_));
}

std::shared_ptr<display::DisplayObject> Control::hitTest(const QPointF& localPoint, bool forTouch) {
  validateIfInvalid();
  return Sprite::hitTest(localPoint, forTouch);
}

void Control::render(display::Painter& painter) {
  validateIfInvalid();
  Sprite::render(painter);
}

}  // namespace platform::controls
