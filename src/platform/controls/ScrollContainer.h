#pragma once

#include <memory>
#include <vector>

#include "platform/controls/ILayout.h"
#include "platform/controls/Scroller.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A scroller whose content is a set of display objects, optionally placed by a layout. With
// horizontal scrolling off the layout gets the visible width as its width (so a column can
// centre its items); the content's size is what the layout reports, else the extent of the
// children. Content added, removed or resized (controls) lays out again.
class ScrollContainer : public Scroller {
  LAB_CLASS_NAME("platform.controls", ScrollContainer)
 public:
  ScrollContainer();
  ~ScrollContainer() override;

  void addContent(std::shared_ptr<display::DisplayObject> child);
  void addContentAt(std::shared_ptr<display::DisplayObject> child, int index);
  void removeContent(const std::shared_ptr<display::DisplayObject>& child, bool dispose = false);
  void removeAllContent(bool dispose = false);
  int numContent() const;
  std::shared_ptr<display::DisplayObject> contentAt(int index) const;
  const std::vector<std::shared_ptr<display::DisplayObject>>& contentChildren() const;

  const std::shared_ptr<ILayout>& layout() const { return layout_; }
  void setLayout(std::shared_ptr<ILayout> layout);

 protected:
  QSizeF measureContent(double visibleWidth, double visibleHeight) override;

 private:
  void watch(display::DisplayObject* child, bool on);

  std::shared_ptr<ILayout> layout_;
  std::vector<std::pair<const display::DisplayObject*, quint64>> resizeListeners_;
  quint64 addedListener_ = 0;
  quint64 removedListener_ = 0;
};

}  // namespace platform::controls
