/*
 * Shows a column of labelled switches on a background that setData() sizes to the list and show()
 * then uses to place the pop-up. Call setData() first, since show() reads the background's size
 * once.
 */
#include "physics/view/EyeAlertView.h"

#include <QColor>

#include "physics/TextureStr.h"
#include "physics/model/vo/EyeDataVO.h"
#include "physics/view/ViewPicture.h"
#include "physics/view/component/KVLabelToggleSwitch.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Texture.h"

namespace physics::view {

EyeAlertView::EyeAlertView() {
  const auto texture = findTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("toolset_pop_small"));
  if (texture) {
    background_ =
        std::make_shared<platform::display::Scale9Image>(texture, QRectF(50, 50, 170, 54));
  } else {
    // Without the picture a transparent quad stands in, so background_ is never null and sizing
    // and placing still work.
    background_ = std::make_shared<platform::display::Quad>(1, 1, QColor(0, 0, 0, 0));
  }
  addChild(background_);
  sizeBackground(240, 400);
}

void EyeAlertView::sizeBackground(double width, double height) {
  if (auto* nine = dynamic_cast<platform::display::Scale9Image*>(background_.get())) {
    nine->setSize(width, height);
  } else if (auto* quad = dynamic_cast<platform::display::Quad*>(background_.get())) {
    quad->setSize(width, height);
  }
}

void EyeAlertView::setData(const std::shared_ptr<platform::controls::ListCollection>& list) {
  for (const auto& s : switches_) s->removeFromParent(true);
  switches_.clear();
  const int n = list ? list->length() : 0;
  // One row more than the entries leaves room for the margins: 3 entries give 80 * 4 = 320, with
  // switches at y 50, 130 and 210.
  sizeBackground(WIDTH, ROW * (n + 1));
  for (int i = 0; i < n; ++i) {
    const auto entry = model::vo::EyeDataVO::fromVariant(list->getItemAt(i));
    // A skipped entry leaves its row empty, because y follows the list index.
    if (!entry) continue;
    auto toggle = std::make_shared<component::KVLabelToggleSwitch>();
    toggle->setText(entry->label);
    toggle->broadCastString = entry->broadCastString;
    toggle->setPosition(60, ROW * i + 50);
    addChild(toggle);
    switches_.push_back(std::move(toggle));
  }
}

void EyeAlertView::show(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
                        double x, double y) {
  if (!container) return;
  container->addChild(self());
  // A 320 by 320 background shown at (1000, 900) puts the pop-up at (840, 580).
  setPosition(x - background_->width() / 2, y - background_->height());
}

}  // namespace physics::view
