#pragma once

#include <memory>

#include "platform/display/ClassName.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/RenderCache.h"
#include "platform/display/Texture.h"

namespace platform::display {

// Shows a texture from (0, 0), at the texture's size unless resized.
class Image : public DisplayObject {
  LAB_CLASS_NAME("platform.display", Image)
 public:
  explicit Image(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Keeps the image's size; call readjustSize() to take the new texture's.
  void setTexture(std::shared_ptr<Texture> texture);
  void readjustSize();

  // When on, touches and hit tests answer only on fully opaque pixels (alpha 255).
  bool pixelHitTest() const { return pixelHitTest_; }
  void setPixelHitTest(bool value) { pixelHitTest_ = value; }
  // Bilinear filtering when scaled or rotated (on by default).
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool value);

  QRectF localBounds() const override { return QRectF(0, 0, w_, h_); }
  std::shared_ptr<DisplayObject> hitTest(const QPointF& localPoint, bool forTouch = false) override;
  void render(Painter& painter) override;
  // Also drops the cached picture.
  void dispose() override;

 private:
  std::shared_ptr<Texture> texture_;
  double w_ = 0.0;
  double h_ = 0.0;
  bool pixelHitTest_ = false;
  bool smoothing_ = true;
  quint64 version_ = 1;  // changes with anything that changes the picture
  RenderCache cache_;
};

}  // namespace platform::display
