/*
 * Passes voltage and movement from the large coil to the small coil held in its mouth. The two
 * link through weak pointers, so neither keeps the other alive, and each use locks the link first.
 * A voltage from the circuit goes to the small coil before it reaches the poles. Leaving the bench
 * undoes the link on both sides.
 */
#include "experimentalApparatus/ElecMagnetTool/SpacedCoil.h"

#include "experimentalApparatus/ElecMagnetTool/SolenoidElectri.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

SpacedCoil::SpacedCoil()
    : CoilMagnet(Layout{ATLAS,
                        QStringLiteral("CoilBig"),
                        6.0,
                        1.0,
                        {30, 87, 30, QPointF(40, 0)},
                        {-30, 87, 30, QPointF(40, 30)},
                        QStringLiteral("magLR1"),
                        QStringLiteral("magLR2"),
                        [](double, double) { return QPointF(0, 0); },
                        [](double, double) { return QPointF(52, 25); },
                        [](double, double) { return QPointF(52, 185); },
                        [](double, double) { return QPointF(33, 211); },
                        [](double, double) { return QPointF(154, 211); },
                        true,
                        false,
                        std::nullopt}),
      magLR1(firstPole()),
      magLR2(secondPole()) {
  mouth = getRealRectSP(QRectF(76, 25, 63, 23));
  mouth->setName(QStringLiteral("mouth"));
  addChild(mouth);
  addTouchListener([this](TouchEvent& e) { carry(e); });
}

SpacedCoil::~SpacedCoil() = default;

// In stage coordinates, like the small coil's test point that is checked against it.
QRectF SpacedCoil::getHitRect() const {
  return mouth->getBounds(nullptr);
}

void SpacedCoil::setWorkPower(double volts) {
  // Stored first because fresh_power reads curPower back. From 0 to 2 V at depth 100 the flux
  // changes by 200, and 200 x 0.0075 = 1.5 is held to the 0.05 limit.
  curPower = volts;
  if (const auto inside = bind_.lock()) inside->fresh_power();
  // The small coil's re-solve may have reported a newer voltage meanwhile: the poles take the
  // latest.
  CoilMagnet::setWorkPower(curPower);
}

void SpacedCoil::carry(TouchEvent& event) {
  const auto inside = bind_.lock();
  if (!inside) return;
  const auto touch = event.getTouch(this);
  if (!touch || touch->phase() != TouchPhase::Moved) return;
  const auto shell = inside->realer.lock();
  const auto shelf = shell ? shell->parent() : nullptr;
  if (!shelf) return;
  // Measured in the space of the small coil's own parent, since that is where its shell is
  // positioned.
  const QPointF step = touch->getMovement(*shelf);
  shell->setPosition(shell->x() + step.x(), shell->y() + step.y());
  inside->updateBinds();
}

void SpacedCoil::added(platform::display::Event& event) {
  CoilMagnet::added(event);
  // At the bottom of the bench, so a small coil always shows above it.
  const auto shell = realer.lock();
  if (const auto shelf = shell ? shell->parent() : nullptr) shelf->setChildIndex(shell, 0);
}

void SpacedCoil::removed(platform::display::Event& event) {
  // Releases the small coil's link and clip too; otherwise it would stay cut off at the rim of a
  // coil that has left.
  if (const auto inside = bind_.lock()) inside->leaveCoil();
  bind_.reset();
  CoilMagnet::removed(event);
}

}  // namespace experimentalApparatus::ElecMagnetTool
