/*
 * Provides a voltage source that a tap on its switch turns on and off. The constructor registers
 * the pictures and the two binding posts, places them from a position table and listens for
 * touches on the switch. Those pass through switchTouched to toggle, where the on state, switch
 * frame, Power and the dianya picture change together.
 */
#include "experimentalApparatus/ElecMagnetTool/HighVoltagePower.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::ElecPictures;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

HighVoltagePower::HighVoltagePower() {
  registerPackedAtlas(ATLAS, ATLAS);
  setCategory(_DataType::isPower);
  Resistance = 1.0;
  Power = 0.0;

  bg = ElecPictures::image(*this, ATLAS, QStringLiteral("bg"));
  addChild(bg);
  declareMember(QStringLiteral("bg"), bg);
  bposter0 = ElecPictures::marker(*this, ATLAS, QStringLiteral("bposter00000"),
                                  QStringLiteral("bposter0"));
  bposter1 = ElecPictures::marker(*this, ATLAS, QStringLiteral("bposter10000"),
                                  QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());
  bindPosterAry = {bposter0, bposter1};

  kaiguan = std::make_shared<platform::display::MovieClip>(
      ElecPictures::frames(*this, ATLAS, QStringLiteral("kaiguan")), 1.0);
  kaiguan->setName(QStringLiteral("button_kaiguan"));
  // Paused so that the frame shows the state alone: 0 for off, 1 for on.
  kaiguan->pause();
  kaiguan->setCurrentFrame(0);
  addChild(kaiguan);
  declareMember(QStringLiteral("kaiguan"), kaiguan);
  dianya = ElecPictures::image(*this, ATLAS, QStringLiteral("dianya"));
  dianya->setPivot(-4.25, -3.15);
  dianya->setTouchable(false);
  // Hidden at first because the supply starts off; toggle shows it.
  dianya->setVisible(false);
  addChild(dianya);
  declareMember(QStringLiteral("dianya"), dianya);

  // The keys repeat the member names used above, so renaming a member means renaming its key here
  // too.
  xyMessage = QStringLiteral(
      R"({"bg":{"x":0,"y":0},"bposter0":{"x":27.55,"y":32.05},"bposter1":{"x":216.05,"y":32.55},)"
      R"("dianya":{"x":65.05,"y":40.8},"kaiguan":{"x":193.55,"y":71.05},)"
      R"("proSet":{"x":124.2,"y":-49.6}})");
  updateXY();

  // Guards the callback, which captures a plain pointer to this supply.
  const auto alive = lifetime();
  kaiguan->addTouchListener([this, alive](TouchEvent& event) {
    if (!alive.expired()) switchTouched(event);
  });
}

HighVoltagePower::~HighVoltagePower() = default;

void HighVoltagePower::switchTouched(TouchEvent& event) {
  const auto touch = event.getTouch(kaiguan.get());
  // No touch on the switch in this event leaves the state as it is.
  if (!touch) return;
  // A touch that began on the switch toggles once when it ends, wherever it was dragged.
  if (touch->phase() == TouchPhase::Began) {
    switchTouchBegan_ = true;
  } else if (touch->phase() == TouchPhase::Ended && switchTouchBegan_) {
    // Cleared before toggling, so one press gives one flip and an end without a beginning gives
    // none.
    switchTouchBegan_ = false;
    toggle();
  }
}

void HighVoltagePower::toggle() {
  on_ = !on_;
  kaiguan->setCurrentFrame(on_ ? 1 : 0);
  // Power has to be set before diyChanged, which makes the circuits solve again with the new
  // value.
  Power = on_ ? ON_VOLTS : 0.0;
  diyChanged();
  dianya->setVisible(on_);
}

}  // namespace experimentalApparatus::ElecMagnetTool
