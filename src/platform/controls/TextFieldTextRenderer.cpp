/*
 * Draws and measures text through a single TextField child. measureText() reshapes that same field
 * to find the text's size and then puts its settings back, while setTextBox() gives it the final
 * box.
 */
#include "platform/controls/TextFieldTextRenderer.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace platform::controls {

namespace {
// TextField keeps this much space on every side of its text.
constexpr double kGutter = 2.0;
}  // namespace

TextFieldTextRenderer::TextFieldTextRenderer()
    : field_(std::make_shared<display::TextField>(0, 0)), format_(std::make_shared<TextFormat>()) {
  field_->setTouchable(false);
  addChild(field_);
  applyFormat();
}

std::shared_ptr<TextFieldTextRenderer> TextFieldTextRenderer::create(
    std::shared_ptr<TextFormat> format) {
  auto renderer = std::make_shared<TextFieldTextRenderer>();
  if (format) renderer->setTextFormat(std::move(format));
  return renderer;
}

void TextFieldTextRenderer::setText(const QString& text) {
  field_->setText(text);
}

void TextFieldTextRenderer::setTextFormat(std::shared_ptr<TextFormat> format) {
  format_ = format ? std::move(format) : std::make_shared<TextFormat>();
  applyFormat();
}

void TextFieldTextRenderer::applyFormat() {
  field_->setFontName(format_->font);
  field_->setFontSize(format_->size);
  field_->setColor(format_->color);
  field_->setBold(format_->bold);
  field_->setHAlign(format_->align);
  field_->setOutline(format_->outlineColor, format_->outlineWidth);
}

QSizeF TextFieldTextRenderer::measureText(double maxWidth) {
  // The format object is shared with callers, who may have changed its fields since it was set.
  applyFormat();
  const double oldW = field_->localBounds().width();
  const double oldH = field_->localBounds().height();
  const display::AutoSize oldAuto = field_->autoSize();
  QSizeF result;
  if (field_->text().isEmpty()) {
    const QFontMetricsF fm(field_->resolvedFont());
    // Empty text still has the height of one line, so a control around it does not collapse: a
    // font height of 27.3 gives 28 + 4 = 32.
    result = QSizeF(0.0, std::ceil(fm.height()) + 2 * kGutter);
  } else {
    field_->setWordWrap(false);
    field_->setAutoSize(display::AutoSize::BothDirections);
    const QRectF single = field_->localBounds();
    result = single.size();
    // Text 300 wide stays on one line for a limit of 400; for a limit of 200 it wraps and its
    // height is measured again. An infinite or NaN limit does not wrap.
    if (wordWrap_ && std::isfinite(maxWidth) && single.width() > maxWidth) {
      field_->setWordWrap(true);
      field_->setSize(std::max(0.0, maxWidth), 0);
      field_->setAutoSize(display::AutoSize::Vertical);
      result = QSizeF(maxWidth, field_->localBounds().height());
    }
  }
  field_->setAutoSize(oldAuto);
  field_->setWordWrap(wordWrap_);
  field_->setSize(oldW, oldH);
  return result;
}

void TextFieldTextRenderer::setTextBox(double width, double height) {
  applyFormat();
  // With auto sizing off the field keeps the box given here.
  field_->setAutoSize(display::AutoSize::None);
  field_->setWordWrap(wordWrap_);
  field_->setSize(std::max(0.0, width), std::max(0.0, height));
}

}  // namespace platform::controls
