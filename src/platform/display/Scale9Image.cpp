/*
 * Draws a texture as nine pieces that stretch to the wanted size. The setters only mark the layout
 * as stale; render() recomputes the source and target rectangles when needed and then draws
 * through the render cache. Each layout raises version_, which is the content number that tells
 * the cache its old pictures no longer match.
 */
#include "platform/display/Scale9Image.h"

#include <cmath>

#include "platform/display/Painter.h"

namespace platform::display {

Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, const QRectF& centre)
    : texture_(std::move(texture)),
      centre_(centre),
      w_(texture_ ? texture_->width() : 0.0),
      h_(texture_ ? texture_->height() : 0.0) {}

void Scale9Image::setTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  dirty_ = true;
  markRenderDirty();
}

void Scale9Image::setCentre(const QRectF& centre) {
  centre_ = centre;
  dirty_ = true;
  markRenderDirty();
}

void Scale9Image::setSize(double width, double height) {
  w_ = std::max(0.0, width);
  h_ = std::max(0.0, height);
  dirty_ = true;
  markRenderDirty();
}

// The value is measured after scaling, so it is divided by the scale: 100 at a scale of 2 or -2
// gives a width of 50. At a scale of 0 nothing changes.
void Scale9Image::setWidth(double value) {
  const double s = std::abs(scaleX());
  if (s > 0) setSize(value / s, h_);
}

void Scale9Image::setHeight(double value) {
  const double s = std::abs(scaleY());
  if (s > 0) setSize(w_, value / s);
}

// Needs a texture, which render() checks before calling.
void Scale9Image::layout() {
  dirty_ = false;
  ++version_;
  const double tw = texture_->width();
  const double th = texture_->height();
  // Clipping the centre to the texture keeps the outer pieces from getting negative sizes.
  const QRectF c = centre_.intersected(QRectF(0, 0, tw, th));
  const double srcX[4] = {0.0, c.left(), c.right(), tw};
  const double srcY[4] = {0.0, c.top(), c.bottom(), th};
  // Target columns: corners at texture size, shrunk together when they do not fit.
  auto split = [](double left, double right, double total, double out[4]) {
    const double fixed = left + right;
    // With corners of 20 and 20, a total of 100 gives 0, 20, 80, 100. A total of 20 gives f = 0.5
    // and 0, 10, 10, 20, so the middle piece is empty and is skipped when drawing.
    const double f = fixed > total && fixed > 0 ? total / fixed : 1.0;
    out[0] = 0.0;
    out[1] = left * f;
    out[2] = total - right * f;
    out[3] = total;
  };
  double dstX[4];
  double dstY[4];
  split(srcX[1], tw - srcX[2], w_, dstX);
  split(srcY[1], th - srcY[2], h_, dstY);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const int i = row * 3 + col;
      sources_[i] = QRectF(QPointF(srcX[col], srcY[row]), QPointF(srcX[col + 1], srcY[row + 1]));
      targets_[i] = QRectF(QPointF(dstX[col], dstY[row]), QPointF(dstX[col + 1], dstY[row + 1]));
    }
  }
}

void Scale9Image::render(Painter& painter) {
  if (!texture_ || texture_->isNull()) return;
  if (painter.isCulled(QRectF(0, 0, w_, h_))) return;
  if (dirty_) layout();
  cache_.draw(painter, QRectF(0, 0, w_, h_), version_, [this](QPainter& qp) {
    // Edge antialiasing would leave seams between the pieces.
    qp.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 9; ++i) {
      if (sources_[i].width() <= 0 || sources_[i].height() <= 0) continue;
      if (targets_[i].width() <= 0 || targets_[i].height() <= 0) continue;
      Painter::drawTextureRegion(qp, *texture_, targets_[i], sources_[i]);
    }
    // The callback may be painting on the shared painter, so the hint is switched on again for
    // what follows.
    qp.setRenderHint(QPainter::Antialiasing, true);
  });
}

void Scale9Image::dispose() {
  cache_.clear();
  DisplayObject::dispose();
}

}  // namespace platform::display
