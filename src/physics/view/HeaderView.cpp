#include "physics/view/HeaderView.h"

#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "platform/display/Image.h"

namespace physics::view {

HeaderView::HeaderView() {
  background_ = getImage(TextureStr::TEXTURE_ATLAS1, QStringLiteral("title_bg"));
  AppStr::HEADER_VIEW_HEIGHT = background_->height();
  background_->setWidth(AppStr::W);
  addChild(background_);
}

}  // namespace physics::view
