/*
 * Keeps an ordered list of strong child pointers and carries adding, removing, event broadcasting,
 * bounds, hit testing and drawing down through it. Adding links the list and the child's parent
 * pointer before any event goes out, while removing sends its events first and unlinks afterwards.
 * Handlers run in the middle of both and may change the tree, so parents, indices and positions
 * are checked again after each dispatch. Bounds, hits and drawing recurse into the children,
 * narrowed by the optional clip rectangle. Changes to the list mark the container render dirty,
 * and clearing that mark also invalidates the layer cache.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <QtDebug>
#include <algorithm>

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {

// Unlike QRectF::united, this counts zero-size rectangles: (0,0,10,10) with an empty one at
// (50,50) gives (0,0,50,50). While haveA is false, a is only a placeholder and must not pull the
// result towards the origin.
QRectF unite(const QRectF& a, const QRectF& b, bool haveA) {
  if (!haveA) return b;
  const double left = std::min(a.left(), b.left());
  const double top = std::min(a.top(), b.top());
  const double right = std::max(a.right(), b.right());
  const double bottom = std::max(a.bottom(), b.bottom());
  return QRectF(left, top, right - left, bottom - top);
}

}  // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children that outlive us must not point back.
  for (auto& child : children_) child->setParent(nullptr);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(
    std::shared_ptr<DisplayObject> child) {
  return addChildAt(std::move(child), numChildren());
}

// Ownership is shared with the caller. A null child is refused without a warning, and an index out
// of range is clamped with one.
std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(
    std::shared_ptr<DisplayObject> child, int index) {
  if (!child) return {};
  if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get())) {
    // contains() is also true for the object itself, so this covers both self-adding and cycles. A
    // cycle would make every walk up the parents endless.
    if (asContainer->contains(this)) {
      qWarning("DisplayObjectContainer::addChildAt: cannot add an object to itself or its subtree");
      return {};
    }
  }
  if (dynamic_cast<Stage*>(child.get()) != nullptr) {
    qWarning("DisplayObjectContainer::addChildAt: the stage cannot be a child");
    return {};
  }
  if (child->parentObject() == this) {
    // Already a child here, so this is only a reorder and sends no events. With 3 children,
    // addChild() passes index 3, which becomes 2, the topmost place.
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return child;
  }
  if (child->parentObject() != nullptr) {
    child->removeFromParent();
    // A removal handler may have placed it elsewhere; leave it there.
    if (child->parentObject() != nullptr) return child;
  }
  // Clamped only now, because removal handlers may have changed this list since the caller chose
  // the index.
  const int at = std::clamp(index, 0, numChildren());
  if (at != index) qWarning("DisplayObjectContainer::addChildAt: index %d out of range", index);
  children_.insert(children_.begin() + at, child);
  // The parent must be set before ADDED is dispatched, as the bubbling event climbs through it.
  child->setParent(this);
  markRenderDirty();
  child->dispatchEventWith(Event::ADDED, true);
  // An ADDED handler may already have taken the child away again, in which case it must not be
  // told that it reached the stage through this container.
  if (stageObject() != nullptr && child->parentObject() == this) {
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get())) {
      c->broadcastEventWith(Event::ADDED_TO_STAGE);
    } else {
      child->dispatchEventWith(Event::ADDED_TO_STAGE);
    }
  }
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child,
                                                                   bool dispose) {
  const int index = getChildIndex(child);
  if (index < 0) return {};
  return removeChildAt(index, dispose);
}

// The child stays in the list with its parent set while the handlers run, so REMOVED can bubble
// and stageObject() still answers for the old position. An index out of range gives an empty
// pointer.
std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) return {};
  std::shared_ptr<DisplayObject> child = children_[static_cast<size_t>(index)];
  // Reached when a handler removes the same child again during the dispatch below. It is unlinked
  // at once without a second round of events, and the outer call then no longer finds it in the
  // list.
  if (child->removing_) {
    // A removal handler moves the child on: its removal is being reported already.
    child->setParent(nullptr);
    children_.erase(children_.begin() + index);
    markRenderDirty();
    if (dispose) child->dispose();
    return child;
  }
  child->removing_ = true;
  child->dispatchEventWith(Event::REMOVED, true);
  if (stageObject() != nullptr && child->parentObject() == this) {
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get())) {
      c->broadcastEventWith(Event::REMOVED_FROM_STAGE);
    } else {
      child->dispatchEventWith(Event::REMOVED_FROM_STAGE);
    }
  }
  child->removing_ = false;
  // Handlers may have moved the child; look it up again.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) {
    child->setParent(nullptr);
    children_.erase(it);
    markRenderDirty();
  }
  if (dispose) child->dispose();
  return child;
}

// Removes at begin repeatedly, since the later children slide down. With 5 children, begin 1 and
// end 3, index 1 is removed three times and the old children 0 and 4 remain. The check against
// numChildren() ends the loop early if handlers shrink the list.
void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
  if (end < 0 || end >= numChildren()) end = numChildren() - 1;
  begin = std::max(begin, 0);
  for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  // With 4 children, -1 becomes 3 and -4 becomes 0, while -5 becomes -1 and is refused below.
  if (index < 0) index += numChildren();
  if (index < 0 || index >= numChildren()) return {};
  return children_[static_cast<size_t>(index)];
}

// Looks at direct children only and answers the lowest one when names repeat.
std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const QString& name) const {
  for (const auto& child : children_) {
    if (child->name() == name) return child;
  }
  return {};
}

// Linear search by address, so the pointer is never dereferenced; null gives -1 because null
// children are never stored.
int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  const int old = getChildIndex(child);
  if (old < 0) return;
  // The index is the final position, counted after the child has been taken out. Moving A to 2 in
  // A B C D gives B C A D.
  const int to = std::clamp(index, 0, numChildren() - 1);
  if (old == to) return;
  std::shared_ptr<DisplayObject> keep = children_[static_cast<size_t>(old)];
  children_.erase(children_.begin() + old);
  children_.insert(children_.begin() + to, std::move(keep));
  markRenderDirty();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  const int ia = getChildIndex(a);
  const int ib = getChildIndex(b);
  if (ia < 0 || ib < 0) return;
  swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
  if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) return;
  if (a == b) return;
  std::swap(children_[static_cast<size_t>(a)], children_[static_cast<size_t>(b)]);
  markRenderDirty();
}

// Children that compare equal keep their order, and an unchanged order does not mark the container
// dirty.
void DisplayObjectContainer::sortChildren(const ChildLess& less) {
  if (!less) return;
  // Sort a copy so a comparator that touches the list sees a consistent one.
  ChildList sorted = children_;
  std::stable_sort(sorted.begin(), sorted.end(), less);
  if (sorted != children_) markRenderDirty();
  children_ = std::move(sorted);
}

// Climbs from the object to the root, so the cost depends on depth and not on the number of
// children. Null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* d = object; d != nullptr; d = d->parentObject()) {
    if (d == this) return true;
  }
  return false;
}

void DisplayObjectContainer::collectListeners(const QString& type,
                                              std::vector<std::shared_ptr<DisplayObject>>& out) {
  if (hasEventListener(type)) out.push_back(self());
  for (const auto& child : children_) {
    if (auto* c = child->asContainer()) {
      c->collectListeners(type, out);
    } else if (child->hasEventListener(type)) {
      out.push_back(child);
    }
  }
}

// dispatchEvent() resets the stop flags for each receiver, so stopping the event at one does not
// keep it from the others. A receiver whose listeners are gone by its turn is skipped, but one
// that merely left the tree is still called.
void DisplayObjectContainer::broadcastEvent(Event& event) {
  std::vector<std::shared_ptr<DisplayObject>> receivers;
  collectListeners(event.type(), receivers);
  for (const auto& receiver : receivers) receiver->dispatchEvent(event);
}

void DisplayObjectContainer::broadcastEventWith(const QString& type, const QVariant& data) {
  Event event(type, false, data);
  broadcastEvent(event);
}

QRectF DisplayObjectContainer::boundsWith(const QTransform& localToTarget) const {
  QRectF result;
  bool have = false;
  for (const auto& child : children_) {
    // QTransform products apply the left factor first: child to container, then container to
    // target.
    const QRectF b = child->boundsWith(child->transformationMatrix() * localToTarget);
    result = unite(result, b, have);
    have = true;
  }
  if (!have) {
    // A container without children still has a position: an empty rectangle at its mapped origin.
    const QPointF origin = localToTarget.map(QPointF(0, 0));
    return QRectF(origin, QSizeF(0, 0));
  }
  // mapRect() gives the upright box around the mapped clip, so under rotation the result can be
  // larger than the visible area.
  if (clipRect_) result = result.intersected(localToTarget.mapRect(*clipRect_));
  if (mask()) {
    result = result.intersected(mask()->boundsWith(mask()->transformationMatrix() * localToTarget));
  }
  return result;
}

// The container is never the answer itself; a hit comes from a child or there is none. Visibility
// and touchability count here only when forTouch is set.
std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTest(const QPointF& localPoint,
                                                               bool forTouch) {
  if (forTouch && (!visible() || !touchable())) return {};
  if (clipRect_) {
    const QRectF& r = *clipRect_;
    // Left and top edges are inside, right and bottom edges outside: a clip from 0 to 100 accepts
    // x = 0 but not x = 100. Clips that share an edge therefore never both accept a point.
    if (localPoint.x() < r.left() || localPoint.x() >= r.right() || localPoint.y() < r.top() ||
        localPoint.y() >= r.bottom()) {
      return {};
    }
  }
  if (mask() && !hitsMask(localPoint)) return {};
  // From the top down, so the child drawn last wins. The index is checked again because a child's
  // hitTest() is virtual and might shorten the list.
  for (int i = numChildren() - 1; i >= 0; --i) {
    if (i >= numChildren()) continue;
    DisplayObject& child = *children_[static_cast<size_t>(i)];
    const QPointF p = child.inverseTransformationMatrix().map(localPoint);
    if (auto hit = child.hitTest(p, forTouch)) return hit;
  }
  return {};
}

// Setting the current value again keeps the existing cache; switching off destroys it.
void DisplayObjectContainer::setCachedAsLayer(bool value) {
  if (value == cachedAsLayer()) return;
  layerCache_ = value ? std::make_unique<LayerCache>() : nullptr;
  markRenderDirty();
}

void DisplayObjectContainer::render(Painter& painter) {
  if (layerCache_) {
    // The identity transform gives the bounds in the container's own coordinates, the same ones
    // renderChildren() draws in.
    layerCache_->draw(painter, boundsWith(QTransform()), [this](Painter& p) { renderChildren(p); });
    return;
  }
  renderChildren(painter);
}

void DisplayObjectContainer::renderChildren(Painter& painter) {
  if (clipRect_) {
    // When pushClip() answers false nothing is drawn, and popClip() is not called for it.
    if (!painter.pushClip(*clipRect_)) return;
    for (const auto& child : children_) painter.drawObject(*child);
    painter.popClip();
  } else {
    for (const auto& child : children_) painter.drawObject(*child);
  }
}

// A clean container ends the descent, so a dirty descendant is reached from here only if the
// containers above it are dirty too.
void DisplayObjectContainer::clearRenderDirty() {
  if (!isRenderDirty()) return;
  if (layerCache_) layerCache_->invalidate();
  DisplayObject::clearRenderDirty();
  for (const auto& child : children_) child->clearRenderDirty();
}

// Disposes the children from the top down, before the container's own state. The inner check
// covers a dispose() that removes siblings.
void DisplayObjectContainer::dispose() {
  if (layerCache_) layerCache_->invalidate();
  for (int i = numChildren() - 1; i >= 0; --i) {
    if (i < numChildren()) children_[static_cast<size_t>(i)]->dispose();
  }
  DisplayObject::dispose();
}

}  // namespace platform::display
