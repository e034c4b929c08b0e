/*
 * Fills one solid rectangle from the local origin. A size change marks the object for repainting,
 * and drawing stops early when the colour is fully transparent or the rectangle is culled.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace platform::display {

Quad::Quad(double width, double height, const QColor& color)
    : w_(width), h_(height), color_(color) {}

void Quad::setSize(double width, double height) {
  if (w_ == width && h_ == height) return;
  w_ = width;
  h_ = height;
  markRenderDirty();
}

void Quad::render(Painter& painter) {
  if (color_.alpha() == 0) return;
  const QRectF r(0, 0, w_, h_);
  if (painter.isCulled(r)) return;
  painter.prepare().fillRect(r, color_);
}

}  // namespace platform::display
