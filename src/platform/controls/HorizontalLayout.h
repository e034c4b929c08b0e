#pragma once

#include "platform/controls/ILayout.h"

namespace platform::controls {

// Items in one row, left to right, `gap` apart inside the padding; each aligned across the
// row's height (the explicit height less padding, else the tallest item). With an explicit
// width wider than the content, horizontalAlign places the whole row.
class HorizontalLayout : public ILayout {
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
