#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/ILayout.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A container that lays out its children with a layout (VerticalLayout, HorizontalLayout).
// Adding or removing a child, or a child control changing its size, lays it out again; other
// changes of the children (visibility, a layout's settings) need invalidate(). Without an
// explicit size it takes the size of its laid-out content; without a layout that is the
// extent of its children from its origin.
class LayoutGroup : public Control {
  LAB_CLASS_NAME("platform.controls", LayoutGroup)
 public:
  LayoutGroup();
  ~LayoutGroup() override;

  const std::shared_ptr<ILayout>& layout() const { return layout_; }
  void setLayout(std::shared_ptr<ILayout> layout);
  // Drawn under the children and stretched to the group's size; not laid out.
  void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
  // The children that take part in the layout.
  std::vector<std::shared_ptr<display::DisplayObject>> items() const;

 protected:
  void draw() override;

 private:
  void childAdded(display::DisplayObject* child);
  void childRemoved(display::DisplayObject* child);

  std::shared_ptr<ILayout> layout_;
  std::shared_ptr<display::DisplayObject> background_;
  std::map<const display::DisplayObject*, quint64> resizeListeners_;
};

}  // namespace platform::controls
