#pragma once

#include <QPointF>
#include <QString>
#include <memory>
#include <optional>

#include "experimentalApparatus/ElecMagnetTool/ThreePhaseApparatus.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class MovieClip;
}  // namespace platform::display

namespace experimentalApparatus {
class _BindingPoster;
}

namespace experimentalApparatus::ElecMagnetTool {

// The three-phase motor coil: two 1-ohm parts to the circuit. Its rotor turns while each of its
// three terminals leads, through one bench wire, to the same-named terminal of a three-phase
// supply and more than 1.4 V lie across bar1_.
class ThreePhaseCoil : public ThreePhaseApparatus {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ThreePhaseCoil)
 public:
  inline static const QString ATLAS = QStringLiteral("THREE_PHASECOIL");
  // Volts across bar1_ that a correctly wired coil needs to turn.
  static constexpr double TURNING_VOLTS = 1.4;
  static constexpr double ROTOR_FPS = 12.0;

  ThreePhaseCoil();
  ~ThreePhaseCoil() override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(199.0, -15.0); }

  // Re-evaluates the wiring and starts or stops the rotor when the result changed.
  void caculateBranchOver() override;

  // True while the rotor turns.
  bool flag = false;

  std::shared_ptr<platform::display::Image> bg;
  std::shared_ptr<platform::display::MovieClip> zhuanMC;

 protected:
  void removed(platform::display::Event& event) override;

 private:
  bool wiredToSupply(const std::shared_ptr<utils::DynamicSprite>& marker,
                     const QString& name) const;
};

}  // namespace experimentalApparatus::ElecMagnetTool
