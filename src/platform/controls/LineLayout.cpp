/*
 * Places visible items in a line, in three loops that must keep their order. The first validates
 * them and finds the largest cross size, the second stretches them if asked and sums the main
 * sizes, and the third sets positions from both results. Sizes are read through mainSize and
 * crossSize, so rows and columns share the arithmetic.
 */
#include "platform/controls/LineLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Control.h"

namespace platform::controls {

double LineLayout::share(LayoutHAlign align) {
  return align == LayoutHAlign::Center ? 0.5 : align == LayoutHAlign::Right ? 1.0 : 0.0;
}

double LineLayout::share(LayoutVAlign align) {
  return align == LayoutVAlign::Middle ? 0.5 : align == LayoutVAlign::Bottom ? 1.0 : 0.0;
}

LayoutResult LineLayout::layout(const std::vector<std::shared_ptr<display::DisplayObject>>& items,
                                const LayoutBounds& bounds) const {
  const auto mainSize = [this](const QRectF& b) { return horizontal ? b.width() : b.height(); };
  const auto crossSize = [this](const QRectF& b) { return horizontal ? b.height() : b.width(); };
  const double explicitMain = horizontal ? bounds.explicitWidth : bounds.explicitHeight;
  const double explicitCross = horizontal ? bounds.explicitHeight : bounds.explicitWidth;

  std::vector<display::DisplayObject*> shown;
  double maxCross = 0.0;
  for (const auto& item : items) {
    if (!item || !item->visible()) continue;
    Control::validateChild(item.get());
    shown.push_back(item.get());
    maxCross = std::max(maxCross, crossSize(item->bounds()));
  }
  const bool fixedCross = !std::isnan(explicitCross);
  const double innerCross =
      fixedCross ? std::max(0.0, explicitCross - crossPaddingStart - crossPaddingEnd) : maxCross;
  double total = 0.0;
  for (auto* item : shown) {
    if (crossJustify) {
      if (horizontal) {
        item->setHeight(innerCross);
      } else {
        item->setWidth(innerCross);
      }
      // Stretching can change the main size, as when text wraps at a new width, so the item is
      // validated before it is measured.
      Control::validateChild(item);
    }
    total += mainSize(item->bounds());
  }
  if (!shown.empty()) total += gap * static_cast<double>(shown.size() - 1);
  const double contentMain = mainPaddingStart + total + mainPaddingEnd;
  double along = mainPaddingStart;
  if (!std::isnan(explicitMain) && explicitMain > contentMain) {
    // With 200 explicit, 140 of content and a share of 0.5, the line moves by 30. Content that is
    // too long starts at the padding and overflows.
    along += (explicitMain - contentMain) * mainAlign;
  }
  for (auto* item : shown) {
    const QRectF b = item->bounds();
    const double across =
        crossPaddingStart + (crossJustify ? 0.0 : (innerCross - crossSize(b)) * crossAlign);
    const double x = horizontal ? along : across;
    const double y = horizontal ? across : along;
    // Moves the item by the distance its bounds are off, as x() need not be their left edge: with
    // x() 5, left -5 and a target of 10, the item goes to 20.
    item->setPosition(item->x() + x - b.left(), item->y() + y - b.top());
    along += mainSize(b) + gap;
  }
  const double contentCross =
      fixedCross ? explicitCross : innerCross + crossPaddingStart + crossPaddingEnd;
  return horizontal ? LayoutResult{contentMain, contentCross}
                    : LayoutResult{contentCross, contentMain};
}

}  // namespace platform::controls
