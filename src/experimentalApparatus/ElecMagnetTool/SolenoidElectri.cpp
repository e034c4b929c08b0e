#include "experimentalApparatus/ElecMagnetTool/SolenoidElectri.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/ElecMagnetTool/SpacedCoil.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// Depth 0 lies this far above the large coil's top, the highest place of the slot.
constexpr double kDepthZero = 236.0;
// The slot while inside, from the large coil's top-left.
const QRectF kSlot(44, -236, 96, 469);
// What shows of the small coil while inside, from the large coil's top-left: nothing lower
// than its rim.
const QRectF kShown(0, -245, 150, 268);

}  // namespace

SolenoidElectri::SolenoidElectri()
    : CoilMagnet(Layout{ATLAS,
                        QStringLiteral("CoilSmall"),
                        6.0,
                        1.0,
                        {30, 58, 30, QPointF(27, 0)},
                        {-30, 58, 30, QPointF(27, 30)},
                        QStringLiteral("magLR1"),
                        QStringLiteral("magLR2"),
                        [](double, double) { return QPointF(0, 0); },
                        [](double, double) { return QPointF(15, 25); },
                        [](double, double) { return QPointF(15, 205); },
                        [](double, double) { return QPointF(11, 5); },
                        [](double, double) { return QPointF(78, 5); },
                        false,
                        false,
                        std::nullopt}),
      magLR1(firstPole()),
      magLR2(secondPole()) {
  cirSP = getRealCirSP(5.0);
  cirSP->setName(QStringLiteral("cirSP"));
  cirSP->setVisible(false);
  cirSP->setPosition(44.5, 247);
  compnent->addChild(cirSP);
  // Before the base's touch rules, which are added when the coil reaches the stage.
  addTouchListener([this](TouchEvent& e) { ownTouch(e); });
}

// A pending reset is owned by the coil's lifetime and dropped with it.
SolenoidElectri::~SolenoidElectri() = default;

double SolenoidElectri::emfFor(double fluxChange) {
  if (!std::isfinite(fluxChange)) return 0.0;
  return std::clamp(fluxChange * EMF_PER_FLUX, -MAX_EMF, MAX_EMF);
}

QPointF SolenoidElectri::testPoint() const {
  return cirSP->localToGlobal(QPointF(0, 0));
}

double SolenoidElectri::depth() const {
  const auto big = coil_.lock();
  if (!big) return 0.0;
  // Measured at the pictures' tops; the invisible terminal circles stand out above them.
  return kDepthZero + localToGlobal(QPointF(0, 0)).y() - big->localToGlobal(QPointF(0, 0)).y();
}

std::optional<QRectF> SolenoidElectri::dragBound() const {
  const auto big = coil_.lock();
  const auto shell = realer.lock();
  const auto shelf = shell ? shell->parent() : nullptr;
  if (!big || !shelf) return QRectF(0, 0, physics::AppStr::W, physics::AppStr::H);
  const QPointF corner = big->getBounds(shelf.get()).topLeft();
  return kSlot.translated(corner);
}

void SolenoidElectri::ownTouch(TouchEvent& event) {
  const auto touch = event.getTouch(this);
  if (!touch) return;
  if (touch->phase() == TouchPhase::Moved) {
    enterOrLeave();
    freshClip();
    fresh_power();
  } else if (touch->phase() == TouchPhase::Ended) {
    freshClip();
  }
}

void SolenoidElectri::enterOrLeave() {
  if (const auto big = coil_.lock()) {
    if (testPoint().y() < big->getHitRect().top()) leaveCoil();
    return;
  }
  // Only the first free large coil of the latest magnetic pass is tried.
  for (const auto& weak : *staCompArr) {
    const auto member = weak.lock();
    if (!member || member->qualifiedClassName() != SpacedCoil::staticQualifiedClassName()) {
      continue;
    }
    const auto big = std::static_pointer_cast<SpacedCoil>(member);
    if (big->bind_SolenoidElectri()) continue;
    if (big->stageObject() && big->getHitRect().contains(testPoint())) {
      coil_ = big;
      big->setBind_SolenoidElectri(std::static_pointer_cast<SolenoidElectri>(shared_from_this()));
    }
    return;
  }
}

void SolenoidElectri::leaveCoil() {
  if (const auto big = coil_.lock()) {
    if (big->bind_SolenoidElectri().get() == this) big->setBind_SolenoidElectri(nullptr);
  }
  coil_.reset();
  setClipRect(std::nullopt);
}

void SolenoidElectri::freshClip() {
  const auto big = coil_.lock();
  if (!big) {
    setClipRect(std::nullopt);
    return;
  }
  setClipRect(kShown.translated(big->getBounds(this).topLeft()));
}

void SolenoidElectri::fresh_power() {
  const auto big = coil_.lock();
  if (!big) return;
  const double flux = big->curPower * depth();
  const double change = flux - prevFlux_;
  prevFlux_ = flux;
  // The large coil's voltage changed under this coil's own EMF: taking that change in again
  // would feed the coil from itself.
  if (resolving_) return;
  applyEmf(emfFor(change));
}

void SolenoidElectri::applyEmf(double volts) {
  cancelReset();
  const bool changed = volts != Power;
  Power = volts;
  if (changed && nestedResolves_ < MAX_NESTED_RESOLVES && !resolving_) {
    struct Resolving {
      bool& flag;
      int& depth;
      ~Resolving() {
        flag = false;
        --depth;
      }
    } guard{resolving_, ++nestedResolves_};
    resolving_ = true;
    update_power();
  }
  if (Power == 0.0) return;
  reset_ = platform::anim::Juggler::main().delayCall(lifetime(), RESET_SECONDS, [this] {
    reset_.reset();
    applyEmf(0.0);
  });
}

void SolenoidElectri::cancelReset() {
  if (!reset_) return;
  platform::anim::Juggler::main().remove(reset_.get());
  reset_.reset();
}

void SolenoidElectri::removed(platform::display::Event& event) {
  cancelReset();
  leaveCoil();
  CoilMagnet::removed(event);
}

}  // namespace experimentalApparatus::ElecMagnetTool
