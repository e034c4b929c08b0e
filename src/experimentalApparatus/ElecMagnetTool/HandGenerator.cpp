/*
 * Turns finger drags on a wheel's grip into a voltage for the circuit. The constructor assembles
 * the pictures, terminals and poles and registers the grip's gesture, which arrives in
 * onGripTouch. Touch-down stores the starting angles, each move turns wheel and coil and sends a
 * signed EMF through updateVolt, and a delayed call or the lift brings it back to zero. At most
 * one such call is pending, held in zeroTime_, and it is cancelled before a new one is made.
 */
#include "experimentalApparatus/ElecMagnetTool/HandGenerator.h"

#include <cmath>

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/anim/Juggler.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "tixaGesture/GestureManager.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::Sprite;
using platform::display::TouchPhase;

namespace {

constexpr double kGripSize = 50.0;
// Ten degrees: how near both angles must be to the seam between 2 pi and 0 for a jump to count as
// crossing it.
constexpr double kEpsilon = M_PI / 18.0;

// Into -pi..pi, as the display keeps rotations.
double reduced(double radians) {
  // Subtracts the nearest whole number of turns, so 3.5 becomes about -2.78.
  return std::remainder(radians, 2.0 * M_PI);
}

}  // namespace

HandGenerator::HandGenerator() : TwoPoleDemonstrator(ATLAS, {237, -15}, {-231, -191}) {
  Resistance = 0.1;
  setCategory(_DataType::isPower);

  addChild(picture(QStringLiteral("bg")));

  core = picture(QStringLiteral("xianquan"));
  core->setName(QStringLiteral("core"));
  core->setPivot(42, 42);
  core->setPosition(370, 300);
  addChild(core);

  runner = std::make_shared<Sprite>();
  runner->setName(QStringLiteral("runner"));
  lun = picture(QStringLiteral("lun"));
  runner->addChild(lun);
  // The wheel's centre, taken from its nominal size; the grip lies outside the wheel.
  const QPointF pivot(WHEEL_SIZE / 2.0, WHEEL_SIZE / 2.0);
  // With the pivot at (85, 85), the runner's position is also the wheel's centre; wheelCentre
  // relies on this.
  runner->setPivot(pivot.x(), pivot.y());
  offR = std::atan2(pivot.y() + GRIP_DY, pivot.x() + GRIP_DX);
  // The crank handle the grip stands for.
  auto handle = picture(QStringLiteral("shoubing"));
  // Lets touches through the picture, so that the grip square receives them.
  handle->setTouchable(false);
  // Centres the picture on the grip square, whose corner is at (-25, 155) and whose centre is
  // therefore at (0, 180).
  handle->setPosition(pivot.x() + GRIP_DX + kGripSize / 2.0 - handle->width() / 2.0,
                      pivot.y() + GRIP_DY + kGripSize / 2.0 - handle->height() / 2.0);
  runner->addChild(handle);
  grip = getRealRectSP(QRectF(0, 0, kGripSize, kGripSize));
  grip->setName(QStringLiteral("button_grip"));
  // The touch lands on the square's picture: it carries the name too, so a tap on the grip
  // opens no panel.
  if (grip->numChildren() > 0) grip->getChildAt(0)->setName(grip->name());
  grip->setPosition(pivot.x() + GRIP_DX, pivot.y() + GRIP_DY);
  runner->addChild(grip);
  runner->setPosition(150, 130);
  addChild(runner);

  auto screw = picture(QStringLiteral("luosi"));
  screw->setPosition(127, 108);
  addChild(screw);
  auto posts = picture(QStringLiteral("jiexianzhu"));
  posts->setPosition(242, 280);
  addChild(posts);

  addTerminal(0, QStringLiteral("bposter0"), {263, 368}, QStringLiteral("post"));
  addTerminal(1, QStringLiteral("bposter1"), {447, 368}, QStringLiteral("post"));

  magLR1 = addPole(QStringLiteral("magLR1"), {30, 50, 140, 0, 70, {297, 207}});
  magLR2 = addPole(QStringLiteral("magLR2"), {-30, 50, 140, 50, 70, {391, 207}});

  // The gesture manager holds the callback outside this object, so the callback checks that the
  // generator still exists before using it.
  const auto alive = lifetime();
  tixaGesture::data::GestureVars vars;
  vars.onTouch([this, alive](const tixaGesture::data::TouchList& touches) {
    if (!alive.expired()) onGripTouch(touches);
  });
  tixaGesture::GestureManager::add(grip, vars);
  initFirst();
}

HandGenerator::~HandGenerator() {
  cancelReset();
}

void HandGenerator::updateVolt(double volts) {
  applyEmf(volts, false);
}

double HandGenerator::emfFor(double travel, double dpi) const {
  // With the default values the factor is 100 x 0.1 x 2 = 20 per inch: a move of 30 at 160 dpi
  // gives 3.75, cut to 3. Moves shorter than a twentieth of an inch give 0.
  return std::trunc(double(genN) * genB * double(genL) * (travel / dpi));
}

double HandGenerator::signedEmf(double emf, double previous, double theta) {
  const double full = 2.0 * M_PI;
  // Crossing the seam forwards, say from 355 to 3 degrees, lowers the angle although the wheel
  // turned the positive way, so this case comes before the plain comparison. The reverse, 3 to
  // 355, is negative. An unchanged angle keeps the positive sign.
  if (previous > full - kEpsilon && theta < kEpsilon) return emf;
  if ((previous < kEpsilon && theta > full - kEpsilon) || theta < previous) return -emf;
  return emf;
}

QPointF HandGenerator::wheelCentre() const {
  return QPointF(runner->x(), runner->y());
}

void HandGenerator::cancelReset() {
  // Calling this with nothing pending is harmless, so every path that ends or renews a gesture can
  // do so.
  if (!zeroTime_) return;
  platform::anim::Juggler::main().remove(zeroTime_.get());
  zeroTime_.reset();
}

void HandGenerator::onGripTouch(const tixaGesture::data::TouchList& touches) {
  if (touches.empty() || !touches.front()) return;
  const auto& touch = touches.front();
  const QPointF at = touch->getLocation(*this);
  const QPointF centre = wheelCentre();
  const double angle = std::atan2(at.y() - centre.y(), at.x() - centre.x());
  switch (touch->phase()) {
    case TouchPhase::Began:
      setCannotSystemDrag(true);
      // Rotation and finger angle are stored together, so the wheel turns by their difference and
      // does not jump to the finger.
      downRota = runner->rotation();
      downAng = angle;
      startP = touch->globalPosition();
      // Adding pi moves the display's -pi..pi range to the 0..2 pi that signedEmf expects.
      oldRota = runner->rotation() + M_PI;
      break;
    case TouchPhase::Moved: {
      cancelReset();
      // The wheel turns through the angle the finger turned about its centre since touch-down,
      // from the first move on.
      const double rotation = reduced(downRota + angle - downAng);
      runner->setRotation(rotation);
      // The ratio has to stay a whole number: when the wheel's angle wraps by one turn, the coil
      // then shifts by six full turns and shows no jump.
      core->setRotation(reduced(COIL_RATIO * rotation));
      const QPointF now = touch->globalPosition();
      const double travel = std::hypot(now.x() - startP.x(), now.y() - startP.y());
      // Moves the start along, so the next travel covers one move and not the whole drag.
      startP = now;
      const double theta = runner->rotation() + M_PI;
      const double emf =
          signedEmf(emfFor(travel, platform::device::DeviceInfo::screenDpi()), oldRota, theta);
      updateVolt(emf);
      oldRota = theta;
      // Owned by this generator: dropped unrun once it is gone.
      zeroTime_ = platform::anim::Juggler::main().delayCall(lifetime(), RESET_SECONDS, [this] {
        // The call is already running, so its handle is only dropped; resetPending then reports
        // false.
        zeroTime_.reset();
        updateVolt(0.0);
      });
      break;
    }
    case TouchPhase::Ended:
      cancelReset();
      setCannotSystemDrag(false);
      updateVolt(0.0);
      break;
    default:
      break;
  }
}

void HandGenerator::removed(platform::display::Event& event) {
  // Stops the delayed call and the grip's gesture before the base handles the removal.
  cancelReset();
  tixaGesture::GestureManager::removeAll(grip);
  TwoPoleDemonstrator::removed(event);
}

}  // namespace experimentalApparatus::ElecMagnetTool
