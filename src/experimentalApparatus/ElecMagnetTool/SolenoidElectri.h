#pragma once

#include <QPointF>
#include <QRectF>
#include <memory>

#include "experimentalApparatus/ElecMagnetTool/CoilMagnet.h"

namespace platform::anim {
class IAnimatable;
}

namespace experimentalApparatus::ElecMagnetTool {

class SpacedCoil;

// The small coil of the induction pair (coil A). Dragged with its bottom into the mouth of a
// free large coil it goes in; while inside, it slides up and down in the mouth, is drawn only
// above the large coil's rim, and every change of the large coil's voltage times its depth
// drives an EMF in its own circuit that falls back to 0 200 ms after the last change.
class SolenoidElectri : public CoilMagnet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", SolenoidElectri)

 public:
  inline static const QString ATLAS = QStringLiteral("SolenoidElectri");
  // Volts per unit of flux change (strength x depth), and the most the EMF reaches.
  static constexpr double EMF_PER_FLUX = 50.0 / 200.0 / 1000.0 * 30.0;
  static constexpr double MAX_EMF = 0.05;
  static constexpr double RESET_SECONDS = 0.200;
  // How many coils may re-solve their circuits nested inside one another (pairs feeding each
  // other through shared loops); a deeper one keeps its EMF for the next solve.
  static constexpr int MAX_NESTED_RESOLVES = 4;

  SolenoidElectri();
  ~SolenoidElectri() override;

  const std::shared_ptr<BaseMagLR> magLR1;
  const std::shared_ptr<BaseMagLR> magLR2;
  // The test point at the coil's bottom: a hidden circle in the inner container.
  std::shared_ptr<utils::DynamicSprite> cirSP;

  // The EMF for a change of flux, held within +-MAX_EMF.
  static double emfFor(double fluxChange);

  // Recomputes the induced EMF from the large coil's voltage and the depth; nothing outside.
  void fresh_power();
  // The large coil it sits in, none outside.
  std::shared_ptr<SpacedCoil> coil() const { return coil_.lock(); }
  // How far it is pushed into its large coil (0 at the highest place the mouth allows).
  double depth() const;
  double previousFlux() const { return prevFlux_; }
  bool resetPending() const { return reset_ != nullptr; }
  // Leaves the large coil: both links cleared, drawn whole again.
  void leaveCoil();

  std::optional<QRectF> dragrect() const override { return QRectF(0, 0, 89, 248); }
  // Inside a large coil: its mouth slot; outside: the whole stage.
  std::optional<QRectF> dragBound() const override;
  std::optional<QPointF> delBtnPoint() const override { return QPointF(48, 0); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-48, -128); }

 protected:
  void removed(platform::display::Event& event) override;

 private:
  void ownTouch(platform::display::TouchEvent& event);
  void enterOrLeave();
  void freshClip();
  QPointF testPoint() const;
  // Sets the EMF; re-solves the loop when it changed and schedules the reset while it is not 0.
  void applyEmf(double volts);
  void cancelReset();

  std::weak_ptr<SpacedCoil> coil_;
  double prevFlux_ = 0.0;
  std::shared_ptr<platform::anim::IAnimatable> reset_;
  // True while this coil's own re-solve runs: the large coil's new voltage then comes from this
  // coil's EMF, and feeding it back would re-solve without end.
  bool resolving_ = false;
  inline static int nestedResolves_ = 0;
};

}  // namespace experimentalApparatus::ElecMagnetTool
