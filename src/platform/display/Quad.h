#pragma once

#include <QColor>

#include "platform/display/ClassName.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

// A solid rectangle from (0, 0). A fully transparent quad still takes touches (hit areas).
class Quad : public DisplayObject {
  LAB_CLASS_NAME("platform.display", Quad)
 public:
  Quad(double width, double height, const QColor& color = Qt::white);

  const QColor& color() const { return color_; }
  void setColor(const QColor& color) {
    if (color_ != color) {
      color_ = color;
      markRenderDirty();
    }
  }
  // Resizes the rectangle itself (the scale stays).
  void setSize(double width, double height);

  QRectF localBounds() const override { return QRectF(0, 0, w_, h_); }
  void render(Painter& painter) override;

 private:
  double w_;
  double h_;
  QColor color_;
};

}  // namespace platform::display
