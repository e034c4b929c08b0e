/*
 * Lays out text in a box and draws it through a cached image. Most setters call changed(), which
 * makes both layout and image stale; layout() then runs on demand from the bounds getters and from
 * render(), and fills the mutable size, font and text bounds. render() paints the text into an
 * image at the current pixel scale and reuses it, or paints straight to the target when that image
 * would be too large. Both ways go through paintText(), which relies on a finished layout.
 */
#include "platform/display/TextField.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "platform/display/BitmapFont.h"
#include "platform/display/Painter.h"

namespace platform::display {

namespace {
constexpr double kGutter = 2.0;
// Stands for no limit while measuring, so that the box does not restrict the text.
constexpr double kUnbounded = 1e6;
// Above this many pixels the text is drawn directly instead of being cached.
constexpr double kMaxCachePixels = 8.0 * 1024 * 1024;
}  // namespace

const QString TextField::DEFAULT_FONT = QStringLiteral("Verdana");
const QString TextField::CJK_FALLBACK_FONT = QStringLiteral("WenQuanYi Micro Hei");

TextField::TextField(double width, double height, const QString& text, const QString& fontName,
                     double fontSize, const QColor& color, bool bold)
    : text_(text),
      fontName_(fontName),
      fontSize_(fontSize),
      color_(color),
      bold_(bold),
      boxW_(width),
      boxH_(height) {}

// Layout and image are only marked here, so several property changes in a row cost one layout and
// one image.
void TextField::changed() {
  layoutValid_ = false;
  cacheValid_ = false;
  markRenderDirty();
}

void TextField::setText(const QString& text) {
  if (text_ != text) {
    text_ = text;
    changed();
  }
}

void TextField::setFontName(const QString& name) {
  if (fontName_ != name) {
    fontName_ = name;
    changed();
  }
}

void TextField::setFontSize(double size) {
  if (fontSize_ != size) {
    fontSize_ = size;
    changed();
  }
}

void TextField::setColor(const QColor& color) {
  if (color_ != color) {
    color_ = color;
    cacheValid_ = false;
  }
}

void TextField::setBold(bool value) {
  if (bold_ != value) {
    bold_ = value;
    changed();
  }
}

void TextField::setHAlign(HAlign value) {
  if (hAlign_ != value) {
    hAlign_ = value;
    changed();
  }
}

void TextField::setVAlign(VAlign value) {
  if (vAlign_ != value) {
    vAlign_ = value;
    changed();
  }
}

void TextField::setWordWrap(bool value) {
  if (wordWrap_ != value) {
    wordWrap_ = value;
    changed();
  }
}

void TextField::setAutoSize(AutoSize value) {
  if (autoSize_ != value) {
    autoSize_ = value;
    changed();
  }
}

void TextField::setSize(double width, double height) {
  boxW_ = std::max(0.0, width);
  boxH_ = std::max(0.0, height);
  changed();
}

// Takes the width as it appears after scaling: 100 at a scale of 0.5 makes the box 200 wide. A
// scale of 0 leaves the box alone, as no width could give the value.
void TextField::setWidth(double value) {
  const double s = std::abs(scaleX());
  if (s > 0) setSize(value / s, boxH_);
}

void TextField::setHeight(double value) {
  const double s = std::abs(scaleY());
  if (s > 0) setSize(boxW_, value / s);
}

QFont TextField::resolvedFont() const {
  QString family = fontName_;
  double size = fontSize_;
  bool bold = bold_;
  // A registered name supplies the real family and may force bold. Its own size is used only when
  // the field asks for NATIVE_SIZE; another size set on the field wins.
  if (auto bitmap = BitmapFont::get(fontName_)) {
    family = bitmap->family();
    bold = bold || bitmap->bold();
    if (size == BitmapFont::NATIVE_SIZE) size = bitmap->size();
  }
  if (size <= 0) size = 12.0;
  QFont font;
  font.setFamilies({family, CJK_FALLBACK_FONT});
  // Pixel sizes are whole and at least 1: 13.5 becomes 14, and 0.3 becomes 1 instead of 0.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  font.setBold(bold);
  // Unhinted metrics keep the layout the same at every drawing scale.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

int TextField::flags() const {
  int f = 0;
  switch (hAlign_) {
    case HAlign::Left:
      f |= Qt::AlignLeft;
      break;
    case HAlign::Center:
      f |= Qt::AlignHCenter;
      break;
    case HAlign::Right:
      f |= Qt::AlignRight;
      break;
  }
  switch (vAlign_) {
    case VAlign::Top:
      f |= Qt::AlignTop;
      break;
    case VAlign::Center:
      f |= Qt::AlignVCenter;
      break;
    case VAlign::Bottom:
      f |= Qt::AlignBottom;
      break;
  }
  // When the width follows the text there is no fixed width to wrap at, so wordWrap_ has no effect
  // in those two modes.
  const bool wraps =
      wordWrap_ && autoSize_ != AutoSize::Horizontal && autoSize_ != AutoSize::BothDirections;
  if (wraps) f |= Qt::TextWordWrap;
  return f;
}

// Const because the getters need it; it writes only mutable fields. It returns at once while the
// layout is valid, so calling it before each use is cheap.
void TextField::layout() const {
  if (layoutValid_) return;
  layoutValid_ = true;
  font_ = resolvedFont();
  const QFontMetricsF fm(font_);
  w_ = boxW_;
  h_ = boxH_;
  // Empty text has nothing to measure, so the box keeps its set size in every mode.
  if (autoSize_ != AutoSize::None && !text_.isEmpty()) {
    const double availW =
        autoSize_ == AutoSize::Vertical ? std::max(0.0, boxW_ - 2 * kGutter) : kUnbounded;
    // Only the wrapping flag is taken over. The alignment is left out because it would place the
    // text somewhere in a huge box, and only its size matters here.
    const QRectF needed =
        fm.boundingRect(QRectF(0, 0, availW, kUnbounded),
                        (flags() & Qt::TextWordWrap) | Qt::AlignLeft | Qt::AlignTop, text_);
    if (autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::BothDirections) {
      // Rounding up leaves room for the last fraction: a needed width of 57.3 gives 58 + 4 = 62.
      w_ = std::ceil(needed.width()) + 2 * kGutter;
    }
    if (autoSize_ == AutoSize::Vertical || autoSize_ == AutoSize::BothDirections) {
      h_ = std::ceil(needed.height()) + 2 * kGutter;
    }
  }
  // A box narrower or lower than both gutters, 4 units, gets an inner size of 0 instead of a
  // negative one. paintText() builds the same rectangle, so the measured and the drawn text agree.
  const QRectF inner(kGutter, kGutter, std::max(0.0, w_ - 2 * kGutter),
                     std::max(0.0, h_ - 2 * kGutter));
  // Empty text gets a rectangle without size at the middle of the box. Text that overflows is cut
  // to the box, as the drawing is.
  textBounds_ = text_.isEmpty()
                    ? QRectF(inner.center(), QSizeF(0, 0))
                    : fm.boundingRect(inner, flags(), text_).intersected(QRectF(0, 0, w_, h_));
}

QRectF TextField::textBounds() const {
  layout();
  return textBounds_;
}

QRectF TextField::localBounds() const {
  layout();
  return QRectF(0, 0, w_, h_);
}

void TextField::setOutline(const QColor& color, double width) {
  // An infinite or NaN width becomes 0. NaN would also differ from itself in the next line, so
  // every call would count as a change.
  const double w = std::isfinite(width) ? std::max(0.0, width) : 0.0;
  if (outlineColor_ == color && outlineWidth_ == w) return;
  outlineColor_ = color;
  outlineWidth_ = w;
  changed();
}

void TextField::paintText(QPainter& p) const {
  p.setFont(font_);
  const QRectF inner(kGutter, kGutter, std::max(0.0, w_ - 2 * kGutter),
                     std::max(0.0, h_ - 2 * kGutter));
  if (outlineWidth_ > 0 && outlineColor_.alpha() > 0) {
    // The text stamped around a circle in the outline colour, then the text over it.
    p.setPen(outlineColor_);
    constexpr int kStamps = 16;
    for (int i = 0; i < kStamps; ++i) {
      // The 16 stamps lie 22.5 degrees apart. With a width of 2, stamp 0 is shifted by (2, 0) and
      // stamp 2, at 45 degrees, by about (1.41, 1.41).
      const double a = 2.0 * std::numbers::pi * i / kStamps;
      p.drawText(inner.translated(outlineWidth_ * std::cos(a), outlineWidth_ * std::sin(a)),
                 flags(), text_);
    }
  }
  p.setPen(color_);
  p.drawText(inner, flags(), text_);
}

void TextField::render(Painter& painter) {
  // Must come first: the size tested below and the font used by paintText() are set there.
  layout();
  if (text_.isEmpty() || color_.alpha() == 0 || w_ <= 0 || h_ <= 0) return;
  if (painter.isCulled(QRectF(0, 0, w_, h_))) return;
  const double scale = painter.pixelScale();
  if (scale <= 0) return;
  const double pixels = (w_ * scale) * (h_ * scale);
  if (pixels > kMaxCachePixels) {
    QPainter& qp = painter.prepare();
    qp.save();
    // A cached image cuts the text at its edges, so drawing directly needs a clip to show the
    // same.
    qp.setClipRect(QRectF(0, 0, w_, h_), Qt::IntersectClip);
    paintText(qp);
    qp.restore();
    painter.invalidateState();
    return;
  }
  // A change of up to 1 percent keeps the image: one made at scale 2 serves from 1.98 to 2.02, so
  // small changes in zoom do not repaint the text.
  if (!cacheValid_ || std::abs(cacheScale_ - scale) > cacheScale_ * 0.01) {
    cacheValid_ = true;
    cacheScale_ = scale;
    // Rounded up so that the last partial pixel is kept: 50.5 units at scale 1.5 are 75.75 pixels,
    // so the image is 76 wide.
    cache_ = QImage(static_cast<int>(std::ceil(w_ * scale)),
                    static_cast<int>(std::ceil(h_ * scale)), QImage::Format_ARGB32_Premultiplied);
    cache_.fill(Qt::transparent);
    QPainter p(&cache_);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(scale, scale);
    paintText(p);
  }
  // Passes the scale the image was made at, which may differ slightly from the current one, so
  // that the text keeps its size in local units.
  painter.drawCachedImage(cache_, QPointF(0, 0), cacheScale_);
}

void TextField::dispose() {
  // Frees the pixels now; with the flag cleared, a later render() would make the image again.
  cache_ = QImage();
  cacheValid_ = false;
  DisplayObject::dispose();
}

}  // namespace platform::display
