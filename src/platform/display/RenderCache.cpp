#include "platform/display/RenderCache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"

namespace platform::display {

namespace {

bool sameLinear(const QTransform& a, const QTransform& b) {
  constexpr double eps = 1e-6;
  return std::abs(a.m11() - b.m11()) < eps && std::abs(a.m12() - b.m12()) < eps &&
         std::abs(a.m21() - b.m21()) < eps && std::abs(a.m22() - b.m22()) < eps;
}

}  // namespace

void RenderCache::findBands() {
  // Rows of the picture in bands of kBand, each trimmed to the columns that hold pixels. A
  // blit call costs about as much as blending kCallCost pixels, so neighbouring bands are
  // merged unless that would blend more empty pixels than a call costs.
  constexpr int kBand = 16;
  constexpr qint64 kCallCost = 3000;
  auto area = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
  bands_.clear();
  const int w = image_.width();
  const int h = image_.height();
  QRect group;
  for (int y0 = 0; y0 < h; y0 += kBand) {
    const int y1 = std::min(h, y0 + kBand);
    int left = w;
    int right = -1;
    for (int y = y0; y < y1; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
      int x = 0;
      while (x < left && qAlpha(row[x]) == 0) ++x;
      left = std::min(left, x);
      int r = w - 1;
      while (r > right && qAlpha(row[r]) == 0) --r;
      right = std::max(right, r);
    }
    if (right < left) continue;
    const QRect band(QPoint(left, y0), QPoint(right, y1 - 1));
    if (group.isNull()) {
      group = band;
      continue;
    }
    const QRect merged = group.united(band);
    if (area(merged) - area(group) - area(band) < kCallCost) {
      group = merged;
    } else {
      bands_.push_back(group);
      group = band;
    }
  }
  if (!group.isNull()) bands_.push_back(group);
}

void RenderCache::clear() {
  bands_.clear();
  image_ = QImage();
  valid_ = false;
  seen_ = false;
}

void RenderCache::draw(Painter& painter, const QRectF& localRect, quint64 content,
                       const std::function<void(QPainter&)>& paint) {
  const double pr = painter.pixelRatio();
  const QTransform device = painter.world() * QTransform::fromScale(pr, pr);
  const QTransform linear(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);

  // Unscaled and unrotated pictures blit fast anyway.
  const bool plain = std::abs(linear.m11() - 1) < 1e-9 && std::abs(linear.m22() - 1) < 1e-9 &&
                     linear.m12() == 0 && linear.m21() == 0;
  const QRect box = linear.mapRect(localRect).toAlignedRect();
  const bool tooBig = static_cast<double>(box.width()) * box.height() > kMaxPixels;
  if (plain || tooBig || box.isEmpty()) {
    valid_ = false;
    image_ = QImage();
    QPainter& qp = painter.prepare();
    if (plain) qp.setRenderHint(QPainter::SmoothPixmapTransform, false);
    paint(qp);
    if (plain) qp.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return;
  }

  const bool hit = valid_ && content == content_ && sameLinear(linear, linear_);
  if (!hit) {
    const bool stable = seen_ && content == seenContent_ && sameLinear(linear, seenLinear_);
    seen_ = true;
    seenContent_ = content;
    seenLinear_ = linear;
    if (!stable) {
      valid_ = false;
      paint(painter.prepare());
      return;
    }
    if (image_.size() != box.size()) {
      image_ = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    }
    image_.fill(Qt::transparent);
    QPainter qp(&image_);
    qp.setRenderHint(QPainter::Antialiasing, true);
    qp.setRenderHint(QPainter::SmoothPixmapTransform, true);
    qp.setTransform(linear * QTransform::fromTranslate(-box.x(), -box.y()));
    paint(qp);
    qp.end();
    findBands();
    offset_ = box.topLeft();
    linear_ = linear;
    content_ = content;
    valid_ = true;
  }

  const QPointF origin = device.map(QPointF(0, 0));
  const QPoint at(static_cast<int>(std::lround(origin.x())) + offset_.x(),
                  static_cast<int>(std::lround(origin.y())) + offset_.y());
  QPainter& qp = painter.qpainter();
  qp.setTransform(QTransform::fromScale(1.0 / pr, 1.0 / pr));
  qp.setOpacity(painter.alpha());
  painter.invalidateState();
  // With smoothing on, the raster engine resamples even an unscaled blit (many times slower).
  qp.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const QRect& band : bands_) qp.drawImage(at + band.topLeft(), image_, band);
  qp.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace platform::display
