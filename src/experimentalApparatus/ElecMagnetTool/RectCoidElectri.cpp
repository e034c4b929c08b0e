/*
 * Assembles the coil demonstrator from its board, a looping coil clip, an arrow clip, two
 * terminals and two poles, then lets the applied voltage drive both clips. The coil clip shows
 * only whether there is a voltage; the sign reaches the arrow alone.
 */
#include "experimentalApparatus/ElecMagnetTool/RectCoidElectri.h"

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::MovieClip;

namespace {
// Where the coil's pictures stand over the board, as the art draws them.
constexpr double kCoilX = 99.0;
constexpr double kCoilY = 40.0;
}  // namespace

RectCoidElectri::RectCoidElectri() : TwoPoleDemonstrator(ATLAS, {180, -15}, {-209, -210}) {
  Resistance = 1.0;
  compnent->addChild(picture(QStringLiteral("bg")));
  cen = std::make_shared<MovieClip>(pictures(QStringLiteral("cen")), FPS);
  cen->setName(QStringLiteral("cen"));
  cen->setLoop(true);
  cen->stop();
  cen->setTouchable(false);
  cen->setPosition(kCoilX, kCoilY);
  compnent->addChild(cen);
  declareMember(cen->name(), cen);
  jiantou = std::make_shared<MovieClip>(pictures(QStringLiteral("jiantou")), FPS);
  jiantou->setName(QStringLiteral("jiantou"));
  // The arrow clip is kept paused because its frames are states to be picked by number, not an
  // animation.
  jiantou->pause();
  jiantou->setCurrentFrame(ARROW_NONE);
  jiantou->setTouchable(false);
  jiantou->setPosition(154, 71.5);
  compnent->addChild(jiantou);
  declareMember(jiantou->name(), jiantou);

  addTerminal(0, QStringLiteral("bposter0"), {42, 261}, {}, compnent);
  addTerminal(1, QStringLiteral("bposter1"), {320, 261}, {}, compnent);
  left = addPole(QStringLiteral("left"), {-30, 40, 30, 20, 30, {58, 239}});
  right = addPole(QStringLiteral("right"), {30, 40, 30, 20, 30, {259, 239}});
  initFirst();
}

RectCoidElectri::~RectCoidElectri() = default;

void RectCoidElectri::setWorkPower(double volts) {
  // Only an exact zero stops the coil, so a very small voltage still turns it. For example, -1.5 V
  // plays the coil and selects arrow frame 1.
  if (volts == 0.0) {
    cen->stop();
    jiantou->setCurrentFrame(ARROW_NONE);
    return;
  }
  cen->play();
  jiantou->setCurrentFrame(volts > 0.0 ? ARROW_POSITIVE : ARROW_NEGATIVE);
}

}  // namespace experimentalApparatus::ElecMagnetTool
