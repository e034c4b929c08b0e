/*
 * Shows a picture with a close button and turns finished touches into either closing the view or
 * opening a page. The constructor only sets up the sprites and the touch listener; build must
 * succeed before there is a picture to see or tap. Both sprites hang under the view, so removing
 * it takes them along.
 */
#include "physics/view/AdView.h"

#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/utils/OpenWindow.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/net/HttpClient.h"

namespace physics::view {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

AdView::AdView(QByteArray bytes, QString clickurl_)
    : by(std::move(bytes)), clickurl(std::move(clickurl_)) {
  imgSP = std::make_shared<platform::display::Sprite>();
  avclose = std::make_shared<platform::display::Sprite>();
  if (const auto icon = getImage(TextureStr::TEXTURE_ATLAS1, QStringLiteral("avclose"))) {
    avclose->addChild(icon);
  }
  addChild(imgSP);
  addChild(avclose);
  addTouchListener([this](TouchEvent& event) { touched(event); });
}

AdView::~AdView() = default;

bool AdView::build(std::optional<QImage> decoded) {
  // An image decoded beforehand skips this step; both routes share the check below.
  if (!decoded) decoded = platform::net::HttpClient::decodePicture(by, QSize(MAX_SIDE, MAX_SIDE));
  if (!decoded) return false;
  picture_ =
      std::make_shared<platform::display::Image>(platform::display::Texture::fromImage(*decoded));
  imgSP->addChild(picture_);
  const double w = std::max(picture_->width(), avclose->width());
  const double h = std::max(picture_->height(), avclose->height());
  // The close button sits centred on the picture's top-right corner.
  avclose->setPosition(picture_->width() - avclose->width() / 2, -avclose->height() / 2);
  // Centring uses the wider and the taller of picture and button: on the 2048-wide scene a
  // 600-wide picture puts the view at x = 724.
  setPosition((AppStr::W - w) / 2, (AppStr::H - h) / 2);
  return true;
}

void AdView::touched(TouchEvent& event) {
  const auto touch = event.getTouch(this, TouchPhase::Ended);
  if (!touch) return;
  // A touch keeps the target it began on.
  const auto target = touch->target();
  if (!target) return;
  // The button is tested first because its lower-left quarter overlaps the picture, where both
  // would match.
  if (touch->isTouching(*avclose)) {
    close();
  } else if (picture_ && touch->isTouching(*imgSP)) {
    if (!clickurl.isEmpty()) utils::OpenWindow::open(clickurl);
  }
}

void AdView::close() {
  removeFromParent();
  dispose();
}

}  // namespace physics::view
