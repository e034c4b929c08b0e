/*
 * Carries a world transformation, an alpha and a clip box through a walk of display objects and
 * turns them into QPainter calls. drawObject() and drawRoot() lead to drawWith(), which sets the
 * state, calls the object's render() or goes through mask layers, and puts the state back.
 * prepare() compares the wanted transformation and opacity with those last set, so code that
 * changes them on the QPainter directly must call invalidateState(). A background fill may wait in
 * fill_, and it has to be flushed or dropped before anything else reaches the QPainter.
 */
#include "platform/display/Painter.h"

#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::display {

Painter::Painter(QPainter& painter, const QTransform& base, double pixelRatio)
    : qp_(painter), world_(base), pixelRatio_(pixelRatio > 0 ? pixelRatio : 1.0) {
  qp_.setRenderHint(QPainter::Antialiasing, true);
  qp_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  qp_.setRenderHint(QPainter::TextAntialiasing, true);
  deviceClip_ = qp_.hasClipping() ? qp_.clipBoundingRect() : QRectF(qp_.window());
  // clipBoundingRect() answers in logical coordinates, while deviceClip_ is compared with
  // rectangles already mapped by world_.
  if (qp_.hasClipping()) deviceClip_ = qp_.transform().mapRect(deviceClip_);
}

Painter::~Painter() {
  // A fill with nothing drawn after it must still appear.
  if (fill_) flushFill();
}

void Painter::fillFirst(const QRectF& localRect, const QColor& color, QPainter::RenderHints hints) {
  // An earlier fill is made first to keep the order of the two. The transformation is stored with
  // the new one because world_ may have changed by the time it is made.
  if (fill_) flushFill();
  fill_ = PendingFill{localRect, color, world_, hints};
}

bool Painter::hidesFill(const QRect& deviceBox) {
  // (A clip pushed since the fill was asked for has made it already.)
  if (!fill_) return false;
  const QRectF area = fill_->transform.mapRect(fill_->rect).intersected(deviceClip_);
  // A fill may touch every pixel its rectangle overlaps (antialiased edges).
  if (!QRectF(deviceBox).contains(QRectF(area.toAlignedRect()))) return false;
  fill_.reset();
  return true;
}

void Painter::flushFill() {
  const PendingFill fill = *fill_;
  fill_.reset();
  const QPainter::RenderHints now = qp_.renderHints();
  // Sets the hints to exactly those asked for: hints that are on now but not wanted go off, then
  // the wanted ones go on. After the fill the same two steps run in reverse to bring the old set
  // back.
  qp_.setRenderHints(now & ~fill.hints, false);
  qp_.setRenderHints(fill.hints, true);
  qp_.setTransform(fill.transform);
  qp_.fillRect(fill.rect, fill.color);
  qp_.setRenderHints(fill.hints & ~now, false);
  qp_.setRenderHints(now, true);
  invalidateState();
}

double Painter::pixelScale() const {
  // The determinant is the area scale, so rotation leaves the result alone: scaling by 2 and 8 at
  // pixel ratio 1 gives sqrt(16) = 4.
  const double det = world_.m11() * world_.m22() - world_.m12() * world_.m21();
  return std::sqrt(std::abs(det)) * pixelRatio_;
}

bool Painter::isCulled(const QRectF& localRect) const {
  const QRectF r = world_.mapRect(localRect);
  return r.right() < deviceClip_.left() || r.left() > deviceClip_.right() ||
         r.bottom() < deviceClip_.top() || r.top() > deviceClip_.bottom();
}

QPainter& Painter::prepare() {
  // The flush comes first because it changes the transformation and invalidates the recorded
  // state, which makes the checks below set it again.
  if (fill_) flushFill();
  if (!transformValid_ || current_ != world_) {
    qp_.setTransform(world_);
    current_ = world_;
    transformValid_ = true;
  }
  if (!opacityValid_ || opacity_ != alpha_) {
    qp_.setOpacity(alpha_);
    opacity_ = alpha_;
    opacityValid_ = true;
  }
  return qp_;
}

void Painter::drawObject(DisplayObject& object) {
  if (!object.visible() || object.alpha() <= 0.0) return;
  // QTransform products apply the left factor first: the object's own matrix, then that of its
  // parents.
  drawWith(object, object.transformationMatrix() * world_, alpha_ * object.alpha());
}

void Painter::drawRoot(DisplayObject& object) {
  if (!object.visible() || object.alpha() <= 0.0) return;
  drawWith(object, world_, alpha_ * object.alpha());
}

void Painter::drawWith(DisplayObject& object, const QTransform& world, double alpha) {
  // A zero determinant, such as a scale of 0 on one axis, flattens the object to nothing visible.
  if (world.m11() * world.m22() - world.m12() * world.m21() == 0.0) return;
  const QTransform savedWorld = world_;
  const double savedAlpha = alpha_;
  world_ = world;
  alpha_ = alpha;
  if (object.mask()) {
    drawMasked(object);
  } else {
    object.render(*this);
  }
  world_ = savedWorld;
  alpha_ = savedAlpha;
}

// Renders the object and its mask into two layers of equal size, then multiplies the first by the
// mask's alpha: a pixel of alpha 200 under mask alpha 128 ends near 100. Both layers cover just
// the shared visible box, to limit their memory.
void Painter::drawMasked(DisplayObject& object) {
  if (fill_) flushFill();
  DisplayObject& mask = *object.mask();
  // The layer covers what the masked object and its mask share on screen.
  QRectF area = object.boundsWith(world_);
  area = area.intersected(mask.boundsWith(mask.transformationMatrix() * world_));
  area = area.intersected(deviceClip_);
  const QRect pixels = area.toAlignedRect();
  if (pixels.isEmpty()) return;

  const QSize layerSize(static_cast<int>(std::ceil(pixels.width() * pixelRatio_)),
                        static_cast<int>(std::ceil(pixels.height() * pixelRatio_)));
  QImage layer(layerSize, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(pixelRatio_);
  layer.fill(Qt::transparent);
  QImage maskLayer(layerSize, QImage::Format_ARGB32_Premultiplied);
  maskLayer.setDevicePixelRatio(pixelRatio_);
  maskLayer.fill(Qt::transparent);

  const QTransform shift = QTransform::fromTranslate(-pixels.x(), -pixels.y());
  {
    QPainter lp(&layer);
    Painter sub(lp, world_ * shift, pixelRatio_);
    // The alpha goes into the layer, so the final blit uses opacity 1. world_ already holds the
    // object's transformation, and render() is called directly because drawObject() would apply
    // that again and come back to the mask.
    sub.alpha_ = alpha_;
    object.render(sub);
  }
  {
    QPainter mp(&maskLayer);
    Painter sub(mp, world_ * shift, pixelRatio_);
    // The mask's matrix is relative to the masked object, so drawObject() adds it here. An
    // invisible mask leaves this layer transparent, which hides the object.
    sub.drawObject(mask);
  }
  {
    QPainter lp(&layer);
    lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    lp.drawImage(QPointF(0, 0), maskLayer);
  }
  // The box is already in the QPainter's coordinates, so the layer is placed without any
  // transformation.
  qp_.setTransform(QTransform());
  qp_.setOpacity(1.0);
  invalidateState();
  qp_.drawImage(QPointF(pixels.topLeft()), layer);
}

void Painter::drawTexture(const Texture& texture, const QRectF& target) {
  drawTexture(prepare(), texture, target);
}

void Painter::drawTextureRegion(const Texture& texture, const QRectF& target,
                                const QRectF& source) {
  drawTextureRegion(prepare(), texture, target, source);
}

void Painter::drawTexture(QPainter& qp, const Texture& texture, const QRectF& target) {
  if (texture.isNull() || texture.width() <= 0 || texture.height() <= 0) return;
  const QRectF d = texture.drawRect();
  const double sx = target.width() / texture.width();
  const double sy = target.height() / texture.height();
  // The image may fill just part of the texture's size. For a texture 100 wide with a draw
  // rectangle at x 10, width 80, a target 200 wide from 0 gets the image at x 20, width 160.
  const QRectF dest(target.x() + d.x() * sx, target.y() + d.y() * sy, d.width() * sx,
                    d.height() * sy);
  qp.drawImage(dest, texture.image(), texture.region());
}

void Painter::drawTextureRegion(QPainter& qp, const Texture& texture, const QRectF& target,
                                const QRectF& source) {
  if (texture.isNull() || source.width() <= 0 || source.height() <= 0) return;
  const QRectF d = texture.drawRect();
  // Parts of the source outside the draw rectangle have no pixels, so the target shrinks to match.
  // With pixels from x 10 to 90, a source from 0 to 50 on a target 100 wide draws 10 to 50 at x
  // 20, width 80.
  const QRectF clipped = source.intersected(d);
  if (clipped.isEmpty()) return;
  const double sx = target.width() / source.width();
  const double sy = target.height() / source.height();
  const QRectF dest(target.x() + (clipped.x() - source.x()) * sx,
                    target.y() + (clipped.y() - source.y()) * sy, clipped.width() * sx,
                    clipped.height() * sy);
  const QRectF src(texture.region().x() + clipped.x() - d.x(),
                   texture.region().y() + clipped.y() - d.y(), clipped.width(), clipped.height());
  qp.drawImage(dest, texture.image(), src);
}

void Painter::drawCachedImage(const QImage& image, const QPointF& localTopLeft, double scale) {
  if (image.isNull() || scale <= 0) return;
  const bool axisAligned =
      world_.m12() == 0.0 && world_.m21() == 0.0 && world_.m11() > 0 && world_.m22() > 0;
  const double deviceScale = world_.m11() * pixelRatio_;
  // A match within 0.1% on both axes counts as the same scale; rotated, skewed or mirrored drawing
  // takes the general path below.
  if (axisAligned && std::abs(deviceScale - scale) < scale * 1e-3 &&
      std::abs(world_.m22() * pixelRatio_ - scale) < scale * 1e-3) {
    // Pixel for pixel: snap the corner to the device grid.
    const QPointF p = world_.map(localTopLeft) * pixelRatio_;
    // At pixel ratio 2 a corner at 10.3 is device pixel 20.6, rounds to 21 and becomes 10.5.
    const QTransform snapped =
        QTransform::fromTranslate(std::round(p.x()) / pixelRatio_, std::round(p.y()) / pixelRatio_);
    if (fill_) flushFill();
    QPainter& qp = qp_;
    // This repeats the checks of prepare() with the snapped matrix instead of world_. Recording it
    // in current_ lets the next prepare() see the difference.
    if (!transformValid_ || current_ != snapped) {
      qp.setTransform(snapped);
      current_ = snapped;
      transformValid_ = true;
    }
    if (!opacityValid_ || opacity_ != alpha_) {
      qp.setOpacity(alpha_);
      opacity_ = alpha_;
      opacityValid_ = true;
    }
    qp.setRenderHint(QPainter::SmoothPixmapTransform, false);
    qp.drawImage(QRectF(0, 0, image.width() / pixelRatio_, image.height() / pixelRatio_), image);
    qp.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return;
  }
  const QTransform saved = world_;
  // Image pixels are shrunk to local units, moved to the corner and then mapped by the world,
  // which is swapped in briefly so that prepare() sets the product.
  world_ = QTransform::fromScale(1.0 / scale, 1.0 / scale) *
           QTransform::fromTranslate(localTopLeft.x(), localTopLeft.y()) * saved;
  prepare().drawImage(QPointF(0, 0), image);
  world_ = saved;
}

bool Painter::pushClip(const QRectF& localRect) {
  const QRectF deviceRect = world_.mapRect(localRect).intersected(deviceClip_);
  // After false the caller must not call popClip(), which would remove an outer clip instead.
  if (deviceRect.isEmpty()) return false;
  if (fill_) flushFill();
  qp_.save();
  // The clip rectangle is local, so the transformation must be set first; it is set after save()
  // so that restore() undoes both.
  prepare();
  qp_.setClipRect(localRect, Qt::IntersectClip);
  clipStack_.push_back(deviceClip_);
  deviceClip_ = deviceRect;
  return true;
}

void Painter::popClip() {
  if (clipStack_.empty()) return;
  qp_.restore();
  // restore() brings back the transformation and opacity from before the push, which the recorded
  // values may no longer match.
  invalidateState();
  deviceClip_ = clipStack_.back();
  clipStack_.pop_back();
}

QImage Painter::renderToImage(DisplayObject& object, double scale,
                              std::optional<QColor> background) {
  return renderArea(object, object.getBounds(&object), scale, background);
}

QImage Painter::renderArea(DisplayObject& object, const QRectF& area, double scale,
                           std::optional<QColor> background) {
  const int w = static_cast<int>(std::floor(area.width() * scale));
  const int h = static_cast<int>(std::floor(area.height() * scale));
  // An area smaller than one pixel gives a null image: 0.4 units at scale 2 is 0.8, which floors
  // to 0.
  if (w <= 0 || h <= 0) return {};
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(background ? *background : QColor(Qt::transparent));
  QPainter qp(&image);
  // Declared after the QPainter, so it is destroyed first and can still make a pending fill.
  Painter painter(
      qp, QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(scale, scale));
  painter.drawRoot(object);
  return image;
}

quint32 Painter::getPixel32(const QImage& image, int x, int y) {
  if (!image.valid(x, y)) return 0;
  const QRgb p = image.pixel(x, y);
  // pixel() answers the stored value, premultiplied for premultiplied formats.
  return image.pixelFormat().premultiplied() == QPixelFormat::Premultiplied ? qUnpremultiply(p) : p;
}

}  // namespace platform::display
