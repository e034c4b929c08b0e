#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/ClassName.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/LayerCache.h"

namespace platform::display {

// A display object that owns an ordered list of children, bottom (index 0) to top.
//
// Adding a child that has another parent moves it: it is removed there first, with its removal
// events. "added" (bubbling) goes to the child, then "addedToStage" to the child and every
// descendant, parent first, when the container is on the stage. Removal reports "removed"
// (bubbling) and "removedFromStage" (every descendant, parent first) while the child is still
// attached. Reordering fires nothing.
class DisplayObjectContainer : public DisplayObject {
  LAB_CLASS_NAME("platform.display", DisplayObjectContainer)
 public:
  using ChildList = std::vector<std::shared_ptr<DisplayObject>>;
  using ChildLess = std::function<bool(const std::shared_ptr<DisplayObject>&,
                                       const std::shared_ptr<DisplayObject>&)>;

  DisplayObjectContainer();
  ~DisplayObjectContainer() override;

  int numChildren() const { return static_cast<int>(children_.size()); }
  const ChildList& children() const { return children_; }

  // Both answer the child, or none when it cannot be added (itself or one of its ancestors).
  std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
  std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Answer the removed child, or none when it was not a child.
  std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child, bool dispose = false);
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child,
                                             bool dispose = false) {
    return removeChild(child.get(), dispose);
  }
  std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
  // Removes the children from `begin` to `end` inclusive; a negative or too large end means the
  // last child.
  void removeChildren(int begin = 0, int end = -1, bool dispose = false);

  // A negative index counts from the top (-1 is the topmost child). None when out of range.
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  std::shared_ptr<DisplayObject> getChildByName(const QString& name) const;
  int getChildIndex(const DisplayObject* child) const;
  int getChildIndex(const std::shared_ptr<DisplayObject>& child) const {
    return getChildIndex(child.get());
  }
  void setChildIndex(const DisplayObject* child, int index);
  void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
    setChildIndex(child.get(), index);
  }
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  void swapChildren(const std::shared_ptr<DisplayObject>& a,
                    const std::shared_ptr<DisplayObject>& b) {
    swapChildren(a.get(), b.get());
  }
  void swapChildrenAt(int a, int b);
  // Stable sort with a "less than" comparator.
  void sortChildren(const ChildLess& less);
  // True for the container itself and any descendant.
  bool contains(const DisplayObject* object) const;

  // Clips the subtree (drawing and touches) to a rectangle in the container's coordinates.
  const std::optional<QRectF>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<QRectF> rect) {
    if (clipRect_ != rect) {
      clipRect_ = rect;
      markRenderDirty();
    }
  }

  // Draws the subtree as one cached picture while nothing in it changes (a panel that mostly
  // stands still); see LayerCache.
  bool cachedAsLayer() const { return layerCache_ != nullptr; }
  void setCachedAsLayer(bool value);

  // Sends a non-bubbling event to this container and every descendant that listens, parent
  // first, depth first. The set of receivers is fixed before the first one runs.
  void broadcastEvent(Event& event);
  void broadcastEventWith(const QString& type, const QVariant& data = {});

  QRectF boundsWith(const QTransform& localToTarget) const override;
  std::shared_ptr<DisplayObject> hitTest(const QPointF& localPoint, bool forTouch = false) override;
  void render(Painter& painter) override;
  void dispose() override;
  void clearRenderDirty() override;
  DisplayObjectContainer* asContainer() override { return this; }

 protected:
  // Collects this subtree's listeners for `type`, parent first.
  void collectListeners(const QString& type, std::vector<std::shared_ptr<DisplayObject>>& out);

 private:
  ChildList children_;
  void renderChildren(Painter& painter);

  std::optional<QRectF> clipRect_;
  std::unique_ptr<LayerCache> layerCache_;
};

}  // namespace platform::display
