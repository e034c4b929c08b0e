/*
 * Moves a rod between two poles under four buttons and sets the branch's EMF to suit the motion. A
 * press stores a direction in dx or dy, applies the voltage and makes sure the frame step is
 * running. Each step then moves bangSP, which carries the rod and both terminals, and updates the
 * attached wires. Sideways travel ends by itself at its limit, while vertical travel reverses at
 * each limit until another button is pressed.
 */
#include "experimentalApparatus/ElecMagnetTool/TwoPoles.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::Sprite;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
constexpr double kButtonY = 343.0;
}

TwoPoles::TwoPoles() : TwoPoleDemonstrator(ATLAS, {203, 0}, {-200, -171}) {
  Resistance = 1.0;

  // The back picture, the rod's sprite and the front picture are added in that order, so the rod
  // appears to pass between them.
  auto back = picture(QStringLiteral("cis"));
  back->setPosition(0, 162);
  addChild(back);

  bangSP = std::make_shared<Sprite>();
  bangSP->setName(QStringLiteral("bangSP"));
  addChild(bangSP);
  bang = picture(QStringLiteral("bang"));
  bang->setPosition(6.25, 45);
  bangSP->addChild(bang);
  // The terminals are children of bangSP and shift with the rod, which is why step() calls
  // updateBinds after each move.
  addTerminal(0, QStringLiteral("bposter0"), {10, 261}, {}, bangSP);
  addTerminal(1, QStringLiteral("bposter1"), {414, 66}, {}, bangSP);

  auto front = picture(QStringLiteral("cin"));
  front->setPosition(0, 0);
  addChild(front);

  button_shang = makeButton(QStringLiteral("shang"), 0);
  button_xia = makeButton(QStringLiteral("xia"), 117);
  button_zuo = makeButton(QStringLiteral("zuo"), 234);
  button_you = makeButton(QStringLiteral("you"), 351);

  magLR1 = addPole(QStringLiteral("magLR1"), {30, 50, 21, 0, 0, {176, 23}});
  magLR2 = addPole(QStringLiteral("magLR2"), {-30, 50, 21, 0, 0, {176, 198}});
  initFirst();
}

TwoPoles::~TwoPoles() = default;

std::shared_ptr<platform::display::Image> TwoPoles::makeButton(const QString& region, double x) {
  auto button = picture(region);
  button->setName(QStringLiteral("button_") + region);
  button->setPosition(x, kButtonY);
  addChild(button);
  declareMember(button->name(), button);
  // The listener keeps a raw pointer, used to identify the button; a shared pointer stored in the
  // button's own listener would keep the button alive in a cycle.
  const platform::display::Image* self = button.get();
  const auto alive = lifetime();
  button->addTouchListener([this, self, alive](TouchEvent& e) {
    if (!alive.expired()) buttonTouch(self, e);
  });
  return button;
}

void TwoPoles::buttonTouch(const platform::display::Image* button, TouchEvent& event) {
  const auto touch = event.getTouch(button);
  // Only the start of a press counts, so holding or releasing a button has no further effect.
  if (!touch || touch->phase() != TouchPhase::Began) return;
  double volts = 0.0;
  if (button == button_shang.get()) {
    dx = -STEP;
    dy = 0.0;
    volts = -EMF;
  } else if (button == button_xia.get()) {
    dx = STEP;
    dy = 0.0;
    volts = EMF;
  } else if (button == button_zuo.get()) {
    // Vertical motion leaves volts at 0, so the rod moves without an EMF.
    dx = 0.0;
    dy = STEP;
  } else {
    // The remaining button halts the rod where it is: step() finds both speeds zero and moves
    // nothing.
    dx = 0.0;
    dy = 0.0;
  }
  updateVolt(volts);
  startFrameStep([this](double) { step(); });
}

void TwoPoles::updateVolt(double volts) {
  applyEmf(volts, true);
}

void TwoPoles::step() {
  // Each button zeroes at least one of dx and dy, so the rod never moves diagonally.
  if (dx != 0.0) {
    double x = bangSP->x() + dx;
    bool atEnd = false;
    if (x <= MIN_X) {
      x = MIN_X;
      atEnd = true;
    } else if (x >= MAX_X) {
      x = MAX_X;
      atEnd = true;
    }
    bangSP->setX(x);
    updateBinds();
    // Stopping comes after the final position and wires are set. Pressing again towards a limit
    // already reached applies the EMF until the next step, which clamps, stops and returns it to
    // 0.
    if (atEnd) stop();
  } else if (dy != 0.0) {
    double y = bangSP->y() + dy;
    if (y <= MIN_Y) {
      y = MIN_Y;
      // Reversing the sign while sitting exactly on the limit makes the next frame move back into
      // the range.
      dy = -dy;
    } else if (y >= MAX_Y) {
      y = MAX_Y;
      dy = -dy;
    }
    bangSP->setY(y);
    updateBinds();
  }
}

void TwoPoles::stop() {
  dx = 0.0;
  dy = 0.0;
  stopFrameStep();
  updateVolt(0.0);
}

}  // namespace experimentalApparatus::ElecMagnetTool
