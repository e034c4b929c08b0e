#pragma once

#include "platform/display/ClassName.h"

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"
#include "physics/interfaces/ICustomPropertySet.h"

namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// The pointer electroscope. Its pointer shows the size of the charge on its knob, or, wired
// across a source as a 0.5-ohm branch, the voltage between its two terminals (5 V full scale).
class ElectriScope : public StaticElectriBC, public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ElectriScope)
 public:
  ElectriScope();
  ~ElectriScope() override;

  // Degrees of the pointer for a shown charge t: |t| / 100 x 150 - 50.
  static double pointerDegrees(double shown);
  // The shown charge a branch voltage stands for: U / 5 x 100, held to [-100, 100].
  static double voltageReading(double volts);

  void setWorkPower(double volts) override;
  QString getPropertySetClassName() const override;
  double pointerAngle() const;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(148, -15); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-137, -339); }

  std::shared_ptr<platform::display::Image> body;
  std::shared_ptr<platform::display::Image> pointer;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;

 protected:
  void txtNumChanged(double shown) override;

 private:
  bool wired() const;
  void showReading(double shown);
};

// The two-leaf electroscope: its leaves spread symmetrically with the size of its charge.
class HollowBallElectroscope : public StaticElectriBC,
                               public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", HollowBallElectroscope)
 public:
  HollowBallElectroscope();
  ~HollowBallElectroscope() override;

  // Degrees each leaf turns for a shown charge t: |t| / 100 x 45.
  static double leafDegrees(double shown);
  QString getPropertySetClassName() const override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(148, -15); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-137, -339); }

  std::shared_ptr<platform::display::Image> body;
  std::shared_ptr<platform::display::Image> leftLeaf;
  std::shared_ptr<platform::display::Image> rightLeaf;

 protected:
  void txtNumChanged(double shown) override;
};

// The torsion balance: its beam turns by up to 30 degrees with the size of the charge on its
// ball, and the pointer on the scale turns the other way by as much.
class CoulombBalance : public StaticElectriBC, public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", CoulombBalance)
 public:
  CoulombBalance();
  ~CoulombBalance() override;

  // Degrees of the beam for a shown charge t: -|t| / 100 x 30; the pointer turns the opposite.
  static double beamDegrees(double shown);
  QString getPropertySetClassName() const override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(-77, -65); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-31, 0); }
  std::optional<QRectF> dragrect() const override { return QRectF(-200, 0, 600, 400); }

  std::shared_ptr<platform::display::Sprite> beamHolder;
  std::shared_ptr<platform::display::Sprite> pointerHolder;

 protected:
  void txtNumChanged(double shown) override;
};

// An insulated rod holder: a charged body with no moving part that can be turned.
class InsulatingFrame : public StaticElectriBC, public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", InsulatingFrame)
 public:
  InsulatingFrame();
  ~InsulatingFrame() override;
  QString getPropertySetClassName() const override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(27, -25); }
  std::optional<QRectF> dragrect() const override { return QRectF(-100, -150, 600, 200); }
};

}  // namespace experimentalApparatus::ElecMagnetTool
