#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <optional>
#include <vector>

namespace platform::display {

class DisplayObject;
class Texture;

// Walks a display tree and draws it with a QPainter: transformations are concatenated down the
// tree, alpha is multiplied down, clip rectangles intersect, and masks go through offscreen
// layers (only where a mask exists). Objects draw themselves in render(Painter&) through the
// helpers below, which keep redundant QPainter state changes out of the walk.
class Painter {
 public:
  // `base` maps the root's coordinates to the QPainter's; `pixelRatio` is the device's own
  // scale on top of that (devicePixelRatio of a window), used to size caches and layers.
  explicit Painter(QPainter& painter, const QTransform& base = {}, double pixelRatio = 1.0);
  // Makes a fill still pending.
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws `object` below the current transformation with its own transformation and alpha.
  void drawObject(DisplayObject& object);
  // Draws `object` as the root of this painter: its alpha, visibility and mask apply, its own
  // transformation does not.
  void drawRoot(DisplayObject& object);

  // Fills `localRect` (current coordinates) with `color` under everything drawn after it, as
  // the QPainter would with `hints`. The fill is made just before the first drawing; it is left
  // out when an opaque picture copied over it first hides all of it (see hidesFill).
  void fillFirst(const QRectF& localRect, const QColor& color, QPainter::RenderHints hints);
  // Called just before `deviceBox` (the QPainter's coordinates) is overwritten with opaque
  // pixels, unclipped: drops the pending fill when the box covers it. True when it did.
  bool hidesFill(const QRect& deviceBox);

  // The QPainter with the current object's transformation and opacity set.
  QPainter& prepare();
  // The QPainter as it is; call invalidateState() after changing its transformation or opacity.
  QPainter& qpainter() {
    if (fill_) flushFill();
    return qp_;
  }
  // What is being painted on.
  QPaintDevice* device() const { return qp_.device(); }
  void invalidateState() {
    transformValid_ = false;
    opacityValid_ = false;
  }

  const QTransform& world() const { return world_; }
  double alpha() const { return alpha_; }
  double pixelRatio() const { return pixelRatio_; }
  // Device pixels per local unit (geometric mean of the two axes).
  double pixelScale() const;
  // The area being drawn, in the QPainter's coordinates.
  const QRectF& clipArea() const { return deviceClip_; }
  // True when a rectangle of local coordinates lies wholly outside the area being drawn.
  bool isCulled(const QRectF& localRect) const;

  // The whole texture stretched onto `target` (local coordinates).
  void drawTexture(const Texture& texture, const QRectF& target);
  // The part `source` (texture coordinates) of the texture stretched onto `target`.
  void drawTextureRegion(const Texture& texture, const QRectF& target, const QRectF& source);
  // The same on a plain QPainter (its transformation and opacity as they are).
  static void drawTexture(QPainter& qp, const Texture& texture, const QRectF& target);
  static void drawTextureRegion(QPainter& qp, const Texture& texture, const QRectF& target,
                                const QRectF& source);
  // An image made at `scale` device pixels per local unit, its corner at `localTopLeft`;
  // blitted pixel for pixel when the transformation allows.
  void drawCachedImage(const QImage& image, const QPointF& localTopLeft, double scale);

  // Intersects the clip with a local rectangle; false (and nothing pushed) when nothing of it
  // remains visible.
  bool pushClip(const QRectF& localRect);
  void popClip();

  // Renders `object` (its content at its own origin, see drawRoot) into a new image covering
  // its own bounds at `scale` pixels per unit.
  static QImage renderToImage(DisplayObject& object, double scale = 1.0,
                              std::optional<QColor> background = std::nullopt);
  // Renders `object` covering `area` of its coordinates at `scale` pixels per unit; the image is
  // floor(area size x scale) pixels (Format_ARGB32_Premultiplied).
  static QImage renderArea(DisplayObject& object, const QRectF& area, double scale,
                           std::optional<QColor> background = std::nullopt);
  // A pixel as 0xAARRGGBB, not premultiplied; 0 outside the image.
  static quint32 getPixel32(const QImage& image, int x, int y);

 private:
  void drawWith(DisplayObject& object, const QTransform& world, double alpha);
  void drawMasked(DisplayObject& object);
  void flushFill();

  struct PendingFill {
    QRectF rect;
    QColor color;
    QTransform transform;
    QPainter::RenderHints hints;
  };

  QPainter& qp_;
  QTransform world_;
  double alpha_ = 1.0;
  double pixelRatio_;
  QRectF deviceClip_;
  std::vector<QRectF> clipStack_;
  QTransform current_;
  double opacity_ = 1.0;
  bool transformValid_ = false;
  bool opacityValid_ = false;
  std::optional<PendingFill> fill_;
};

}  // namespace platform::display
