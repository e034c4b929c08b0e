/*
 * Draws a title centred over a stretched skin, all in one draw() pass. Setters only store values
 * and invalidate, except setBackgroundSkin(), which swaps the child at once. draw() replaces the
 * renderer if needed, measures the title, settles the bar's size, then fits skin and title into
 * it.
 */
#include "platform/controls/Header.h"

#include <algorithm>

#include "platform/controls/TextRendererFactory.h"
#include "platform/display/DisplayObject.h"

namespace platform::controls {

Header::Header() = default;

void Header::setTitle(const QString& title) {
  if (title_ == title) return;
  title_ = title;
  invalidate(InvalidData);
}

void Header::setTitleFormat(std::shared_ptr<TextFormat> format) {
  titleFormat_ = std::move(format);
  invalidate(InvalidStyles);
}

void Header::setTitleFactory(TitleFactory factory) {
  factory_ = std::move(factory);
  factoryChanged_ = true;
  invalidate(InvalidStyles);
}

std::shared_ptr<ITextRenderer> Header::titleRenderer() {
  validateIfInvalid();
  return renderer_;
}

void Header::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) {
  if (background_ == skin) return;
  if (background_ && background_->parentObject() == this) removeChild(background_);
  background_ = std::move(skin);
  backgroundOriginal_ = QSizeF(0, 0);
  if (background_) {
    Control::validateChild(background_.get());
    // Taken before draw() stretches the skin; measuring later would return the stretched size, and
    // a measured bar could not shrink again.
    backgroundOriginal_ = QSizeF(background_->width(), background_->height());
    addChildAt(background_, 0);
  }
  invalidate(InvalidSkin);
}

void Header::setPadding(double value) {
  padding_ = value;
  invalidate(InvalidLayout);
}

void Header::draw() {
  if (factoryChanged_ || !renderer_) {
    factoryChanged_ = false;
    if (renderer_) {
      if (auto old = renderer_->displayObject()) removeChild(old);
    }
    renderer_ = factory_ ? factory_() : nullptr;
    // A missing factory and one that returns null both end up with the default renderer.
    if (!renderer_) renderer_ = TextRendererFactory::create();
    if (auto object = renderer_->displayObject()) {
      object->setTouchable(false);
      addChild(object);
    }
  }
  renderer_->setText(title_);
  if (titleFormat_) renderer_->setTextFormat(titleFormat_);
  const QSizeF natural = renderer_->measureText();
  const double w = pickWidth(std::max(backgroundOriginal_.width(), natural.width() + 2 * padding_));
  const double h =
      pickHeight(std::max(backgroundOriginal_.height(), natural.height() + 2 * padding_));
  setSizeInternal(w, h);
  if (background_ && w > 0 && h > 0) {
    background_->setWidth(w);
    background_->setHeight(h);
    background_->setPosition(0, 0);
  }
  // The title box never exceeds the room inside the padding: with w 100, padding 10 and a title
  // 120 wide, tw is 80 and the title starts at x 10.
  const double tw = std::min(natural.width(), std::max(0.0, w - 2 * padding_));
  renderer_->setTextBox(tw, natural.height());
  if (auto object = renderer_->displayObject()) {
    object->setVisible(!title_.isEmpty());
    object->setPosition((w - tw) / 2.0, (h - natural.height()) / 2.0);
  }
}

}  // namespace platform::controls
