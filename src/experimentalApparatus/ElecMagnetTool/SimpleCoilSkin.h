#pragma once

#include <QPointF>
#include <memory>
#include <optional>

#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::ElecMagnetTool {

// The self-induction coil: a two-terminal element that opposes every change of the voltage
// across it. When a solve first sees a voltage across the coil (power12), the jump becomes an
// EMF of the coil's own, which falls back to zero in twenty steps, one every second frame, each
// step re-solving the coil's loop; a lamp in series lights up gradually. One magnetic pole
// follows the voltage across the coil.
class SimpleCoilSkin : public StaticMagBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", SimpleCoilSkin)

 public:
  SimpleCoilSkin();
  ~SimpleCoilSkin() override;

  // Steps of one decay.
  static constexpr int DECAY_STEPS = 20;
  // Display frames per step.
  static constexpr int FRAMES_PER_STEP = 2;
  // A step of at most this many volts does not decay: the EMF just stays.
  static constexpr double MIN_STEP = 0.001;

  std::shared_ptr<BaseMagLR> magLR1;
  std::shared_ptr<platform::display::Image> xianquan;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;

  // ---- What the circuit engine reads and writes ----
  // The voltage a solve saw across the coil; the jump from the previous one becomes the EMF.
  void setPower12(double volts) override;
  bool hasSetCoilPower() const override { return hasSetCoilPower_; }
  void setHasSetCoilPower(bool value) override { hasSetCoilPower_ = value; }
  bool isDianCiZhenDang() const override { return isDianCiZhenDang_; }
  void setIsDianCiZhenDang(bool value) override { isDianCiZhenDang_ = value; }
  // The pole follows the voltage across the coil.
  void setWorkPower(double volts) override;
  // Left the circuit: no EMF of its own until a solve sees it again.
  void setDef() override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(176, -15); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-162, -79); }

  // ---- State, for the bench's tests and the pictures ----
  bool decaying() const { return frameListener_ != 0; }
  double delU() const { return delU_; }
  double previousVoltage() const { return power1_; }
  double latestVoltage() const { return power2_; }

 protected:
  void removed(platform::display::Event& event) override;

 private:
  void frame();
  void listen(bool on);

  double power1_ = 0.0;
  double power2_ = 0.0;
  double delU_ = 0.0;
  int frameCount_ = 0;
  bool hasSetCoilPower_ = false;
  bool isDianCiZhenDang_ = false;
  platform::display::ListenerId frameListener_ = 0;
};

}  // namespace experimentalApparatus::ElecMagnetTool
