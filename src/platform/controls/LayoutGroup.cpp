/*
 * Sizes itself around its children and stretches a skin behind them. ADDED and REMOVED events
 * drive the bookkeeping: a child other than the skin gets a RESIZE listener, and its coming, going
 * or resizing invalidates the layout. draw() then asks the layout for the content size, or takes
 * the children's extent, settles the group's size and stretches the skin last.
 */
#include "platform/controls/LayoutGroup.h"

#include <algorithm>

#include "platform/display/Event.h"

namespace platform::controls {

LayoutGroup::LayoutGroup() {
  addEventListener(display::Event::ADDED, [this](display::Event& e) {
    auto* child = dynamic_cast<display::DisplayObject*>(e.target());
    if (child && child->parentObject() == this) childAdded(child);
  });
  addEventListener(display::Event::REMOVED, [this](display::Event& e) {
    auto* child = dynamic_cast<display::DisplayObject*>(e.target());
    // Holds only while the child still has its parent, so REMOVED has to be dispatched before the
    // child is detached.
    if (child && child->parentObject() == this) childRemoved(child);
  });
}

LayoutGroup::~LayoutGroup() {
  for (const auto& child : children()) {
    auto it = resizeListeners_.find(child.get());
    if (it != resizeListeners_.end())
      child->removeEventListener(display::Event::RESIZE, it->second);
  }
}

void LayoutGroup::childAdded(display::DisplayObject* child) {
  if (child != background_.get() && resizeListeners_.count(child) == 0) {
    // Weak, so the listener stored on the child does not keep the group alive.
    std::weak_ptr<LayoutGroup> weakSelf =
        std::dynamic_pointer_cast<LayoutGroup>(weak_from_this().lock());
    resizeListeners_[child] =
        child->addEventListener(display::Event::RESIZE, [weakSelf](display::Event&) {
          // When a child resizes during the group's own draw(), this only sets the flag;
          // validate() then queues one more pass.
          if (auto self = weakSelf.lock()) self->invalidate(InvalidLayout);
        });
  }
  invalidate(InvalidLayout);
}

void LayoutGroup::childRemoved(display::DisplayObject* child) {
  auto it = resizeListeners_.find(child);
  if (it != resizeListeners_.end()) {
    child->removeEventListener(display::Event::RESIZE, it->second);
    resizeListeners_.erase(it);
  }
  invalidate(InvalidLayout);
}

void LayoutGroup::setLayout(std::shared_ptr<ILayout> layout) {
  layout_ = std::move(layout);
  invalidate(InvalidLayout);
}

void LayoutGroup::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) {
  if (background_ == skin) return;
  if (background_ && background_->parentObject() == this) removeChild(background_);
  // Assigned before addChildAt(), so that childAdded() recognises the skin and gives it no
  // listener; otherwise stretching it in draw() could invalidate the group again.
  background_ = std::move(skin);
  if (background_) addChildAt(background_, 0);
  invalidate(InvalidSkin);
}

std::vector<std::shared_ptr<display::DisplayObject>> LayoutGroup::items() const {
  std::vector<std::shared_ptr<display::DisplayObject>> out;
  for (const auto& child : children()) {
    if (child != background_) out.push_back(child);
  }
  return out;
}

void LayoutGroup::draw() {
  const auto list = items();
  double w = 0.0;
  double h = 0.0;
  if (layout_) {
    LayoutBounds room;
    room.explicitWidth = explicitWidth();
    room.explicitHeight = explicitHeight();
    const LayoutResult r = layout_->layout(list, room);
    w = r.contentWidth;
    h = r.contentHeight;
  } else {
    for (const auto& item : list) {
      Control::validateChild(item.get());
      const QRectF b = item->bounds();
      // Measured from the origin: an item at x 20 and 50 wide gives 70. What lies left of or above
      // 0 adds nothing, and visibility is not checked here.
      w = std::max(w, b.right());
      h = std::max(h, b.bottom());
    }
  }
  setSizeInternal(pickWidth(w), pickHeight(h));
  if (background_ && actualWidth() > 0 && actualHeight() > 0) {
    background_->setWidth(actualWidth());
    background_->setHeight(actualHeight());
    background_->setPosition(0, 0);
  }
}

}  // namespace platform::controls
