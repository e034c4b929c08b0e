/*
 * Keeps one text format per label and writes every style change into it. The setters edit that
 * object in place and then call formatChanged, because assigning a plain field does not by itself
 * mark the label's styles invalid. The format stores the font's name, not the font.
 */
#include "physics/base/KvLabel.h"

#include "physics/TextureStr.h"
#include "physics/manager/RManager.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/BitmapFont.h"

namespace physics::base {

using platform::display::BitmapFont;

namespace {

QString fontName(const std::shared_ptr<BitmapFont>& font) {
  // Both setFont(nullptr) and a constructor lookup that finds nothing end up with this fallback
  // name.
  return font ? font->name() : TextureStr::SYSTEM_FONT;
}

}  // namespace

KvLabel::KvLabel(std::shared_ptr<BitmapFont> bitmapFont) {
  if (!bitmapFont)
    bitmapFont = manager::RManager::getInstance()->getBitmapFont(TextureStr::SYSTEM_FONT);
  // A named font drawn at its own size, white, like every label of the program.
  format_ = platform::controls::TextFormat::make(fontName(bitmapFont), BitmapFont::NATIVE_SIZE,
                                                 Qt::white);
  setTextRendererFactory([] { return platform::controls::TextFieldTextRenderer::create(); });
  setTextFormat(format_);
}

void KvLabel::formatChanged() {
  invalidate(InvalidStyles);
}

void KvLabel::setFont(std::shared_ptr<BitmapFont> font) {
  format_->font = fontName(font);
  formatChanged();
}

void KvLabel::setLetterSpacing(double value) {
  format_->letterSpacing = value;
  formatChanged();
}

void KvLabel::setColor(unsigned rgb) {
  // The mask drops anything above 24 bits and the OR sets full alpha: 0xFF0000 becomes 0xFFFF0000.
  format_->color = QColor(QRgb(0xFF000000u | (rgb & 0xFFFFFFu)));
  formatChanged();
}

void KvLabel::setOutline(unsigned rgb, double width) {
  format_->outlineColor = QColor(QRgb(0xFF000000u | (rgb & 0xFFFFFFu)));
  format_->outlineWidth = width;
  formatChanged();
}

void KvLabel::setSize(unsigned size) {
  format_->size = double(size);
  formatChanged();
}

void KvLabel::setAlign(const QString& align) {
  format_->align = platform::controls::TextFormat::alignFromName(align);
  formatChanged();
}

}  // namespace physics::base
