#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/controls/Header.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A scroll container with a header bar above its scrolling content. The header (from the
// header factory, else a plain Header) is made once a title or a factory is given; a panel with
// neither has no header and scrolls over its whole height.
class Panel : public ScrollContainer {
  LAB_CLASS_NAME("platform.controls", Panel)
 public:
  using HeaderFactory = std::function<std::shared_ptr<Header>()>;

  Panel();
  ~Panel() override;

  const QString& title() const { return title_; }
  void setTitle(const QString& title);
  void setHeaderFactory(HeaderFactory factory);
  // The header in use, or none.
  std::shared_ptr<Header> header();

 protected:
  double measureChromeTop(double width) override;
  void layoutChrome(double width, double height) override;

 private:
  void ensureHeader();

  QString title_;
  HeaderFactory headerFactory_;
  bool headerInvalid_ = true;
  std::shared_ptr<Header> header_;
};

}  // namespace platform::controls
