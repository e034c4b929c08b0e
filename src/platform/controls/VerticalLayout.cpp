#include "platform/controls/VerticalLayout.h"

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

LayoutResult VerticalLayout::layout(
    const std::vector<std::shared_ptr<display::DisplayObject>>& items, const LayoutBounds& bounds) {
  std::vector<display::DisplayObject*> shown;
  double maxW = 0.0;
  for (const auto& item : items) {
    if (!item || !item->visible()) continue;
    Control::validateChild(item.get());
    shown.push_back(item.get());
    maxW = std::max(maxW, item->bounds().width());
  }
  const bool fixedW = !std::isnan(bounds.explicitWidth);
  const double innerW =
      fixedW ? std::max(0.0, bounds.explicitWidth - paddingLeft - paddingRight) : maxW;
  double total = 0.0;
  for (auto* item : shown) {
    if (horizontalAlign == LayoutHAlign::Justify) {
      item->setWidth(innerW);
      Control::validateChild(item);
    }
    total += item->bounds().height();
  }
  if (!shown.empty()) total += gap * static_cast<double>(shown.size() - 1);
  const double contentH = paddingTop + total + paddingBottom;
  double y = paddingTop;
  if (!std::isnan(bounds.explicitHeight) && bounds.explicitHeight > contentH) {
    const double spare = bounds.explicitHeight - contentH;
    if (verticalAlign == LayoutVAlign::Middle) y += spare / 2.0;
    if (verticalAlign == LayoutVAlign::Bottom) y += spare;
  }
  for (auto* item : shown) {
    const QRectF b = item->bounds();
    double x = paddingLeft;
    if (horizontalAlign == LayoutHAlign::Center) x += (innerW - b.width()) / 2.0;
    if (horizontalAlign == LayoutHAlign::Right) x += innerW - b.width();
    placeAt(*item, x, y);
    y += b.height() + gap;
  }
  return {fixedW ? bounds.explicitWidth : innerW + paddingLeft + paddingRight, contentH};
}

}  // namespace platform::controls
