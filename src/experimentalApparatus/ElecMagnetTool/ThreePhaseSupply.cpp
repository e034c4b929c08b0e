/*
 * Presents a constant source with a touchable switch. The constructor places the pictures, lets
 * addPosts join the circuit parts and then gives bar1_ its EMF. The touch handler follows a press
 * from Began to Ended and changes only the switch picture and the drag lock, so the circuit sees
 * the same source in either position.
 */
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseSupply.h"

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_DataType.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::ElecPictures;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

const QString kOff = QStringLiteral("off.png");
const QString kOn = QStringLiteral("on.png");

}  // namespace

ThreePhaseSupply::ThreePhaseSupply() {
  registerPackedAtlas(ATLAS, ATLAS);
  setCategory(_DataType::isPower);

  body = ElecPictures::image(*this, ATLAS, QStringLiteral("dianyuan.png"));
  addChild(body);
  declareMember(QStringLiteral("body"), body);
  kaiguan = ElecPictures::image(*this, ATLAS, kOff);
  kaiguan->setName(QStringLiteral("kaiguan"));
  kaiguan->setPosition(90.0, 160.0);
  addChild(kaiguan);
  declareMember(kaiguan->name(), kaiguan);
  addPosts(ATLAS, QStringLiteral("post"), {QPointF(60, 250), QPointF(120, 250), QPointF(180, 250)});
  // The EMF sits in series with bar1_'s own 1 ohm: a 2-ohm load between bposter0 and bposter1
  // draws 1 A and gets 2 V.
  bar1_->Power = EMF;

  const auto alive = lifetime();
  // The listener holds a raw this, so it checks the lifetime token before using the object.
  kaiguan->addTouchListener([this, alive](TouchEvent& event) {
    if (!alive.expired()) switchTouched(event);
  });
}

ThreePhaseSupply::~ThreePhaseSupply() = default;

void ThreePhaseSupply::switchTouched(TouchEvent& event) {
  // Touches that are not on the switch yield nothing here and keep their normal handling.
  const auto touch = event.getTouch(kaiguan.get());
  if (!touch) return;
  if (touch->phase() == TouchPhase::Began) {
    // The bench neither selects nor drags the supply while the switch is held.
    switchTouchBegan_ = true;
    // This lock lasts until the matching Ended below releases it.
    setCannotSystemDrag(true);
  } else if (touch->phase() == TouchPhase::Ended && switchTouchBegan_) {
    // Wherever the finger ends, the switch flips and the shell never sees the end, so no
    // panel opens.
    switchTouchBegan_ = false;
    event.stopPropagation();
    setCannotSystemDrag(false);
    // The state flips before the picture is chosen, so the first tap shows on.png. If the texture
    // is missing, the state still changes and the old picture stays.
    switchOn_ = !switchOn_;
    const auto texture = getTexture(ATLAS, switchOn_ ? kOn : kOff);
    if (texture) kaiguan->setTexture(texture);
    kaiguan->setPosition(90.0, 160.0);
  }
}

}  // namespace experimentalApparatus::ElecMagnetTool
