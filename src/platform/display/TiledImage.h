#pragma once

#include <QBrush>
#include <memory>

#include "platform/display/ClassName.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::display {

// Fills a rectangle from (0, 0) with a texture repeated in both directions, starting at the
// corner.
class TiledImage : public DisplayObject {
  LAB_CLASS_NAME("platform.display", TiledImage)
 public:
  TiledImage(std::shared_ptr<Texture> texture, double width, double height);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setSize(double width, double height);
  void setWidth(double value) override;
  void setHeight(double value) override;
  // Size of one tile relative to the texture's own (1 by default).
  double tileScale() const { return tileScale_; }
  void setTileScale(double value);

  QRectF localBounds() const override { return QRectF(0, 0, w_, h_); }
  void render(Painter& painter) override;

 private:
  std::shared_ptr<Texture> texture_;
  double w_;
  double h_;
  double tileScale_ = 1.0;
  QBrush brush_;
  bool brushMade_ = false;
};

}  // namespace platform::display
