#pragma once

#include <QRectF>
#include <memory>

#include "experimentalApparatus/ElecMagnetTool/CoilMagnet.h"

namespace experimentalApparatus::ElecMagnetTool {

class SolenoidElectri;

// The large coil of the induction pair (coil B): a standing coil whose mouth at the top takes
// the small coil. It reports every voltage it is given to the small coil inside it, carries
// that coil along when dragged, and lies at the bottom of the bench so the small coil shows
// above it.
class SpacedCoil : public CoilMagnet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", SpacedCoil)

 public:
  inline static const QString ATLAS = QStringLiteral("SpacedCoil");

  SpacedCoil();
  ~SpacedCoil() override;

  const std::shared_ptr<BaseMagLR> magLR1;
  const std::shared_ptr<BaseMagLR> magLR2;
  // The mouth: a transparent rectangle on the apparatus itself.
  std::shared_ptr<utils::DynamicSprite> mouth;
  // The latest voltage the circuit gave.
  double curPower = 0.0;

  // The small coil inside, none while the mouth is free.
  std::shared_ptr<SolenoidElectri> bind_SolenoidElectri() const { return bind_.lock(); }
  void setBind_SolenoidElectri(const std::shared_ptr<SolenoidElectri>& coil) { bind_ = coil; }
  // The stage bounds of the mouth.
  QRectF getHitRect() const;

  void setWorkPower(double volts) override;
  std::optional<QPointF> delBtnPoint() const override { return QPointF(89, -15); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-90, -122); }

 protected:
  void added(platform::display::Event& event) override;
  void removed(platform::display::Event& event) override;

 private:
  void carry(platform::display::TouchEvent& event);

  std::weak_ptr<SolenoidElectri> bind_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
