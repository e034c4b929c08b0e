/*
 * Builds the whole page once, from top to bottom, in the constructor. The logo's height decides
 * where the box begins and how tall it is, and the scrolling panel then takes the same rectangle
 * as the box.
 */
#include "physics/view/popup_view/AboutUsView.h"

#include <algorithm>

#include "physics/TextureStr.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace physics::view::popup_view {

namespace {
constexpr double kBoxGap = 50.0;
constexpr double kBoxShorter = 200.0;
constexpr double kTextInset = 50.0;
}  // namespace

AboutUsView::AboutUsView(double h) {
  const double width = PopupViewAbstract::BUTTON_WIDTH;
  // Stays 0 when the language has no logo texture; the box then starts at y 50.
  double logoH = 0.0;
  if (const auto texture =
          getTexture(TextureStr::TEXTURE_ATLAS1, getLocaleString(QStringLiteral("logo")))) {
    auto logo = std::make_shared<platform::display::Image>(texture);
    logo->setPosition(width / 2 - logo->width() / 2, 0);
    logo->setTouchable(false);
    logoH = logo->height();
    addChild(logo);
  }
  // For h 900 and a logo of 120 the box is 580 high, from y 170 to 750, so it ends 150 above h.
  // The floor of 100 keeps a usable box when h is small.
  const double boxH = std::max(100.0, h - logoH - kBoxShorter);
  auto box = std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("text_input")));
  box->setSize(width, boxH);
  box->setPosition(0, logoH + kBoxGap);
  box->setTouchable(false);
  addChild(box);

  auto panel = std::make_shared<base::BasePanelScreen>();
  panel->setSize(width, boxH);
  panel->setPosition(0, box->y());
  content_ = std::make_shared<platform::display::TextField>(
      width - kTextInset, 10, getLocaleString(QStringLiteral("about_us_content")),
      QStringLiteral("Verdana"), 25, QColor(0xE6EAEF));
  content_->setWordWrap(true);
  // The height of 10 is only a start: the field grows downwards with the wrapped text, which gives
  // the panel something to scroll.
  content_->setAutoSize(platform::display::AutoSize::Vertical);
  content_->setHAlign(platform::display::HAlign::Left);
  content_->setPosition(kTextInset / 2, kTextInset / 2);
  content_->setTouchable(false);
  panel->addContent(content_);
  addChild(panel);
}

AboutUsView::~AboutUsView() = default;

}  // namespace physics::view::popup_view
