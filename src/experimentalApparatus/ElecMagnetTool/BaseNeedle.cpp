/*
 * Builds a two-terminal probe needle and passes its touches on to the board that owns it. The
 * board is held weakly and locked for each event, so a needle whose board is gone does nothing.
 * Marking, recomputing and the clean-up after deletion are all left to the board; the needle
 * supplies the tip position.
 */
#include "experimentalApparatus/ElecMagnetTool/BaseNeedle.h"

#include "experimentalApparatus/ElecMagnetTool/DengBan.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

BaseNeedle::BaseNeedle(const QString& atlas, const QString& frame) {
  registerPackedAtlas(atlas, atlas);
  Resistance = 1.0;
  Power = 0.0;

  bposter0 = create_bposter_skin();
  bposter0->setName(QStringLiteral("bposter0"));
  bposter0->setPosition(TERMINAL_POINT.x(), TERMINAL_POINT.y());
  addChild(bposter0);
  // At the origin: never a target for wire heads.
  bposter1 = std::make_shared<utils::DynamicSprite>();
  bposter1->setName(QStringLiteral("bposter1"));
  addChild(bposter1);
  // The tip takes no touches itself; it serves as the reference point that tipGlobalPoint converts
  // to stage coordinates.
  dianSP = getCirSP(TIP_RADIUS);
  dianSP->setName(QStringLiteral("dianSP"));
  dianSP->setPosition(TIP_POINT.x(), TIP_POINT.y());
  dianSP->setTouchable(false);
  addChild(dianSP);
  declareMember(dianSP->name(), dianSP);
  // The picture lies above the hidden terminal and tip.
  picture = Electricity::ElecPictures::image(*this, atlas, frame);
  addChild(picture);
  // Declared under the frame name, so the picture's lookup name differs between needles with
  // different frames.
  declareMember(frame, picture);

  // The terminals are registered under their display names, so the names must be set before this.
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());
  bindPosterAry = {bposter0, bposter1};

  addTouchListener([this](TouchEvent& event) { touched(event); });
}

BaseNeedle::~BaseNeedle() = default;

std::optional<QPointF> BaseNeedle::tipGlobalPoint() const {
  if (!stage()) return std::nullopt;
  return dianSP->localToGlobal(QPointF(0, 0));
}

void BaseNeedle::touched(TouchEvent& event) {
  const auto board = dengBan();
  if (!board) return;
  if (const auto began = event.getTouch(this, TouchPhase::Began)) {
    // Exactly two taps place a mark; a touch with a tap count of three does not add another.
    if (began->tapCount() == 2) board->addBiaoJi(*this);
  }
  // The bench moves the needle after this handler: the end of the touch sees where it stopped.
  if (event.getTouch(this, TouchPhase::Moved) || event.getTouch(this, TouchPhase::Ended)) {
    // Runs on the end of a touch as well, because a move event is handled before the needle has
    // reached its new place.
    board->needleMoves();
  }
}

void BaseNeedle::deletedFromBench(physics::view::BodyView& bench) {
  // Passes the bench on so that the board can change it, now that this needle's removal is over.
  if (const auto board = dengBan()) board->needleDeleted(bench);
}

}  // namespace experimentalApparatus::ElecMagnetTool
