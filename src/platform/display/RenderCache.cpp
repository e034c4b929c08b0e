/*
 * Draws an object either directly or from a picture made at device resolution. draw() splits the
 * transformation into its linear part, which together with the content number is the key, and its
 * translation, which only places the blit. A new key is remembered in seen_ and painted directly;
 * when it comes again it moves to pictures_, is painted into an image and trimmed by findBands().
 * Both lists drop entries from the front, where the oldest are.
 */
#include "platform/display/RenderCache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"

namespace platform::display {

namespace {

// The tolerance absorbs rounding in composed matrices. At 1e-6 a point 1000 units from the origin
// moves by about 0.001 pixel, too little to need a new picture.
bool sameLinear(const QTransform& a, const QTransform& b) {
  constexpr double eps = 1e-6;
  return std::abs(a.m11() - b.m11()) < eps && std::abs(a.m12() - b.m12()) < eps &&
         std::abs(a.m21() - b.m21()) < eps && std::abs(a.m22() - b.m22()) < eps;
}

}  // namespace

void RenderCache::findBands(Picture& picture) {
  // Rows of the picture in bands of kBand, each trimmed to the columns that hold pixels. A
  // blit call costs about as much as blending kCallCost pixels, so neighbouring bands are
  // merged unless that would blend more empty pixels than a call costs.
  constexpr int kBand = 16;
  constexpr qint64 kCallCost = 3000;
  auto area = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
  const QImage& image = picture.image;
  std::vector<QRect>& bands = picture.bands;
  bands.clear();
  const int w = image.width();
  const int h = image.height();
  QRect group;
  for (int y0 = 0; y0 < h; y0 += kBand) {
    const int y1 = std::min(h, y0 + kBand);
    // These start values mean that no pixel was found yet. Each row is scanned only outside the
    // span already known, so later rows of a band cost little.
    int left = w;
    int right = -1;
    for (int y = y0; y < y1; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      int x = 0;
      while (x < left && qAlpha(row[x]) == 0) ++x;
      left = std::min(left, x);
      int r = w - 1;
      while (r > right && qAlpha(row[r]) == 0) --r;
      right = std::max(right, r);
    }
    // A fully transparent band leaves left at w and right at -1. It is skipped without closing the
    // group, so a later merge across it counts the gap as empty pixels.
    if (right < left) continue;
    const QRect band(QPoint(left, y0), QPoint(right, y1 - 1));
    if (group.isNull()) {
      group = band;
      continue;
    }
    const QRect merged = group.united(band);
    // Example with two bands of 100 x 16: shifted by 50 columns they unite to 150 x 32 = 4800,
    // which adds 1600 empty pixels, so they merge. Shifted by 100 they unite to 6400, which adds
    // 3200, so they stay apart.
    if (area(merged) - area(group) - area(band) < kCallCost) {
      group = merged;
    } else {
      bands.push_back(group);
      group = band;
    }
  }
  if (!group.isNull()) bands.push_back(group);
}

void RenderCache::clear() {
  pictures_.clear();
  seen_.clear();
}

void RenderCache::draw(Painter& painter, const QRectF& localRect, quint64 content,
                       const std::function<void(QPainter&)>& paint) {
  const double pr = painter.pixelRatio();
  // Qt applies the left factor first: local to world units, then to device pixels.
  const QTransform device = painter.world() * QTransform::fromScale(pr, pr);
  const QTransform linear(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);

  // Unscaled and unrotated pictures blit fast anyway.
  const bool plain = std::abs(linear.m11() - 1) < 1e-9 && std::abs(linear.m22() - 1) < 1e-9 &&
                     linear.m12() == 0 && linear.m21() == 0;
  // Aligning rounds outward, so pixels the object covers only in part still fit in the picture.
  const QRect box = linear.mapRect(localRect).toAlignedRect();
  const bool tooBig = static_cast<double>(box.width()) * box.height() > kMaxPixels;
  if (plain || tooBig || box.isEmpty()) {
    pictures_.clear();
    QPainter& qp = painter.prepare();
    if (plain) qp.setRenderHint(QPainter::SmoothPixmapTransform, false);
    paint(qp);
    if (plain) qp.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return;
  }

  const auto same = [&](const Look& l) {
    return l.content == content && sameLinear(linear, l.linear);
  };
  auto found = std::find_if(pictures_.begin(), pictures_.end(),
                            [&](const Picture& p) { return same(p.look); });
  if (found == pictures_.end()) {
    // A look is kept as a picture once it was drawn directly on an earlier frame.
    const auto seen = std::find_if(seen_.begin(), seen_.end(), same);
    if (seen == seen_.end()) {
      seen_.push_back({linear, content});
      if (seen_.size() > kMaxPictures) seen_.erase(seen_.begin());
      paint(painter.prepare());
      return;
    }
    seen_.erase(seen);
    // Room for the new picture: the oldest go first (their memory is used again).
    Picture made;
    const auto pixels = [](const QSize& s) { return static_cast<double>(s.width()) * s.height(); };
    double kept = 0;
    for (const Picture& p : pictures_) kept += pixels(p.image.size());
    // With two pictures of 400,000 pixels kept, a third would make 1,200,000, over the limit of
    // 1,048,576, so the front one goes. The new picture alone fits the limit, so the loop ends at
    // the latest with an empty list.
    while (!pictures_.empty() &&
           (pictures_.size() >= kMaxPictures || kept + pixels(box.size()) > kMaxPixels)) {
      kept -= pixels(pictures_.front().image.size());
      if (pictures_.front().image.size() == box.size())
        made.image = std::move(pictures_.front().image);
      pictures_.erase(pictures_.begin());
    }
    if (made.image.size() != box.size()) {
      made.image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    }
    // A new QImage is uninitialised and a reused one still holds its old picture.
    made.image.fill(Qt::transparent);
    QPainter qp(&made.image);
    qp.setRenderHint(QPainter::Antialiasing, true);
    qp.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The box may start at negative coordinates: a 100 x 50 object turned by 90 degrees reaches to
    // about x = -50. The shift brings the corner of the box to pixel (0, 0).
    qp.setTransform(linear * QTransform::fromTranslate(-box.x(), -box.y()));
    paint(qp);
    qp.end();
    findBands(made);
    made.offset = box.topLeft();
    made.look = {linear, content};
    pictures_.push_back(std::move(made));
    found = pictures_.end() - 1;
  } else if (found != pictures_.end() - 1) {
    // Moves the picture just used to the back and keeps the order of the others: using A in A, B,
    // C gives B, C, A.
    std::rotate(found, found + 1, pictures_.end());
    found = pictures_.end() - 1;
  }
  const Picture& picture = *found;

  // Only the origin is rounded, and the offset is whole already, so the picture lands pixel on
  // pixel wherever the object moves.
  const QPointF origin = device.map(QPointF(0, 0));
  const QPoint at(static_cast<int>(std::lround(origin.x())) + picture.offset.x(),
                  static_cast<int>(std::lround(origin.y())) + picture.offset.y());
  QPainter& qp = painter.qpainter();
  // Makes one drawing unit one device pixel; at a pixel ratio of 2 the scale is 0.5.
  qp.setTransform(QTransform::fromScale(1.0 / pr, 1.0 / pr));
  qp.setOpacity(painter.alpha());
  painter.invalidateState();
  // With smoothing on, the raster engine resamples even an unscaled blit (many times slower).
  qp.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const QRect& band : picture.bands) qp.drawImage(at + band.topLeft(), picture.image, band);
  qp.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace platform::display
