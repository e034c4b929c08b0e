/*
 * Translates the column's settings for LineLayout, which does the placing: with the main axis
 * vertical, top and bottom padding go to the main axis, left and right to the cross axis.
 */
#include "platform/controls/VerticalLayout.h"

#include "platform/controls/LineLayout.h"

namespace platform::controls {

LayoutResult VerticalLayout::layout(
    const std::vector<std::shared_ptr<display::DisplayObject>>& items, const LayoutBounds& bounds) {
  LineLayout line;
  line.horizontal = false;
  line.gap = gap;
  line.mainPaddingStart = paddingTop;
  line.mainPaddingEnd = paddingBottom;
  line.crossPaddingStart = paddingLeft;
  line.crossPaddingEnd = paddingRight;
  line.mainAlign = LineLayout::share(verticalAlign);
  line.crossAlign = LineLayout::share(horizontalAlign);
  // Justify travels as a separate flag.
  line.crossJustify = horizontalAlign == LayoutHAlign::Justify;
  return line.layout(items, bounds);
}

}  // namespace platform::controls
