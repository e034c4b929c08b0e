#include "platform/controls/HorizontalLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Control.h"

namespace platform::controls {

namespace {
void placeAt(display::DisplayObject& object, double x, double y) {
  const QRectF b = object.bounds();
  object.setPosition(object.x() + x - b.left(), object.y() + y - b.top());
}
}  // namespace

LayoutResult HorizontalLayout::layout(
    const std::vector<std::shared_ptr<display::DisplayObject>>& items, const LayoutBounds& bounds) {
  std::vector<display::DisplayObject*> shown;
  double maxH = 0.0;
  for (const auto& item : items) {
    if (!item || !item->visible()) continue;
    Control::validateChild(item.get());
    shown.push_back(item.get());
    maxH = std::max(maxH, item->bounds().height());
  }
  const bool fixedH = !std::isnan(bounds.explicitHeight);
  const double innerH =
      fixedH ? std::max(0.0, bounds.explicitHeight - paddingTop - paddingBottom) : maxH;
  double total = 0.0;
  for (auto* item : shown) {
    if (verticalAlign == LayoutVAlign::Justify) {
      item->setHeight(innerH);
      Control::validateChild(item);
    }
    total += item->bounds().width();
  }
  if (!shown.empty()) total += gap * static_cast<double>(shown.size() - 1);
  const double contentW = paddingLeft + total + paddingRight;
  double x = paddingLeft;
  if (!std::isnan(bounds.explicitWidth) && bounds.explicitWidth > contentW) {
    const double spare = bounds.explicitWidth - contentW;
    if (horizontalAlign == LayoutHAlign::Center) x += spare / 2.0;
    if (horizontalAlign == LayoutHAlign::Right) x += spare;
  }
  for (auto* item : shown) {
    const QRectF b = item->bounds();
    double y = paddingTop;
    if (verticalAlign == LayoutVAlign::Middle) y += (innerH - b.height()) / 2.0;
    if (verticalAlign == LayoutVAlign::Bottom) y += innerH - b.height();
    placeAt(*item, x, y);
    x += b.width() + gap;
  }
  return {contentW, fixedH ? bounds.explicitHeight : innerH + paddingTop + paddingBottom};
}

}  // namespace platform::controls
