/*
 * Treats a texture as a rectangular window on a reference-counted QImage and answers size,
 * placement and alpha queries about it. fromImage brings the pixels to premultiplied ARGB, and
 * fromTexture then narrows an existing window while sharing the same image. region_ is in source
 * image pixels, while drawRect and alphaAt work in the texture's own coordinates, where a frame
 * shifts the region. regionImage cuts the window out as a separate image and caches it.
 */
#include "platform/display/Texture.h"

#include <cmath>

namespace platform::display {

std::shared_ptr<Texture> Texture::fromImage(const QImage& image) {
  QImage converted = image;
  if (converted.format() != QImage::Format_ARGB32_Premultiplied) {
    converted = converted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  auto shared = std::make_shared<const QImage>(std::move(converted));
  const QRectF region(0, 0, shared->width(), shared->height());
  return std::make_shared<Texture>(std::move(shared), region, std::nullopt);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent,
                                              const QRectF& region, std::optional<QRectF> frame) {
  if (!parent) return {};
  // Sub-regions are given in the parent's coordinates: shift by the parent's own region (and
  // frame offset) and keep them inside it.
  QRectF inImage = region.translated(parent->region_.topLeft());
  // The frame corner is zero or negative, so adding it removes the blank margin. With a parent
  // region at x 100 and frame x -2, a sub-region at x 5 starts at image pixel 100 + 5 - 2 = 103.
  if (parent->frame_) inImage.translate(parent->frame_->topLeft());
  inImage = inImage.intersected(parent->region_);
  return std::make_shared<Texture>(parent->image_, inImage, frame);
}

Texture::Texture(std::shared_ptr<const QImage> image, const QRectF& region,
                 std::optional<QRectF> frame)
    : image_(image ? std::move(image) : std::make_shared<const QImage>()),
      region_(region),
      frame_(frame) {}

double Texture::width() const {
  return frame_ ? frame_->width() : region_.width();
}

double Texture::height() const {
  return frame_ ? frame_->height() : region_.height();
}

QRectF Texture::drawRect() const {
  if (!frame_) return QRectF(0, 0, region_.width(), region_.height());
  // Negating the frame corner gives the margin: frame x -2 draws the region 2 units in from the
  // left.
  return QRectF(-frame_->x(), -frame_->y(), region_.width(), region_.height());
}

int Texture::alphaAt(double x, double y) const {
  const QRectF d = drawRect();
  // The left and top edges belong to the region, the right and bottom ones do not, so adjoining
  // regions never both claim a point.
  if (x < d.left() || y < d.top() || x >= d.right() || y >= d.bottom()) return 0;
  const int px = static_cast<int>(std::floor(region_.x() + (x - d.left())));
  const int py = static_cast<int>(std::floor(region_.y() + (y - d.top())));
  if (!image_->valid(px, py)) return 0;
  return qAlpha(image_->pixel(px, py));
}

const QImage& Texture::regionImage() const {
  if (!regionImageMade_) {
    // The flag, not the image, records that the work was done, so an empty result is not computed
    // again.
    regionImageMade_ = true;
    // A fractional region grows outward to whole pixels: x 0.5 with width 2 covers pixels 0 to 2.
    const QRect r = region_.toAlignedRect();
    if (r == image_->rect()) {
      regionImage_ = *image_;
    } else {
      regionImage_ = image_->copy(r);
    }
    if (regionImage_.format() != QImage::Format_ARGB32_Premultiplied) {
      regionImage_ = regionImage_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
  }
  return regionImage_;
}

}  // namespace platform::display
