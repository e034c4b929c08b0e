#pragma once

#include <memory>

#include "platform/controls/ITextRenderer.h"
#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform::controls {

// The default text renderer: a device-font TextField (CJK falls back to a CJK font). A format
// font that names a registered BitmapFont draws with that font's family.
class TextFieldTextRenderer : public display::Sprite, public ITextRenderer {
  LAB_CLASS_NAME("platform.controls", TextFieldTextRenderer)
 public:
  TextFieldTextRenderer();
  static std::shared_ptr<TextFieldTextRenderer> create(std::shared_ptr<TextFormat> format = {});

  std::shared_ptr<display::DisplayObject> displayObject() override { return self(); }
  QString text() const override { return field_->text(); }
  void setText(const QString& text) override;
  std::shared_ptr<TextFormat> textFormat() const override { return format_; }
  void setTextFormat(std::shared_ptr<TextFormat> format) override;
  bool wordWrap() const override { return wordWrap_; }
  void setWordWrap(bool value) override { wordWrap_ = value; }
  QSizeF measureText(double maxWidth = UNBOUNDED) override;
  void setTextBox(double width, double height) override;

  // Vertical placement of the text in its box (centred by default).
  void setVerticalAlign(display::VAlign value) { field_->setVAlign(value); }
  const std::shared_ptr<display::TextField>& textField() const { return field_; }

 private:
  void applyFormat();

  std::shared_ptr<display::TextField> field_;
  std::shared_ptr<TextFormat> format_;
  bool wordWrap_ = false;
};

}  // namespace platform::controls
