#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::Electricity {

// The capacitor: between two full passes it drives its loop as a source whose voltage follows
// an exponential ramp from V0 toward Vu, the branch voltage the last full pass found across it.
// The engine stops the ramp before each full pass and starts it again at the end.
class Capacitance : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", Capacitance)
 public:
  Capacitance();
  ~Capacitance() override;

  std::optional<QPointF> dragDropPoint() const override { return QPointF(-30.0, -50.0); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(19.0, -5.0); }

  double Vu() const override { return vu_; }
  void setVu(double volts) override { vu_ = volts; }
  bool has_set_Vu() const override { return hasSetVu_; }
  void setHas_set_Vu(bool value) override { hasSetVu_ = value; }

  // Begins a ramp from V0 toward Vu; the ramp ticks every second frame.
  void startCharge() override;
  // Ends the ramp where it stands.
  void stopCharge() override;

  // Capacitance factor of the ramp: tau = |target| / 5 ramp units.
  double C = 100.0;
  // Voltage at the start of the present ramp.
  double V0 = 0.0;

  double presentVoltage() const { return present_; }
  double rampTime() const { return time_; }
  bool charging() const { return frameListener_ != 0; }

  std::shared_ptr<platform::display::Image> bg;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;

 protected:
  void removed(platform::display::Event& event) override;

 private:
  void frame();
  void removeFrameListener();

  double vu_ = std::numeric_limits<double>::quiet_NaN();
  bool hasSetVu_ = false;
  double present_ = std::numeric_limits<double>::quiet_NaN();
  double time_ = 0.0;
  int frameCount_ = 0;
  double rampResistance_ = 0.0;
  platform::display::ListenerId frameListener_ = 0;
};

}  // namespace experimentalApparatus::Electricity
