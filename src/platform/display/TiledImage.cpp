/*
 * Paints a rectangle with a repeating brush made from the texture's region. The brush is built on
 * the first visible render and kept until the tile scale changes; a new size alone does not
 * invalidate it.
 */
#include "platform/display/TiledImage.h"

#include <cmath>

#include "platform/display/Painter.h"

namespace platform::display {

TiledImage::TiledImage(std::shared_ptr<Texture> texture, double width, double height)
    : texture_(std::move(texture)), w_(width), h_(height) {}

void TiledImage::setSize(double width, double height) {
  w_ = std::max(0.0, width);
  h_ = std::max(0.0, height);
  markRenderDirty();
}

void TiledImage::setWidth(double value) {
  const double s = std::abs(scaleX());
  // The value is a width after scaling, so it is divided by the scale: 100 at scale 2 stores 50. A
  // scale of 0 has no such answer and leaves the size unchanged.
  if (s > 0) setSize(value / s, h_);
}

void TiledImage::setHeight(double value) {
  const double s = std::abs(scaleY());
  if (s > 0) setSize(w_, value / s);
}

void TiledImage::setTileScale(double value) {
  // Zero, negative and NaN scales are ignored, leaving the present brush in use.
  if (value > 0 && value != tileScale_) {
    tileScale_ = value;
    brushMade_ = false;
    markRenderDirty();
  }
}

void TiledImage::render(Painter& painter) {
  if (!texture_ || texture_->isNull()) return;
  const QRectF r(0, 0, w_, h_);
  if (painter.isCulled(r)) return;
  if (!brushMade_) {
    brushMade_ = true;
    brush_ = QBrush(texture_->regionImage());
    if (tileScale_ != 1.0) brush_.setTransform(QTransform::fromScale(tileScale_, tileScale_));
  }
  QPainter& qp = painter.prepare();
  // Pins the tile pattern to the local origin, so a tile corner meets the rectangle's corner.
  qp.setBrushOrigin(0, 0);
  qp.setRenderHint(QPainter::Antialiasing, false);
  qp.fillRect(r, brush_);
  qp.setRenderHint(QPainter::Antialiasing, true);
}

}  // namespace platform::display
