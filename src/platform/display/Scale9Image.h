#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderCache.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A nine-slice picture: the corners of the texture keep their size, the edges stretch along
// their length and the centre both ways. Width and height resize the picture itself; when it
// is smaller than its corners they shrink together.
class Scale9Image : public DisplayObject {
 public:
  // `centre`: the stretchable rectangle in texture coordinates.
  Scale9Image(std::shared_ptr<Texture> texture, const QRectF& centre);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture);
  const QRectF& centre() const { return centre_; }
  void setCentre(const QRectF& centre);
  void setSize(double width, double height);
  void setWidth(double value) override;
  void setHeight(double value) override;

  QRectF localBounds() const override { return QRectF(0, 0, w_, h_); }
  void render(Painter& painter) override;
  // Also drops the cached picture.
  void dispose() override;

 private:
  void layout();

  std::shared_ptr<Texture> texture_;
  QRectF centre_;
  double w_;
  double h_;
  bool dirty_ = true;
  quint64 version_ = 1;
  RenderCache cache_;
  // Source and target rectangles of the nine pieces (empty pieces are skipped).
  QRectF sources_[9];
  QRectF targets_[9];
};

}  // namespace platform::display
