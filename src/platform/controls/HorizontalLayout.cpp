/*
 * Maps the row's settings onto a LineLayout, with x as the main axis and y as the cross axis, and
 * lets it place the items.
 */
#include "platform/controls/HorizontalLayout.h"

#include "platform/controls/LineLayout.h"

namespace platform::controls {

LayoutResult HorizontalLayout::layout(
    const std::vector<std::shared_ptr<display::DisplayObject>>& items, const LayoutBounds& bounds) {
  LineLayout line;
  line.horizontal = true;
  line.gap = gap;
  line.mainPaddingStart = paddingLeft;
  line.mainPaddingEnd = paddingRight;
  line.crossPaddingStart = paddingTop;
  line.crossPaddingEnd = paddingBottom;
  line.mainAlign = LineLayout::share(horizontalAlign);
  line.crossAlign = LineLayout::share(verticalAlign);
  // share() gives 0 for Justify, so stretching needs this flag.
  line.crossJustify = verticalAlign == LayoutVAlign::Justify;
  return line.layout(items, bounds);
}

}  // namespace platform::controls
