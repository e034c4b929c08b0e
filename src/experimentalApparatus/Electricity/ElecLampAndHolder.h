#pragma once

#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace physics::base {
class KvLabel;
}
namespace platform::display {
class DisplayObject;
class Image;
class MovieClip;
}  // namespace platform::display

namespace experimentalApparatus::utils {
class DynamicFrameClip;
}

namespace experimentalApparatus::Electricity {

class BurnOutShow;

// A bulb in a holder with seven power-and-voltage ratings: one branch of its hot resistance
// U² / P between bposter0 and bposter1. It glows in steps with |U / rated U| and burns out above
// over_power times the rating; a burnt lamp drops out of the circuit and shows the burnt-out
// hint until it is repaired.
class ElecLampAndHolder : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecLampAndHolder)
 public:
  ElecLampAndHolder();
  ~ElecLampAndHolder() override;

  std::optional<QPointF> dragDropPoint() const override { return QPointF(-107.0, -28.0); }
  std::shared_ptr<platform::display::DisplayObject> tisi() const override;

  // [rated W, rated V]: the label, the rating, the hot resistance and the chosen index, after a
  // full re-solve. Values that are not positive finite numbers (or give no finite hot
  // resistance) are not applied: the lamp keeps its present rating.
  void deassignData(const QList<double>& data, bool forData = false) override;
  // The branch voltage after a solve: the brightness frame, or a burn-out above the rating.
  // Ignored while the lamp is damaged or shows the burnt-out hint.
  void setWorkPower(double volts) override;
  // Head frame 5 on bposter0, 4 on bposter1; the head shows, and bound heads follow.
  void bindWire(const std::shared_ptr<_BindingPoster>& post,
                const std::shared_ptr<platform::display::DisplayObject>& head) override;
  void repairE() override;
  // The base record with numIndex, lampVisible, containsAnimation, animationCurrentFrame and
  // isDamage (burnt: from the burn-out on, not only once the hint shows).
  QVariantMap getData() override;
  void setData(const QVariantMap& record) override;

  // Keeps the option list, shows the bulb, and applies option `index`; false when there is no
  // such option.
  bool bindLamped(int index, const NumericalPtr& list);

  unsigned numIndex() const { return numIndex_; }
  // The brightness frame shown, and how many there are.
  int brightnessFrame() const;
  int brightnessFrames() const;

  // Rated power (W) and voltage (V), and the hot resistance (ohms, equal to Resistance).
  double myP = 0.0;
  double myU = 0.0;
  double myR = 0.0;

  std::shared_ptr<platform::display::Image> lampholder0;
  // The bulb: one frame per brightness step, frame 0 dark; nothing plays it.
  std::shared_ptr<utils::DynamicFrameClip> lamp;
  // The burn, played once; on the lamp only from a burn-out until the repair.
  std::shared_ptr<platform::display::MovieClip> animation;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<physics::base::KvLabel> label;

 protected:
  void broken_animation(const QVariantList& animation) override;
  void reContent() override;
  void removed(platform::display::Event& event) override;

 private:
  unsigned numIndex_ = 0;
  // The burn animation and the repair hint after it.
  std::unique_ptr<BurnOutShow> burnOut_;
  // Set by a restore: a repair then marks the restored record as whole.
  bool restored_ = false;
};

}  // namespace experimentalApparatus::Electricity
