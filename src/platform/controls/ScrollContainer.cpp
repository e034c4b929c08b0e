/*
 * Feeds a scroller with display objects and lays them out again when the set or a child's size
 * changes. Adding and removing go straight to the view port; its ADDED and REMOVED events, not the
 * add and remove methods, drive watch(), which keeps one RESIZE listener per direct child and
 * invalidates the layout. The next measureContent() places the children through the layout, if one
 * is set, and returns the size from which Scroller derives its scroll limits.
 */
#include "platform/controls/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Event.h"

namespace platform::controls {

ScrollContainer::ScrollContainer() {
  // Children may also be added to the view port directly; both ways lay out again.
  addedListener_ = viewPort()->addEventListener(display::Event::ADDED, [this](display::Event& e) {
    auto* child = dynamic_cast<display::DisplayObject*>(e.target());
    if (child && child->parentObject() == viewPort().get()) watch(child, true);
  });
  removedListener_ =
      viewPort()->addEventListener(display::Event::REMOVED, [this](display::Event& e) {
        // Relies on the child still having its parent when REMOVED arrives; otherwise the test
        // below fails and its RESIZE listener stays registered.
        auto* child = dynamic_cast<display::DisplayObject*>(e.target());
        if (child && child->parentObject() == viewPort().get()) watch(child, false);
      });
}

ScrollContainer::~ScrollContainer() {
  // The view port may outlive this (someone kept a child's parent).
  viewPort()->removeEventListener(display::Event::ADDED, addedListener_);
  viewPort()->removeEventListener(display::Event::REMOVED, removedListener_);
  // The stored child pointers are raw, so each is only compared with the view port's present
  // children and the listener is removed through the matching shared pointer.
  for (const auto& [child, id] : resizeListeners_) {
    for (const auto& c : viewPort()->children()) {
      if (c.get() == child) c->removeEventListener(display::Event::RESIZE, id);
    }
  }
}

void ScrollContainer::watch(display::DisplayObject* child, bool on) {
  auto it = std::find_if(resizeListeners_.begin(), resizeListeners_.end(),
                         [child](const auto& e) { return e.first == child; });
  // Dropping an earlier listener first keeps a single entry when the same child is added again.
  if (it != resizeListeners_.end()) {
    child->removeEventListener(display::Event::RESIZE, it->second);
    resizeListeners_.erase(it);
  }
  if (on) {
    // The child may outlive this container, so its listener must not hold a plain pointer or keep
    // the container alive.
    std::weak_ptr<ScrollContainer> weakSelf =
        std::dynamic_pointer_cast<ScrollContainer>(weak_from_this().lock());
    resizeListeners_.emplace_back(
        child, child->addEventListener(display::Event::RESIZE, [weakSelf](display::Event&) {
          if (auto self = weakSelf.lock()) self->invalidate(InvalidLayout);
        }));
  }
  invalidate(InvalidLayout);
}

void ScrollContainer::addContent(std::shared_ptr<display::DisplayObject> child) {
  viewPort()->addChild(std::move(child));
}

void ScrollContainer::addContentAt(std::shared_ptr<display::DisplayObject> child, int index) {
  viewPort()->addChildAt(std::move(child), index);
}

void ScrollContainer::removeContent(const std::shared_ptr<display::DisplayObject>& child,
                                    bool dispose) {
  viewPort()->removeChild(child, dispose);
}

void ScrollContainer::removeAllContent(bool dispose) {
  viewPort()->removeChildren(0, -1, dispose);
}

int ScrollContainer::numContent() const {
  return viewPort()->numChildren();
}

std::shared_ptr<display::DisplayObject> ScrollContainer::contentAt(int index) const {
  return viewPort()->getChildAt(index);
}

const std::vector<std::shared_ptr<display::DisplayObject>>& ScrollContainer::contentChildren()
    const {
  return viewPort()->children();
}

void ScrollContainer::setLayout(std::shared_ptr<ILayout> layout) {
  layout_ = std::move(layout);
  invalidate(InvalidLayout);
}

QSizeF ScrollContainer::measureContent(double visibleWidth, double visibleHeight) {
  if (!layout_) return Scroller::measureContent(visibleWidth, visibleHeight);
  // An axis that can scroll keeps its default room. The visible sizes passed in are NaN on an axis
  // without an explicit size.
  LayoutBounds room;
  if (horizontalScrollPolicy() == ScrollPolicy::Off) room.explicitWidth = visibleWidth;
  if (verticalScrollPolicy() == ScrollPolicy::Off) room.explicitHeight = visibleHeight;
  const LayoutResult r = layout_->layout(viewPort()->children(), room);
  return {r.contentWidth, r.contentHeight};
}

}  // namespace platform::controls
