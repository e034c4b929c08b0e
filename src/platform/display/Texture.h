#pragma once

#include <QImage>
#include <QRectF>
#include <memory>
#include <optional>

namespace platform::display {

// A picture: a region of a shared image, optionally placed inside a larger frame (atlas packers
// trim transparent borders; the frame restores the original size). Textures never copy pixels
// to be drawn; sub-textures of an atlas share the atlas image.
class Texture {
 public:
  // A texture of a whole image.
  static std::shared_ptr<Texture> fromImage(const QImage& image);
  // A region of `parent` (in the parent's coordinates), with an optional frame
  // (x and y zero or negative: where the frame's corner lies relative to the region).
  static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent,
                                              const QRectF& region,
                                              std::optional<QRectF> frame = std::nullopt);

  Texture(std::shared_ptr<const QImage> image, const QRectF& region, std::optional<QRectF> frame);

  // The size the texture shows: the frame's when there is one, else the region's.
  double width() const;
  double height() const;
  // The region in the source image's pixels.
  const QRectF& region() const { return region_; }
  const std::optional<QRectF>& frame() const { return frame_; }
  // Where the region is drawn in the texture's own coordinates (0, 0, width, height).
  QRectF drawRect() const;
  const QImage& image() const { return *image_; }
  const std::shared_ptr<const QImage>& sharedImage() const { return image_; }
  bool isNull() const { return image_->isNull() || region_.isEmpty(); }

  // The alpha (0-255) at a point of the texture's coordinates; 0 outside the region.
  int alphaAt(double x, double y) const;

  // The region as an image of its own, made once on first use (texture brushes need one).
  const QImage& regionImage() const;

 private:
  std::shared_ptr<const QImage> image_;
  QRectF region_;
  std::optional<QRectF> frame_;
  mutable QImage regionImage_;
  mutable bool regionImageMade_ = false;
};

}  // namespace platform::display
