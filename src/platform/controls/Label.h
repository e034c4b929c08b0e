#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/controls/ITextRenderer.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A text label drawn by a text renderer: the global default renderer unless a factory of its
// own is given. Without an explicit size it measures its text (wrapped at the explicit width
// when word wrap is on); with one, the text is laid out in that box.
class Label : public Control {
  LAB_CLASS_NAME("platform.controls", Label)
 public:
  using TextRendererFactoryFn = std::function<std::shared_ptr<ITextRenderer>()>;

  Label();
  explicit Label(const QString& text);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  // The format shared with the renderer; none keeps the renderer's own.
  const std::shared_ptr<TextFormat>& textFormat() const { return format_; }
  void setTextFormat(std::shared_ptr<TextFormat> format);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool value);
  void setTextRendererFactory(TextRendererFactoryFn factory);
  // The renderer in use (made on first validation).
  std::shared_ptr<ITextRenderer> textRenderer();

 protected:
  void initialize() override;
  void draw() override;

 private:
  void createRenderer();

  QString text_;
  std::shared_ptr<TextFormat> format_;
  bool wordWrap_ = false;
  TextRendererFactoryFn factory_;
  bool factoryChanged_ = true;
  std::shared_ptr<ITextRenderer> renderer_;
};

}  // namespace platform::controls
