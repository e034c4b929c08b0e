#pragma once

#include "platform/controls/ILayout.h"

namespace platform::controls {

// Items in one column, top to bottom, `gap` apart inside the padding; each aligned across the
// column's width (the explicit width less padding, else the widest item). With an explicit
// height taller than the content, verticalAlign places the whole column.
class VerticalLayout : public ILayout {
 public:
  double gap = 0.0;
  double paddingTop = 0.0;
  double paddingRight = 0.0;
  double paddingBottom = 0.0;
  double paddingLeft = 0.0;
  LayoutHAlign horizontalAlign = LayoutHAlign::Left;
  LayoutVAlign verticalAlign = LayoutVAlign::Top;

  void setPadding(double value) { paddingTop = paddingRight = paddingBottom = paddingLeft = value; }
  LayoutResult layout(const std::vector<std::shared_ptr<display::DisplayObject>>& items,
                      const LayoutBounds& bounds) override;
};

}  // namespace platform::controls
