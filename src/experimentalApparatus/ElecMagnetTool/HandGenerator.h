#pragma once

#include <QPointF>
#include <memory>

#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"
#include "platform/display/ClassName.h"
#include "tixaGesture/data/GestureVars.h"

namespace platform::anim {
class IAnimatable;
}
namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// A hand-cranked generator: dragging the grip of its wheel turns the wheel and the coil, and
// every move of the finger gives an EMF in whole volts that grows with the finger's travel and
// takes its sign from the turning direction. It falls back to 0 V when the finger lifts, or
// 50 ms after the last move.
class HandGenerator : public TwoPoleDemonstrator {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", HandGenerator)

 public:
  inline static const QString ATLAS = QStringLiteral("HAND_GENERATOR");
  static constexpr double WHEEL_SIZE = 170.0;
  static constexpr double RESET_SECONDS = 0.050;
  static constexpr double COIL_RATIO = 6.0;
  // How far from the wheel's pivot the grip's top-left corner lies.
  static constexpr double GRIP_DX = -110.0;
  static constexpr double GRIP_DY = 70.0;

  HandGenerator();
  ~HandGenerator() override;

  // Sets the EMF and re-solves every circuit on the bench.
  void updateVolt(double volts);

  // The EMF of a move: turns x field x length x (travel / dots per inch), cut towards zero.
  double emfFor(double travel, double dpi) const;
  // The EMF with the sign of the turning: from oldRota to theta, both in 0..2 pi.
  static double signedEmf(double emf, double oldRota, double theta);

  std::shared_ptr<platform::display::Sprite> runner;
  std::shared_ptr<platform::display::Image> lun;
  std::shared_ptr<utils::DynamicSprite> grip;
  std::shared_ptr<platform::display::Image> core;
  std::shared_ptr<BaseMagLR> magLR1;
  std::shared_ptr<BaseMagLR> magLR2;

  int genN = 100;
  double genB = 0.1;
  int genL = 2;
  // The grip's angle about the wheel's pivot, seen from the wheel's unpivoted top-left corner.
  double offR = 0.0;
  double downRota = 0.0;
  double downAng = 0.0;
  double oldRota = 0.0;
  QPointF startP;

  bool resetPending() const { return zeroTime_ != nullptr; }

 protected:
  void removed(platform::display::Event& event) override;

 private:
  void onGripTouch(const tixaGesture::data::TouchList& touches);
  void cancelReset();
  QPointF wheelCentre() const;

  std::shared_ptr<platform::anim::IAnimatable> zeroTime_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
