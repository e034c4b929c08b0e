/*
 * Turns the electric field at a hanging ball's bob into a rotation of its inner container. Each
 * field update first checks that the hook is still there, then probes the field and sets the
 * angle. Touches control the shared flag canabso: a held ball stays straight, and letting go
 * allows the swing and asks for a refresh.
 */
#include "experimentalApparatus/ElecMagnetTool/Ball.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

const QString kAtlas = QStringLiteral("dadada");
// The bob's centre below the suspension point while hanging straight.
constexpr double kBobDrop = 247.0;
constexpr double kForceScale = 10000000.0;
constexpr double kMaxForce = 50.0;

}  // namespace

Ball::Ball() {
  registerPackedAtlas(kAtlas, kAtlas);
  picture = Electricity::ElecPictures::image(*this, kAtlas, QStringLiteral("Ball"));
  picture->setName(QStringLiteral("picture"));
  picture->setPosition(-17, 0);
  compnent->addChild(picture);
  init({{-17, 230}, {19, 230}, {19, 264}, {-17, 264}}, 0.0, false, std::nullopt,
       QPointF(0, kBobDrop), QPointF(0, 280));
  compnent->setRotation(0.0);
  // Runs before the standard touch handling, which starts when the ball reaches the stage.
  addTouchListener([this](TouchEvent& e) {
    const auto touch = e.getTouch(this);
    if (!touch) return;
    if (touch->phase() == TouchPhase::Began) {
      canabso = false;
      compnent->setRotation(0.0);
    } else if (touch->phase() == TouchPhase::Ended) {
      canabso = true;
      freshControl();
    }
  });
}

Ball::~Ball() = default;

// The flag alone is not enough: the hook may have been destroyed or taken off the stage since it
// was set.
bool Ball::isHanging() const {
  if (hostFlag == 0) return false;
  const auto hook = host.lock();
  return hook && hook->stageObject() != nullptr;
}

void Ball::setFree() {
  host.reset();
  hostFlag = 0;
  compnent->setRotation(0.0);
}

double Ball::swingAngle(double force) {
  // Infinite forces become the limit with their sign, and NaN fails both comparisons and becomes
  // 0. For example, F = -25 gives -25 / 50 * 20 = -10 degrees.
  if (!std::isfinite(force)) force = force > 0 ? kMaxForce : (force < 0 ? -kMaxForce : 0.0);
  const double size = tenthsOf(std::min(std::fabs(force), kMaxForce)) / 10.0;
  const double signedSize = force < 0 ? -size : size;
  return signedSize / kMaxForce * MAX_ANGLE;
}

// The field passed in is not used; the ball probes for itself. A free ball, or one without a
// probe, keeps its rotation.
void Ball::setElectricField(const QPointF&) {
  if (hostFlag != 0 && !isHanging()) {
    // Its stand is gone: the ball is free and hangs straight.
    setFree();
    return;
  }
  if (hostFlag == 0 || !getElecVFunc) return;
  // Probes where the bob hangs at rest, not where it has swung to, so the current swing does not
  // feed back into the next angle.
  const QPointF rest = onTurnPoint(*compnent) + QPointF(0, kBobDrop);
  const QPointF field = getElecVFunc(rest, QStringList{uid});
  const double angle = swingAngle(txtNum * field.x() / kForceScale);
  compnent->setRotation(canabso ? -angle * M_PI / 180.0 : 0.0);
}

void Ball::setGetElecVFunc(ElecVFunc probe) {
  getElecVFunc = std::move(probe);
}

QString Ball::getPropertySetClassName() const {
  return STATIC_ELECTRY_SET;
}

}  // namespace experimentalApparatus::ElecMagnetTool
