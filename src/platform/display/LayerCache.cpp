/*
 * Draws part of a scene either straight through the caller's painter or from a stored QImage,
 * depending on whether the transformation, pixel ratio and device box match the draw before. The
 * first draw with a key paints directly, the second paints into the picture and blits it, and
 * later ones just blit. invalidate() starts that sequence again.
 */
#include "platform/display/LayerCache.h"

#include <QPainter>
#include <cmath>

#include "platform/display/Painter.h"

namespace platform::display {

void LayerCache::invalidate() {
  valid_ = false;
  // Forgetting the seen key too makes the next draw direct, so content invalidated before every
  // draw builds no picture.
  seenValid_ = false;
  image_ = QImage();
}

void LayerCache::draw(Painter& painter, const QRectF& localArea,
                      const std::function<void(Painter&)>& paint, std::optional<QColor> opaque) {
  const QRect box =
      painter.world().mapRect(localArea).intersected(painter.clipArea()).toAlignedRect();
  if (box.isEmpty()) return;
  const Key key{painter.world(), painter.pixelRatio(), box};
  const QSize pixels(int(std::ceil(box.width() * key.pixelRatio)),
                     int(std::ceil(box.height() * key.pixelRatio)));
  if (!(valid_ && key == key_)) {
    const bool stable = seenValid_ && key == seen_;
    seen_ = key;
    seenValid_ = true;
    valid_ = false;
    // At four bytes a pixel the limit is about 64 MB; the product is taken in double because it
    // could overflow an int.
    if (!stable || double(pixels.width()) * pixels.height() > 16e6) {
      paint(painter);
      return;
    }
    // An opaque picture in the target's own format blits as a plain copy.
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (opaque) {
      format = QImage::Format_RGB32;
      const QPaintDevice* device = painter.device();
      if (device && device->devType() == QInternal::Image) {
        const auto target = static_cast<const QImage*>(device)->format();
        if (target == QImage::Format_ARGB32_Premultiplied || target == QImage::Format_RGB32)
          format = target;
      }
    }
    opaque_ = opaque.has_value();
    image_ = QImage(pixels, format);
    image_.setDevicePixelRatio(key.pixelRatio);
    image_.fill(opaque ? *opaque : QColor(Qt::transparent));
    {
      QPainter qp(&image_);
      // A box at (40, 30) lands on the picture's (0, 0). This painter starts at alpha 1, so the
      // caller's alpha is applied once, at the blit.
      Painter sub(qp, key.world * QTransform::fromTranslate(-box.x(), -box.y()), key.pixelRatio);
      paint(sub);
    }
    key_ = key;
    valid_ = true;
  }
  const bool copy = opaque_ && painter.alpha() >= 1.0;
  // A fill waiting under an opaque copy that hides it is never seen.
  if (copy) painter.hidesFill(box);
  // qpainter() flushes a pending fill, so hidesFill() must run before it to be able to drop that
  // fill.
  QPainter& qp = painter.qpainter();
  qp.setTransform(QTransform());
  qp.setOpacity(painter.alpha());
  painter.invalidateState();
  qp.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (copy) qp.setCompositionMode(QPainter::CompositionMode_Source);
  qp.drawImage(QPointF(box.topLeft()), image_);
  if (copy) qp.setCompositionMode(QPainter::CompositionMode_SourceOver);
  qp.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace platform::display
