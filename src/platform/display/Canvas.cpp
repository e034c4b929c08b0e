/*
 * Drawing calls extend two open paths, one for the fill and one for the line, and finished pieces
 * are stored in committed_ as Shape values with their bounds, brushes and polylines worked out
 * once. What is still open is finished on demand by updatePending, and forEachShape visits both
 * kinds in painting order for bounds, hit tests and rendering. Each drawing call ends in
 * changed(), which drops that derived state and raises version_, the number render hands to the
 * cache. A line style applies to the path drawn under it, so the open line must be flushed before
 * the style changes.
 */
#include "platform/display/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"

namespace platform::display {

namespace {

// A path holding only its starting moveTo has one element, and Qt replaces a moveTo that follows
// another, so moving the pen about never counts as drawing.
bool hasDrawing(const QPainterPath& path) {
  return path.elementCount() > 1;
}

// std::hypot guards against overflow and is slow; these lengths are small.
double length(double x, double y) {
  return std::sqrt(x * x + y * y);
}

// Projects p onto the line and clamps to the ends. For a (0,0), b (10,0) and p (13,4), t is 1.3,
// clamped to 1, and the distance is 5. When a equals b, t stays 0 and the distance to that point
// results.
double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
  const QPointF ab = b - a;
  const double len2 = QPointF::dotProduct(ab, ab);
  double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const QPointF d = p - (a + ab * t);
  return length(d.x(), d.y());
}

QPointF unit(const QPointF& v) {
  const double len = length(v.x(), v.y());
  return len > 0 ? v / len : QPointF(1, 0);
}

}  // namespace

Canvas::Canvas() = default;

// Counts on from lastVersion_, not version_, because retexture may have set version_ back: with
// version_ 5 and lastVersion_ 7 the next number is 8, so new lines never share a number with an
// old picture. The looks go too, as their numbers belong to the former lines.
void Canvas::changed() {
  pendingValid_ = false;
  boundsValid_ = false;
  looks_.clear();
  version_ = ++lastVersion_;
  markRenderDirty();
}

// Drops an open fill without finishing it and turns lines off. The empty paths start at (0,0) in
// Qt, which agrees with the reset pen.
void Canvas::clear() {
  committed_.clear();
  fillSlot_ = -1;
  fillPath_ = QPainterPath();
  strokePath_ = QPainterPath();
  line_ = LineStyle();
  pen_ = QPointF();
  changed();
}

void Canvas::beginFill(const QColor& color) {
  if (fillSlot_ >= 0) endFill();
  fillColor_ = color;
  // Kept as an index because committed_ grows, and may move its elements, when lines are flushed
  // while the fill is open.
  fillSlot_ = static_cast<int>(committed_.size());
  committed_.emplace_back();  // the fill goes below the lines drawn after it
  fillPath_ = QPainterPath();
  fillPath_.moveTo(pen_);
  changed();
}

void Canvas::beginFill(quint32 rgb, double alpha) {
  QColor c = QColor::fromRgb(rgb & 0xFFFFFFu);
  c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  beginFill(c);
}

void Canvas::endFill() {
  if (fillSlot_ < 0) return;
  Shape& shape = committed_[static_cast<size_t>(fillSlot_)];
  shape.kind = Kind::Fill;
  shape.path = fillPath_;
  shape.color = fillColor_;
  finishShape(shape);
  fillSlot_ = -1;
  fillPath_ = QPainterPath();
  changed();
}

void Canvas::lineStyle(double width, quint32 rgb, double alpha) {
  QColor c = QColor::fromRgb(rgb & 0xFFFFFFu);
  c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  lineStyle(width, c);
}

void Canvas::lineStyle(double width, const QColor& color) {
  // Must come before line_ changes: strokeShape reads line_, so the path drawn so far would
  // otherwise take the new style.
  flushStroke();
  line_ = LineStyle();
  line_.width = std::max(0.0, width);
  line_.color = color;
  changed();
}

void Canvas::lineTexture(double width, std::shared_ptr<Texture> texture, double alpha) {
  flushStroke();
  line_ = LineStyle();
  line_.width = std::max(0.0, width);
  line_.texture = std::move(texture);
  line_.alpha = std::clamp(alpha, 0.0, 1.0);
  changed();
}

void Canvas::moveTo(double x, double y) {
  pen_ = QPointF(x, y);
  if (fillSlot_ >= 0) fillPath_.moveTo(pen_);
  strokePath_.moveTo(pen_);
  changed();
}

// With lines off the stroke path only follows the pen, so it gathers no drawing while an open fill
// still gets its edge.
void Canvas::lineTo(double x, double y) {
  pen_ = QPointF(x, y);
  if (fillSlot_ >= 0) fillPath_.lineTo(pen_);
  if (line_.active()) {
    strokePath_.lineTo(pen_);
  } else {
    strokePath_.moveTo(pen_);
  }
  changed();
}

void Canvas::quadraticCurveTo(double cx, double cy, double x, double y) {
  pen_ = QPointF(x, y);
  if (fillSlot_ >= 0) fillPath_.quadTo(cx, cy, x, y);
  if (line_.active()) {
    strokePath_.quadTo(cx, cy, x, y);
  } else {
    strokePath_.moveTo(pen_);
  }
  changed();
}

void Canvas::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  pen_ = QPointF(x, y);
  if (fillSlot_ >= 0) fillPath_.cubicTo(c1x, c1y, c2x, c2y, x, y);
  if (line_.active()) {
    strokePath_.cubicTo(c1x, c1y, c2x, c2y, x, y);
  } else {
    strokePath_.moveTo(pen_);
  }
  changed();
}

void Canvas::drawRect(double x, double y, double width, double height) {
  const QRectF r(x, y, width, height);
  if (fillSlot_ >= 0) {
    fillPath_.addRect(r);
    // Adding a rectangle leaves the path's position at its corner. Going back to the pen, which
    // the call does not move, lets a following lineTo start where the caller left it.
    fillPath_.moveTo(pen_);
  }
  if (line_.active()) strokePath_.addRect(r);
  strokePath_.moveTo(pen_);
  changed();
}

void Canvas::drawEllipse(double x, double y, double width, double height) {
  const QRectF r(x, y, width, height);
  if (fillSlot_ >= 0) {
    fillPath_.addEllipse(r);
    fillPath_.moveTo(pen_);
  }
  if (line_.active()) strokePath_.addEllipse(r);
  strokePath_.moveTo(pen_);
  changed();
}

void Canvas::drawCircle(double x, double y, double radius) {
  drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

bool Canvas::isEmpty() const {
  bool empty = true;
  forEachShape([&empty](const Shape&) { empty = false; });
  return empty;
}

Canvas::Shape Canvas::strokeShape(const QPainterPath& path) const {
  Shape shape;
  shape.kind = line_.texture ? Kind::TexturedStroke : Kind::Stroke;
  shape.path = path;
  shape.color = line_.color;
  shape.width = line_.width;
  shape.alpha = line_.alpha;
  shape.texture = line_.texture;
  finishShape(shape);
  return shape;
}

// The next path starts at the pen, so a line goes on without a break under a new style:
// lineTo(10,0), a style change and lineTo(20,0) give one shape from 0 to 10 and another from 10 to
// 20.
void Canvas::flushStroke() {
  if (line_.active() && hasDrawing(strokePath_)) committed_.push_back(strokeShape(strokePath_));
  strokePath_ = QPainterPath();
  strokePath_.moveTo(pen_);
}

// Fills in everything derived from path, kind, width, colour and texture, so those must be set
// before the call.
void Canvas::finishShape(Shape& shape) const {
  if (shape.kind == Kind::Fill) {
    shape.bounds = shape.path.boundingRect();
    shape.brush = QBrush(shape.color);
    return;
  }
  // Flatten once; drawing and hit tests reuse the polylines.
  shape.polylines.clear();
  for (const QPolygonF& poly : shape.path.toSubpathPolygons()) {
    QPolygonF cleaned;
    cleaned.reserve(poly.size());
    for (const QPointF& p : poly) {
      // Dropping points that nearly coincide gives each segment a length above zero, which the
      // division by len further down relies on.
      if (cleaned.isEmpty() ||
          length(p.x() - cleaned.back().x(), p.y() - cleaned.back().y()) > 1e-6) {
        cleaned.push_back(p);
      }
    }
    // The mitre code reads poly[1], so polylines of a single point must not get through.
    if (cleaned.size() >= 2) shape.polylines.push_back(std::move(cleaned));
  }
  const double hw = shape.width / 2.0;
  // Grown by the whole width, not half, since a limited mitre may reach 2 * hw from the path. It
  // also gives a straight horizontal line a height, without which render would take its bounds for
  // empty.
  shape.bounds =
      shape.path.boundingRect().adjusted(-shape.width, -shape.width, shape.width, shape.width);
  if (shape.kind == Kind::Stroke) {
    shape.pen = QPen(shape.color, shape.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return;
  }

  // Textured: one quad per segment with mitred ends, so neighbours meet without gaps.
  shape.segments.clear();
  for (const QPolygonF& poly : shape.polylines) {
    const int n = static_cast<int>(poly.size());
    std::vector<QPointF> offsets(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      // The first and last points have one neighbour, whose direction serves as both, so the ends
      // are cut square.
      const QPointF dirIn = i > 0 ? unit(poly[i] - poly[i - 1]) : unit(poly[1] - poly[0]);
      const QPointF dirOut = i < n - 1 ? unit(poly[i + 1] - poly[i]) : dirIn;
      const QPointF nIn(-dirIn.y(), dirIn.x());
      const QPointF nOut(-dirOut.y(), dirOut.x());
      QPointF m = nIn + nOut;
      const double mlen = length(m.x(), m.y());
      // Where the path turns straight back the two normals cancel out and give no mitre direction,
      // so the outgoing normal is used.
      if (mlen < 1e-6) {
        offsets[static_cast<size_t>(i)] = nOut * hw;
        continue;
      }
      m /= mlen;
      // A mitre lengthens as the bend sharpens. With hw 5 and a right angle the dot product is
      // about 0.707 and the length about 7.07, which puts the corner 5 off both lines. The limit
      // of 10 takes hold when the path turns by more than 120 degrees.
      double len = hw / std::max(1e-6, QPointF::dotProduct(m, nOut));
      len = std::min(len, 2.0 * hw);  // miter limit at sharp bends
      offsets[static_cast<size_t>(i)] = m * len;
    }
    // Starts again at 0 for each polyline, so the pattern begins anew on each subpath.
    double travelled = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
      const QPointF p0 = poly[i];
      const QPointF p1 = poly[i + 1];
      const QPointF d = p1 - p0;
      const double len = length(d.x(), d.y());
      const QPointF dir = d / len;
      const QPointF nrm(-dir.y(), dir.x());
      auto toSegment = [&](const QPointF& q) {
        const QPointF r = q - p0;
        return QPointF(QPointF::dotProduct(r, dir), QPointF::dotProduct(r, nrm));
      };
      // Pattern space: u runs along the whole path, v from the stroke's edge, so that one
      // texture brush at a fixed origin serves every segment.
      const QPointF shift(travelled, hw);
      Segment seg;
      // Qt applies the left factor first: the pattern is moved back to the segment's start, then
      // turned and placed at p0. With travelled 30 and hw 5, pattern point (30,5) lands exactly on
      // p0.
      seg.frame = QTransform::fromTranslate(-travelled, -hw) *
                  QTransform(dir.x(), dir.y(), nrm.x(), nrm.y(), p0.x(), p0.y());
      // Corners run round the quad. A straight piece 20 long with travelled 30 and hw 5 gives
      // (30,0), (50,0), (50,10), (30,10); mitres shift the u values at bends.
      seg.quad[0] = toSegment(p0 - offsets[static_cast<size_t>(i)]) + shift;
      seg.quad[1] = toSegment(p1 - offsets[static_cast<size_t>(i + 1)]) + shift;
      seg.quad[2] = toSegment(p1 + offsets[static_cast<size_t>(i + 1)]) + shift;
      seg.quad[3] = toSegment(p0 + offsets[static_cast<size_t>(i)]) + shift;
      seg.start = travelled;
      travelled += len;
      shape.segments.push_back(seg);
    }
  }
  makeTextureBrush(shape);
}

// Scales the image so its height fills the stroke: 20 pixels on a width of 10 give k 0.5, and the
// repeat along the line shrinks alike. Without a usable texture the brush stays empty and
// renderTextured draws nothing.
void Canvas::makeTextureBrush(Shape& shape) {
  shape.brush = QBrush();
  if (shape.texture && !shape.texture->isNull()) {
    const QImage& img = shape.texture->regionImage();
    const double k = img.height() > 0 ? shape.width / img.height() : 1.0;
    shape.brush = QBrush(img);
    shape.brush.setTransform(QTransform::fromScale(k, k));
  }
}

bool Canvas::retexture(std::shared_ptr<Texture> texture) {
  // Finishes the open line first, so that it is swapped like the stored ones and does not need
  // flattening again.
  updatePending();
  bool any = false;
  bool swapped = false;
  // The look being replaced, when every textured line showed the same texture.
  std::shared_ptr<Texture> before;
  bool oneBefore = true;
  const auto swap = [&](Shape& shape) {
    if (shape.kind != Kind::TexturedStroke) return;
    if (!any) before = shape.texture;
    oneBefore = oneBefore && shape.texture == before;
    any = true;
    if (shape.texture == texture) return;
    shape.texture = texture;
    makeTextureBrush(shape);
    swapped = true;
  };
  for (Shape& shape : committed_) swap(shape);
  if (hasPendingStroke_) swap(pendingStroke_);
  // Line pieces drawn later, and any rebuild of the open one, take their texture from here.
  if (line_.texture) line_.texture = texture;
  if (!any) return false;
  if (!swapped) return true;
  // The shape stays: no new flattening, bounds unchanged; only the picture changes. A look
  // shown before on this shape keeps its number, so pictures made of it can be shown again.
  const auto find = [this](const std::shared_ptr<Texture>& t) {
    return std::find_if(looks_.begin(), looks_.end(), [&](const auto& l) { return l.first == t; });
  };
  // With A shown at version 5, changing to B stores A with 5 and B with 6. Going back to A sets
  // version_ to 5 again, and B later gets 6. Mixed textures are not recorded, since no single
  // texture stands for that picture.
  if (oneBefore && before && find(before) == looks_.end()) looks_.emplace_back(before, version_);
  if (const auto known = find(texture); known != looks_.end()) {
    version_ = known->second;
  } else {
    version_ = ++lastVersion_;
    looks_.emplace_back(texture, version_);
  }
  // The entry added first goes. Showing its texture again merely costs a new number and a new
  // picture.
  if (looks_.size() > kMaxLooks) looks_.erase(looks_.begin());
  markRenderDirty();
  return true;
}

// Works on copies of the open paths, so drawing can go on afterwards; the next changed() makes the
// copies stale.
void Canvas::updatePending() const {
  if (pendingValid_) return;
  pendingValid_ = true;
  hasPendingFill_ = fillSlot_ >= 0 && hasDrawing(fillPath_);
  if (hasPendingFill_) {
    pendingFill_ = Shape();
    pendingFill_.kind = Kind::Fill;
    pendingFill_.path = fillPath_;
    pendingFill_.color = fillColor_;
    finishShape(pendingFill_);
  }
  hasPendingStroke_ = line_.active() && hasDrawing(strokePath_);
  if (hasPendingStroke_) pendingStroke_ = strokeShape(strokePath_);
}

template <class F>
void Canvas::forEachShape(F&& f) const {
  updatePending();
  for (size_t i = 0; i < committed_.size(); ++i) {
    // The reserved slot holds a blank shape until endFill, so the finished copy takes its place in
    // the order, or nothing if the fill has no drawing yet.
    if (static_cast<int>(i) == fillSlot_) {
      if (hasPendingFill_) f(pendingFill_);
      continue;
    }
    f(committed_[i]);
  }
  if (hasPendingStroke_) f(pendingStroke_);
}

QRectF Canvas::localBounds() const {
  if (!boundsValid_) {
    boundsValid_ = true;
    bool have = false;
    QRectF result;
    forEachShape([&](const Shape& s) {
      result = have ? result.united(s.bounds) : s.bounds;
      have = true;
    });
    bounds_ = result;
  }
  return bounds_;
}

bool Canvas::hitsShape(const Shape& shape, const QPointF& p) const {
  if (!shape.bounds.contains(p)) return false;
  // Qt's default odd-even rule applies: inside one fill, a rectangle drawn within another leaves a
  // hole that does not answer.
  if (shape.kind == Kind::Fill) return shape.path.contains(p);
  const double hw = shape.width / 2.0;
  for (const QPolygonF& poly : shape.polylines) {
    for (int i = 0; i + 1 < poly.size(); ++i) {
      if (distanceToSegment(p, poly[i], poly[i + 1]) <= hw) return true;
    }
  }
  return false;
}

std::shared_ptr<DisplayObject> Canvas::hitTest(const QPointF& localPoint, bool forTouch) {
  if (forTouch && (!visible() || !touchable())) return {};
  if (!localBounds().contains(localPoint)) return {};
  if (mask() && !hitsMask(localPoint)) return {};
  bool hit = false;
  forEachShape([&](const Shape& s) {
    if (!hit && hitsShape(s, localPoint)) hit = true;
  });
  return hit ? self() : nullptr;
}

void Canvas::render(Painter& painter) {
  const QRectF bounds = localBounds();
  if (bounds.isEmpty() || painter.isCulled(bounds)) return;
  cache_.draw(painter, bounds, version_, [this, &painter](QPainter& qp) {
    // The same QPainter means drawing straight to the target, so the caller's painter, with its
    // alpha and transformation, is used as it is.
    if (&qp == &painter.qpainter()) {
      forEachShape([&](const Shape& s) { renderShape(painter, s); });
      return;
    }
    // Into the cache: a painter of its own whose transformation is already set.
    Painter sub(qp, qp.transform(), 1.0);
    forEachShape([&](const Shape& s) { renderShape(sub, s); });
  });
}

void Canvas::renderShape(Painter& painter, const Shape& shape) const {
  if (painter.isCulled(shape.bounds)) return;
  switch (shape.kind) {
    case Kind::Fill:
      painter.prepare().fillPath(shape.path, shape.brush);
      break;
    case Kind::Stroke:
      painter.prepare().strokePath(shape.path, shape.pen);
      break;
    case Kind::TexturedStroke:
      renderTextured(painter, shape);
      break;
  }
}

void Canvas::renderTextured(Painter& painter, const Shape& shape) const {
  if (shape.segments.empty() || shape.brush.style() == Qt::NoBrush) return;
  QPainter& qp = painter.prepare();
  // The texture carries no line alpha of its own, so it is multiplied in here; plain lines have
  // theirs in the pen's colour.
  qp.setOpacity(painter.alpha() * shape.alpha);
  qp.setPen(Qt::NoPen);
  qp.setBrush(shape.brush);
  // Neighbouring quads share their mitred edges exactly only without edge antialiasing.
  qp.setRenderHint(QPainter::Antialiasing, false);
  const QTransform& world = painter.world();
  for (const Segment& seg : shape.segments) {
    // Replaces the whole transformation, so each segment goes from pattern space through canvas
    // coordinates to the target, independent of the segment before.
    qp.setTransform(seg.frame * world);
    qp.drawConvexPolygon(seg.quad, 4);
  }
  qp.setRenderHint(QPainter::Antialiasing, true);
  qp.setBrush(Qt::NoBrush);
  // The transformation, opacity and pen were changed directly on the QPainter, so the painter must
  // not rely on what it set before.
  painter.invalidateState();
}

// Only the cached picture is dropped; the shapes stay, so a later render can draw them again.
void Canvas::dispose() {
  cache_.clear();
  DisplayObject::dispose();
}

}  // namespace platform::display
