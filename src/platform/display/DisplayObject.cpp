/*
 * Keeps an object's place, its transformation and its link to the parent, and answers questions
 * about coordinates, bounds and hits from them. Setters only mark the matrices stale; these are
 * rebuilt when next asked for and chained up the parent links to convert between coordinate
 * spaces. Changes that alter the picture also flag the object and its ancestors for redrawing.
 * Walks up the tree use the raw parent pointer, while callers who need ownership get a shared one
 * from the weak link.
 */
#include "platform/display/DisplayObject.h"

#include <QtMath>
#include <cmath>

#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

QString DisplayObject::qualifiedClassName() const {
  return QStringLiteral("platform.display::DisplayObject");
}

// For "platform.display::Sprite" the cut is at 16 and the text from 18 on is "Sprite"; a name
// without "::" is returned whole.
QString DisplayObject::className() const {
  const QString qualified = qualifiedClassName();
  const qsizetype cut = qualified.lastIndexOf(QLatin1String("::"));
  return cut < 0 ? qualified : qualified.mid(cut + 2);
}

QString DisplayObject::classText() const {
  return QStringLiteral("[object ") + className() + QLatin1Char(']');
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

// Like the other setters, does nothing for an equal value, so writing the same position every
// frame causes no redraw.
void DisplayObject::setX(double value) {
  if (x_ != value) {
    x_ = value;
    invalidateTransform();
  }
}

void DisplayObject::setY(double value) {
  if (y_ != value) {
    y_ = value;
    invalidateTransform();
  }
}

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setPivotX(double value) {
  if (pivotX_ != value) {
    pivotX_ = value;
    invalidateTransform();
  }
}

void DisplayObject::setPivotY(double value) {
  if (pivotY_ != value) {
    pivotY_ = value;
    invalidateTransform();
  }
}

void DisplayObject::setPivot(double x, double y) {
  setPivotX(x);
  setPivotY(y);
}

void DisplayObject::setScaleX(double value) {
  if (scaleX_ != value) {
    scaleX_ = value;
    invalidateTransform();
  }
}

void DisplayObject::setScaleY(double value) {
  if (scaleY_ != value) {
    scaleY_ = value;
    invalidateTransform();
  }
}

void DisplayObject::setScale(double value) {
  setScaleX(value);
  setScaleY(value);
}

void DisplayObject::setRotation(double radians) {
  if (!std::isfinite(radians)) return;
  // fmod keeps the sign and stays within one turn, so a single correction is enough: 1.5 pi
  // becomes -0.5 pi, and 5 pi becomes pi. Infinite and NaN angles were turned away above, leaving
  // the old rotation.
  double r = std::fmod(radians, 2.0 * M_PI);
  if (r < -M_PI) r += 2.0 * M_PI;
  if (r > M_PI) r -= 2.0 * M_PI;
  if (rotation_ != r) {
    rotation_ = r;
    invalidateTransform();
  }
}

void DisplayObject::setAlpha(double value) {
  // clamp would let NaN through, and NaN differs from every value, so it is refused first.
  if (std::isnan(value)) return;
  const double a = std::clamp(value, 0.0, 1.0);
  if (a != alpha_) {
    alpha_ = a;
    markRenderDirty();
  }
}

double DisplayObject::width() const {
  return getBounds(parentRaw_).width();
}

double DisplayObject::height() const {
  return getBounds(parentRaw_).height();
}

void DisplayObject::setWidth(double value) {
  // Measure unscaled (rotation kept) so repeated sets do not compound.
  setScaleX(1.0);
  const double actual = width();
  // An object that measures 0 cannot be stretched to a size and is left at scale 1. One that
  // measures 40 gets scale 2 for a width of 80.
  if (actual != 0.0) setScaleX(value / actual);
}

void DisplayObject::setHeight(double value) {
  setScaleY(1.0);
  const double actual = height();
  if (actual != 0.0) setScaleY(value / actual);
}

const QTransform& DisplayObject::transformationMatrix() const {
  if (matrixDirty_) {
    matrixDirty_ = false;
    double a = scaleX_;
    double b = 0.0;
    double c = 0.0;
    double d = scaleY_;
    if (rotation_ != 0.0) {
      const double cs = std::cos(rotation_);
      const double sn = std::sin(rotation_);
      a = cs * scaleX_;
      b = sn * scaleX_;
      c = -sn * scaleY_;
      d = cs * scaleY_;
    }
    // Chosen so that the pivot lands on (x_, y_). With x 100, pivotX 10, scale 2 and no rotation,
    // tx is 80, and local 10 maps to 10 * 2 + 80 = 100.
    const double tx = x_ - pivotX_ * a - pivotY_ * c;
    const double ty = y_ - pivotX_ * b - pivotY_ * d;
    matrix_.setMatrix(a, b, 0.0, c, d, 0.0, tx, ty, 1.0);
  }
  return matrix_;
}

// Has a flag of its own because transformationMatrix() clears only matrixDirty_; the inverse would
// otherwise stay stale once the matrix had been read.
const QTransform& DisplayObject::inverseTransformationMatrix() const {
  if (inverseDirty_ || matrixDirty_) {
    inverseDirty_ = false;
    bool invertible = false;
    inverse_ = transformationMatrix().inverted(&invertible);
    if (!invertible) {
      // A zero scale collapses the object: nothing maps back into it.
      inverse_.setMatrix(0, 0, 0, 0, 0, 0, qInf(), qInf(), 1);
    }
  }
  return inverse_;
}

// Multiplies matrices from this object upwards, the child's on the left because Qt applies that
// one first. A child at x 10 in a parent at x 100 gets a translation of 110 to the top.
QTransform DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return {};
  if (targetSpace == parentRaw_ && targetSpace != nullptr) return transformationMatrix();

  QTransform toAncestor;
  const DisplayObject* d = this;
  for (; d != nullptr && d != targetSpace; d = d->parentRaw_) {
    toAncestor *= d->transformationMatrix();
  }
  if (d == targetSpace) return toAncestor;  // the target is an ancestor, or the top (nullptr)

  // Not an ancestor: go up to the common top and back down into the target.
  QTransform targetToTop;
  for (const DisplayObject* t = targetSpace; t != nullptr; t = t->parentRaw_) {
    targetToTop *= t->transformationMatrix();
  }
  // Ancestors shared by both chains cancel out. With this object at 110 from the top and the
  // target at 130, the translation is -20.
  return toAncestor * targetToTop.inverted();
}

QRectF DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return boundsWith(QTransform());
  return boundsWith(getTransformationMatrix(targetSpace));
}

// The result is upright in the target space, so a rotated object gets the box enclosing its turned
// corners.
QRectF DisplayObject::boundsWith(const QTransform& localToTarget) const {
  return localToTarget.mapRect(localBounds());
}

QRectF DisplayObject::bounds() const {
  return getBounds(parentRaw_);
}

QPointF DisplayObject::localToGlobal(const QPointF& local) const {
  return getTransformationMatrix(nullptr).map(local);
}

QPointF DisplayObject::globalToLocal(const QPointF& global) const {
  return getTransformationMatrix(nullptr).inverted().map(global);
}

// Left and top edges count, right and bottom do not: of two neighbours spanning 0 to 10 and 10 to
// 20, only the second contains 10.
bool DisplayObject::localBoundsContain(const QPointF& p) const {
  const QRectF r = localBounds();
  return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

// The mask has no parent, but its own matrix places it in this object's coordinates, so one
// inverse is enough. It is asked with forTouch false, so an invisible or untouchable mask still
// limits hits.
bool DisplayObject::hitsMask(const QPointF& localPoint) const {
  if (!mask_) return true;
  const QPointF inMask = mask_->inverseTransformationMatrix().map(localPoint);
  return mask_->hitTest(inMask, false) != nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(const QPointF& localPoint, bool forTouch) {
  if (forTouch && (!visible_ || !touchable_)) return {};
  if (!localBoundsContain(localPoint)) return {};
  if (mask_ && !hitsMask(localPoint)) return {};
  return self();
}

// Leaves the parent link and the mask alone; taking the object out of the tree is up to
// removeFromParent.
void DisplayObject::dispose() {
  disposed_ = true;
  removeEventListeners();
  // The juggler knows owners by the address their shared_ptr holds: the dispatcher base.
  anim::Juggler::main().removeByOwner(static_cast<const EventDispatcher*>(this));
}

// May still return null while the parent is being constructed, since no shared_ptr holds it yet.
std::shared_ptr<DisplayObjectContainer> DisplayObject::parent() const {
  if (auto parent = parent_.lock()) return parent;
  // A child added inside its parent's constructor was linked before the parent had an owner;
  // the parent has one by now, so take the link again.
  if (parentRaw_ != nullptr) {
    auto parent = std::static_pointer_cast<DisplayObjectContainer>(
        parentRaw_->weak_from_this().lock());
    parent_ = parent;
    return parent;
  }
  return nullptr;
}

Stage* DisplayObject::stageObject() const {
  const DisplayObject* top = this;
  while (top->parentRaw_ != nullptr) top = top->parentRaw_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

std::shared_ptr<Stage> DisplayObject::stage() const {
  Stage* s = stageObject();
  if (s == nullptr) return {};
  return std::static_pointer_cast<Stage>(s->weak_from_this().lock());
}

// Stops just below the stage. The stage itself has no root and gives an empty pointer, as does an
// object no shared_ptr owns.
std::shared_ptr<DisplayObject> DisplayObject::root() const {
  const DisplayObject* current = this;
  while (current->parentRaw_ != nullptr) {
    if (dynamic_cast<const Stage*>(current->parentRaw_) != nullptr) break;
    current = current->parentRaw_;
  }
  if (dynamic_cast<const Stage*>(current) != nullptr) return {};
  auto locked = const_cast<DisplayObject*>(current)->weak_from_this().lock();
  return std::static_pointer_cast<DisplayObject>(locked);
}

void DisplayObject::removeFromParent(bool dispose) {
  if (parentRaw_ != nullptr) {
    // The parent may hold the last reference, so nothing may touch this object after the call.
    parentRaw_->removeChild(this, dispose);
  } else if (dispose) {
    this->dispose();
  }
}

bool DisplayObject::hasVisibleArea() const {
  return visible_ && alpha_ > 0.0 && scaleX_ != 0.0 && scaleY_ != 0.0;
}

// An empty function is not registered and gives 0. The cast skips events of the same type name
// that are not touch events.
ListenerId DisplayObject::addTouchListener(std::function<void(TouchEvent&)> listener) {
  if (!listener) return 0;
  return addEventListener(Event::TOUCH, [fn = std::move(listener)](Event& e) {
    if (auto* touch = dynamic_cast<TouchEvent*>(&e)) fn(*touch);
  });
}

void DisplayObject::removeTouchListeners() {
  removeEventListeners(Event::TOUCH);
}

void DisplayObject::render(Painter&) {}

// This relies on flags being cleared for whole subtrees: a child left flagged below a cleared
// parent would end the walk at once, and its later changes would never reach the top.
void DisplayObject::markRenderDirty() {
  // A flagged object's ancestors are all flagged, so the walk stops at the first one.
  for (DisplayObject* d = this; d != nullptr && !d->renderDirty_; d = d->parentRaw_)
    d->renderDirty_ = true;
}

EventDispatcher* DisplayObject::bubbleParent() const {
  return parentRaw_;
}

// The weak link comes out empty when the parent has no owner yet, as in its constructor; the raw
// pointer is then the only link until parent() renews the other.
void DisplayObject::setParent(DisplayObjectContainer* parent) {
  parentRaw_ = parent;
  if (parent == nullptr) {
    parent_.reset();
  } else {
    parent_ = std::static_pointer_cast<DisplayObjectContainer>(parent->weak_from_this().lock());
  }
}

}  // namespace platform::display
