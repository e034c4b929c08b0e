/*
 * Shows one text through a replaceable renderer child. Setters record the change and invalidate;
 * draw() pushes text, format and wrapping into the renderer, measures, and settles the size. The
 * renderer is made in initialize(), and again in draw() after a new factory was set.
 */
#include "platform/controls/Label.h"

#include "platform/controls/TextRendererFactory.h"
#include "platform/display/DisplayObject.h"

namespace platform::controls {

Label::Label() = default;

Label::Label(const QString& text) : text_(text) {}

void Label::setText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  invalidate(InvalidData);
}

void Label::setTextFormat(std::shared_ptr<TextFormat> format) {
  format_ = std::move(format);
  invalidate(InvalidStyles);
}

void Label::setWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  invalidate(InvalidStyles);
}

void Label::setTextRendererFactory(TextRendererFactoryFn factory) {
  factory_ = std::move(factory);
  factoryChanged_ = true;
  invalidate(InvalidStyles);
}

std::shared_ptr<ITextRenderer> Label::textRenderer() {
  validateIfInvalid();
  return renderer_;
}

void Label::initialize() {
  if (!renderer_) createRenderer();
}

void Label::createRenderer() {
  factoryChanged_ = false;
  if (renderer_) {
    // The old display object has to leave before renderer_ is replaced, as the label has no other
    // reference to find it by.
    if (auto old = renderer_->displayObject()) removeChild(old);
  }
  renderer_ = factory_ ? factory_() : nullptr;
  if (!renderer_) renderer_ = TextRendererFactory::create();
  if (auto object = renderer_->displayObject()) {
    object->setTouchable(false);
    addChild(object);
  }
}

void Label::draw() {
  if (factoryChanged_ || !renderer_) createRenderer();
  ITextRenderer& r = *renderer_;
  r.setText(text_);
  if (format_) r.setTextFormat(format_);
  r.setWordWrap(wordWrap_);
  // Format and wrapping are set before this call because the measurement depends on them. With
  // wrapping on, an explicit width limits the lines, so the measured height follows from it.
  const QSizeF natural =
      r.measureText(hasExplicitWidth() ? explicitWidth() : ITextRenderer::UNBOUNDED);
  const double w = pickWidth(natural.width());
  const double h = pickHeight(natural.height());
  setSizeInternal(w, h);
  r.setTextBox(w, h);
}

}  // namespace platform::controls
