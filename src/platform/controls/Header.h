#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/controls/ITextRenderer.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A bar with a centred title over an optional background skin (stretched to the bar).
// Without an explicit size it measures the larger of its skin and its title plus padding.
class Header : public Control {
  LAB_CLASS_NAME("platform.controls", Header)
 public:
  using TitleFactory = std::function<std::shared_ptr<ITextRenderer>()>;

  Header();

  const QString& title() const { return title_; }
  void setTitle(const QString& title);
  // None keeps the renderer's own format.
  void setTitleFormat(std::shared_ptr<TextFormat> format);
  void setTitleFactory(TitleFactory factory);
  std::shared_ptr<ITextRenderer> titleRenderer();
  void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
  void setPadding(double value);

 protected:
  void draw() override;

 private:
  QString title_;
  std::shared_ptr<TextFormat> titleFormat_;
  TitleFactory factory_;
  bool factoryChanged_ = true;
  std::shared_ptr<ITextRenderer> renderer_;
  std::shared_ptr<display::DisplayObject> background_;
  QSizeF backgroundOriginal_{0, 0};
  double padding_ = 10.0;
};

}  // namespace platform::controls
