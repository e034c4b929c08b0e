/*
 * Turns a coil picture by picture, driven by voltage or by a finger. setWorkPower records the
 * direction in index and starts the motion, and step converts elapsed time into due pictures until
 * the rest picture for that direction is reached. onTurn clears stat while the finger is down,
 * which suspends the stop at the rest picture, and restarts a driven coil on release.
 */
#include "experimentalApparatus/ElecMagnetTool/ElectriMotorElectri.h"

#include <cmath>

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

ElectriMotorElectri::ElectriMotorElectri() : TwoPoleDemonstrator(ATLAS, {232, -15}, {-214, -185}) {
  addChild(picture(QStringLiteral("bg")));
  // Shown picture by picture from the frame step, which checks every picture it passes for
  // the balance picture whatever the display's frame rate; never played by the juggler.
  center = std::make_shared<platform::display::MovieClip>(pictures(QStringLiteral("cen")), FPS);
  center->setName(QStringLiteral("center"));
  center->setLoop(true);
  center->pause();
  center->setCurrentFrame(0);
  center->setTouchable(false);
  center->setPosition(124.8, 47.8);
  addChild(center);
  declareMember(center->name(), center);

  addTerminal(0, QStringLiteral("bposter0"), {164, 409});
  addTerminal(1, QStringLiteral("bposter1"), {300, 409});

  btn = getRealRectSP(QRectF(0, 0, 200, 150));
  btn->setName(QStringLiteral("btn"));
  btn->setPosition(90, 30);
  addChild(btn);
  // The button is a shared object that others may hold longer than the motor, so the listener
  // checks the lifetime token before using this.
  const auto alive = lifetime();
  btn->addTouchListener([this, alive](TouchEvent& e) {
    if (!alive.expired()) onTurn(e);
  });

  addPole(QStringLiteral("magLR1"), {30, 78, 303, 0, 151, {15, 0}});
  addPole(QStringLiteral("magLR2"), {-30, 78, 303, 78, 151, {362, 0}});
  startFrameStep([this](double seconds) { step(seconds); });
  initFirst();
}

ElectriMotorElectri::~ElectriMotorElectri() = default;

int ElectriMotorElectri::shownPicture() const {
  return center->currentFrame();
}

int ElectriMotorElectri::pictureCount() const {
  return center->numFrames();
}

void ElectriMotorElectri::setWorkPower(double volts) {
  if (volts == 0.0) {
    // Without voltage the coil stays on the picture it has reached, and the fraction of a picture
    // still due is dropped.
    index = 0;
    playing_ = false;
    due_ = 0.0;
  } else {
    index = volts > 0.0 ? 1 : 2;
    // Set even if the coil already rests correctly; the next step then stops it before it moves.
    playing_ = true;
  }
}

bool ElectriMotorElectri::atBalance() const {
  return (index == 1 && shownPicture() == POSITIVE_REST) ||
         (index == 2 && shownPicture() == NEGATIVE_REST);
}

void ElectriMotorElectri::step(double seconds) {
  if (!playing_) return;
  if (std::isfinite(seconds) && seconds > 0.0) due_ += seconds * FPS;
  // Checked before every picture the coil moves on, so a slow frame that moves it by several
  // pictures still stops it on its balance picture.
  for (;;) {
    // With a positive voltage, picture 6 shown and 2.5 pictures due, one turn reaches 7, and the
    // next check stops there and discards the remaining 1.5.
    if (stat && atBalance()) {
      playing_ = false;
      due_ = 0.0;
      return;
    }
    // The small tolerance lets a frame of one sixtieth of a second count as a whole picture
    // despite rounding.
    if (due_ < 1.0 - 1e-9) return;
    due_ -= 1.0;
    turnCoil(1);
  }
}

void ElectriMotorElectri::turnCoil(int by) {
  const int count = pictureCount();
  if (count == 0) return;
  // Adding count before the second remainder keeps backward turns in range: with 30 pictures,
  // going back from 0 gives 29.
  center->setCurrentFrame(((shownPicture() + by) % count + count) % count);
}

void ElectriMotorElectri::onTurn(TouchEvent& event) {
  const auto touch = event.getTouch(btn.get());
  if (!touch) return;
  const double x = touch->globalX();
  switch (touch->phase()) {
    case TouchPhase::Began:
      // Keeps the whole apparatus from being dragged while the finger turns the coil; Ended
      // releases it.
      setCannotSystemDrag(true);
      frame = int(x);
      stat = false;
      break;
    case TouchPhase::Moved:
      // Moving left turns the coil forwards and moving right turns it back, by one picture per
      // event however far the finger went.
      if (x < frame) {
        turnCoil(1);
      } else if (x > frame) {
        turnCoil(-1);
      }
      frame = int(x);
      break;
    case TouchPhase::Ended:
      stat = true;
      setCannotSystemDrag(false);
      // A driven coil runs on from where the hand left it to its rest picture; an undriven one
      // stays put.
      if (index != 0) playing_ = true;
      break;
    default:
      break;
  }
}

}  // namespace experimentalApparatus::ElecMagnetTool
