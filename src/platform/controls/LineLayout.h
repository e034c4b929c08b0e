#pragma once

#include <memory>
#include <vector>

#include "platform/controls/ILayout.h"

namespace platform::controls {

// The one routine behind HorizontalLayout and VerticalLayout: items in a line along the main
// axis, `gap` apart inside the padding, each aligned across the line.
struct LineLayout {
  bool horizontal = true;  // main axis: x when true, y otherwise
  double gap = 0.0;
  double mainPaddingStart = 0.0, mainPaddingEnd = 0.0;
  double crossPaddingStart = 0.0, crossPaddingEnd = 0.0;
  double mainAlign = 0.0;     // share of the spare room before the line: 0, 0.5 or 1
  double crossAlign = 0.0;    // share of the spare room before each item across the line
  bool crossJustify = false;  // stretch every item across the line instead

  static double share(LayoutHAlign align);
  static double share(LayoutVAlign align);

  LayoutResult layout(const std::vector<std::shared_ptr<display::DisplayObject>>& items,
                      const LayoutBounds& bounds) const;
};

}  // namespace platform::controls
