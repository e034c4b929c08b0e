/*
 * Shows the cloth's picture and turns touches on it into a rubbing mode that the rule pass can
 * read from G_R.
 */
#include "experimentalApparatus/ElecMagnetTool/RubbingCloth.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

RubbingCloth::RubbingCloth(int mode, const QString& atlas, const QString& region) : mode_(mode) {
  isYuan = false;
  isDragDownCheck = false;
  registerPackedAtlas(atlas, atlas);
  picture = Electricity::ElecPictures::image(*this, atlas, region);
  picture->setName(QStringLiteral("picture"));
  compnent->addChild(picture);
  initFirst();
  picture->addTouchListener([this](TouchEvent& e) {
    const auto touch = e.getTouch(picture.get());
    if (!touch) return;
    // Pressing sets the mode but runs no pass; the first move does that.
    if (touch->phase() == TouchPhase::Began) G_R = mode_;
    // The mode is cleared before freshControl runs below, so the pass made on release already sees
    // this cloth as not rubbing.
    if (touch->phase() == TouchPhase::Ended) G_R = 0;
    if (touch->phase() == TouchPhase::Moved || touch->phase() == TouchPhase::Ended) {
      freshControl();
    }
  });
}

RubbingCloth::~RubbingCloth() = default;

}  // namespace experimentalApparatus::ElecMagnetTool
