#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/ClassName.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/RenderCache.h"
#include "platform/display/Texture.h"

namespace platform::display {

// Vector drawing in the manner of a drawing API: a pen moves with moveTo / lineTo / curves,
// fills run from beginFill to endFill, lines follow the line style current when each piece was
// drawn. A line style may be a texture: the stroke then shows the texture along the path, its
// height across the stroke width and repeated along the length (a rope, a striped cable).
// Paths are kept (and flattened once) until clear() or the next drawing call.
class Canvas : public DisplayObject {
  LAB_CLASS_NAME("platform.display", Canvas)
 public:
  Canvas();

  void clear();
  void beginFill(const QColor& color);
  void beginFill(quint32 rgb, double alpha = 1.0);
  void endFill();
  // width 0 turns lines off.
  void lineStyle(double width = 0.0, quint32 rgb = 0, double alpha = 1.0);
  void lineStyle(double width, const QColor& color);
  void lineTexture(double width, std::shared_ptr<Texture> texture, double alpha = 1.0);

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void quadraticCurveTo(double cx, double cy, double x, double y);
  void curveTo(double cx, double cy, double x, double y) { quadraticCurveTo(cx, cy, x, y); }
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void drawRect(double x, double y, double width, double height);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);

  // Shows another texture along every textured line drawn so far (and the line being drawn),
  // keeping their flattened shape: the cheap way to animate a pattern along a still line.
  // False when there is no textured line.
  bool retexture(std::shared_ptr<Texture> texture);

  // The pen position.
  QPointF penPosition() const { return pen_; }
  bool isEmpty() const;

  QRectF localBounds() const override;
  // Answers on filled areas and within half a line's width of a line.
  std::shared_ptr<DisplayObject> hitTest(const QPointF& localPoint, bool forTouch = false) override;
  void render(Painter& painter) override;
  // Also drops the cached picture.
  void dispose() override;

 private:
  enum class Kind { Fill, Stroke, TexturedStroke };
  // One piece of a textured stroke, drawn as a quad in the frame of its segment.
  struct Segment {
    QTransform frame;  // segment coordinates (u along, v across) to canvas coordinates
    QPointF quad[4];
    double start;  // length of the path before this segment
  };
  struct Shape {
    Kind kind = Kind::Fill;
    QPainterPath path;
    QColor color;
    double width = 0.0;
    double alpha = 1.0;
    std::shared_ptr<Texture> texture;
    std::vector<QPolygonF> polylines;  // flattened strokes
    std::vector<Segment> segments;
    QBrush brush;
    QPen pen;
    QRectF bounds;
  };
  struct LineStyle {
    double width = 0.0;
    QColor color;
    double alpha = 1.0;
    std::shared_ptr<Texture> texture;
    bool active() const { return width > 0.0 && (texture || color.alpha() > 0); }
  };

  Shape strokeShape(const QPainterPath& path) const;
  void flushStroke();
  void finishShape(Shape& shape) const;
  static void makeTextureBrush(Shape& shape);
  void changed();
  void updatePending() const;
  template <class F>
  void forEachShape(F&& f) const;
  void renderShape(Painter& painter, const Shape& shape) const;
  void renderTextured(Painter& painter, const Shape& shape) const;
  bool hitsShape(const Shape& shape, const QPointF& p) const;

  std::vector<Shape> committed_;
  int fillSlot_ = -1;  // index in committed_ reserved for the open fill
  QColor fillColor_;
  QPainterPath fillPath_;
  LineStyle line_;
  QPainterPath strokePath_;
  QPointF pen_;
  // The open fill and stroke, finished on demand for drawing and hit tests.
  mutable Shape pendingFill_;
  mutable Shape pendingStroke_;
  mutable bool hasPendingFill_ = false;
  mutable bool hasPendingStroke_ = false;
  mutable bool pendingValid_ = true;
  mutable QRectF bounds_;
  mutable bool boundsValid_ = true;
  // What the canvas shows: a new number with every change, except that a texture shown again
  // along the same lines (see retexture) shows the number it had.
  quint64 version_ = 1;
  quint64 lastVersion_ = 1;
  static constexpr size_t kMaxLooks = 8;
  std::vector<std::pair<std::shared_ptr<Texture>, quint64>> looks_;
  RenderCache cache_;
};

}  // namespace platform::display
