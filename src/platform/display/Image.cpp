/*
 * Draws a texture stretched to the image's own size, through a cache. Changes to texture, size or
 * smoothing here raise version_, which is handed to the cache with each draw, and mark the image
 * dirty.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace platform::display {

Image::Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
  readjustSize();
}

// Keeps the current size, so a texture of other dimensions is stretched until readjustSize() is
// called.
void Image::setTexture(std::shared_ptr<Texture> texture) {
  if (texture_ != texture) {
    texture_ = std::move(texture);
    ++version_;
    markRenderDirty();
  }
}

// Without a texture the size becomes 0 by 0.
void Image::readjustSize() {
  w_ = texture_ ? texture_->width() : 0.0;
  h_ = texture_ ? texture_->height() : 0.0;
  ++version_;
  markRenderDirty();
}

void Image::setSmoothing(bool value) {
  if (smoothing_ != value) {
    smoothing_ = value;
    ++version_;
    markRenderDirty();
  }
}

std::shared_ptr<DisplayObject> Image::hitTest(const QPointF& localPoint, bool forTouch) {
  auto hit = DisplayObject::hitTest(localPoint, forTouch);
  if (!hit || !pixelHitTest_) return hit;
  // Also keeps the divisions below from dividing by zero.
  if (!texture_ || w_ <= 0 || h_ <= 0) return {};
  // Scales to texture pixels: at width 50 with a texture 100 wide, x = 10 reads pixel 20. Only
  // full opacity counts, so alpha 254 is a miss.
  const double tx = localPoint.x() * texture_->width() / w_;
  const double ty = localPoint.y() * texture_->height() / h_;
  return texture_->alphaAt(tx, ty) == 255 ? hit : nullptr;
}

void Image::render(Painter& painter) {
  if (!texture_) return;
  const QRectF r(0, 0, w_, h_);
  if (painter.isCulled(r)) return;
  cache_.draw(painter, r, version_, [this](QPainter& qp) {
    if (!smoothing_) qp.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter::drawTexture(qp, *texture_, QRectF(0, 0, w_, h_));
    // The hint is switched on again for whatever this painter draws next.
    if (!smoothing_) qp.setRenderHint(QPainter::SmoothPixmapTransform, true);
  });
}

void Image::dispose() {
  cache_.clear();
  DisplayObject::dispose();
}

}  // namespace platform::display
