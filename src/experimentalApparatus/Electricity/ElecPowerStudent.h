#pragma once

#include <QPointF>
#include <QVariantMap>
#include <array>
#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class BaseElecResistance;
}
namespace physics::base {
class KvLabel;
}
namespace platform::display {
class Image;
class MovieClip;
class TouchEvent;
}  // namespace platform::display
namespace tixaGesture::events {
class TixaGestureEvent;
}

namespace experimentalApparatus::Electricity {

// The student AC/DC supply: a composite of the live part bar1_ (bposter0, bposter1; open
// while the power is off) and bar2_ (bposter2, bposter3), which only lends the second pair
// its posts. Wiring the lower pair gives alternating current (0 to 240 V, a square wave whose
// sign flips every frame), wiring the upper pair direct current (0 to 20 V): the live terminals
// then move up into the upper row. A knob sets the voltage, a button switches it on and off.
class ElecPowerStudent : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecPowerStudent)
 public:
  static constexpr double DC_FULL_SCALE = 20.0;
  static constexpr double AC_FULL_SCALE = 240.0;

  ElecPowerStudent();
  ~ElecPowerStudent() override;

  int power_mode() const override { return power_mode_; }
  bool lHave() const override { return lHave_; }
  bool rHave() const override { return rHave_; }
  bool isFan() const override { return isFan_; }
  QString get_group(const std::shared_ptr<_BindingPoster>& post) override;
  std::shared_ptr<_BindingPoster> qie(const QString& group,
                                      const std::shared_ptr<_BindingPoster>& post) override;
  // The alternating tick on the display frames; starting twice keeps one tick.
  void start_jp() override;
  void stop_jp() override;
  bool ticking() const { return tickListener_ != 0; }

  // Set voltage, labels and, in direct mode, the parts' source voltages, from the knob.
  void open_jiao();
  void to_update_res() { update_res(); }
  // One step of the alternating tick: flips the half-cycle, sets the live part's source
  // voltage and re-solves its loop.
  void timerHandle();
  // The knob turned by `radians` (clockwise positive), held between its stops; then the
  // voltage taken up to a whole number, the display, and one tick.
  void turnKnob(double radians);
  // The power button, as a tap ending on it toggles it.
  void togglePower();

  QVariantMap getData() override;
  void setData(const QVariantMap& record) override;

  double lowerStop() const { return lowerStop_; }
  double upperStop() const { return upperStop_; }
  double span() const { return upperStop_ - lowerStop_; }
  double knobRotation() const;
  QString displayText() const;
  QString fullScaleText() const;
  bool displayShown() const;

  int power_mode_ = 0;
  bool power_open = false;
  double now_ro = 0.0;
  double validPower = 0.0;
  bool flagT = false;

  const std::shared_ptr<BaseElecResistance> bar1_;
  const std::shared_ptr<BaseElecResistance> bar2_;
  std::array<std::shared_ptr<utils::DynamicSprite>, 4> posts;
  // Default places of bposter0 ... bposter3, recorded after the layout.
  std::array<QPointF, 4> def_x_arr;

  std::shared_ptr<platform::display::Image> bg;
  std::shared_ptr<platform::display::Image> limit;
  std::shared_ptr<platform::display::MovieClip> button1;
  std::shared_ptr<utils::DynamicSprite> button_ros;
  std::shared_ptr<platform::display::Image> gai;
  std::shared_ptr<physics::base::KvLabel> showt;
  std::shared_ptr<physics::base::KvLabel> mt;

 protected:
  void removed(platform::display::Event& event) override;

 private:
  void setValidPower(double volts);
  void idleFrame();
  bool anyWired() const;
  void placeRows(bool swapped);
  void buttonTouched(platform::display::TouchEvent& event);
  void onKnobBegan(tixaGesture::events::TixaGestureEvent& event);
  void onKnobChanged(tixaGesture::events::TixaGestureEvent& event);
  void onKnobEnded(tixaGesture::events::TixaGestureEvent& event);
  std::optional<double> touchAngle(tixaGesture::events::TixaGestureEvent& event) const;
  double fullScale() const { return power_mode_ == 0 ? DC_FULL_SCALE : AC_FULL_SCALE; }

  bool lHave_ = false;
  bool rHave_ = false;
  bool isFan_ = false;
  double lowerStop_ = 0.0;
  double upperStop_ = 0.0;
  double lastTouchAngle_ = 0.0;
  std::array<double, 2> plusMinus_{{0.0, 0.0}};
  platform::display::ListenerId tickListener_ = 0;
  platform::display::ListenerId idleListener_ = 0;
};

}  // namespace experimentalApparatus::Electricity
