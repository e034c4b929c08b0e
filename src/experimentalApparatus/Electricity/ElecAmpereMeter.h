#pragma once

#include "platform/display/ClassName.h"

#include <QList>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"

namespace physics::base {
class KvLabel;
}
namespace platform::display {
class DisplayObject;
class Image;
class MovieClip;
}  // namespace platform::display

namespace experimentalApparatus::Electricity {

class BurnOutShow;
class MeterNeedle;

// The needle ammeter: one branch of 0.000001 ohm between bposter0 (+) and bposter1 (-), a
// centre-zero needle that swings by I / range of its full-scale angle, four ranges from the
// property panel, and a burn-out above over_power times the range.
class ElecAmpereMeter : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecAmpereMeter)
 public:
  static constexpr double NEEDLE_SECONDS = 0.5;
  // Where a burn-out throws the needle, in degrees either side.
  static constexpr double BURN_DEGREES = 80.0;

  ElecAmpereMeter();
  ~ElecAmpereMeter() override;

  std::shared_ptr<platform::display::DisplayObject> tisi() const override;

  // [range A]: the range label, the range, a full re-solve, the chosen index. A range that is
  // not a positive finite number is refused: the needle angle divides by it.
  void deassignData(const QList<double>& data, bool forData = false) override;
  // The branch current after a solve: the needle and the reading, or a burn-out.
  void setWorkElec(double amperes) override;
  void bindWire(const std::shared_ptr<_BindingPoster>& post,
                const std::shared_ptr<platform::display::DisplayObject>& head) override;
  void repairE() override;
  // The base record with numIndex.
  QVariantMap getData() override;
  void setData(const QVariantMap& record) override;

  double range() const { return range_; }
  unsigned numIndex() const { return numIndex_; }
  // Half the angle the scale arc subtends at the needle pivot, in radians.
  double maxAngle = 0.0;
  // The needle's target: where its running (or last) tween ends.
  double needleTarget() const;

  std::shared_ptr<platform::display::Image> limit;
  std::shared_ptr<platform::display::Image> bg;
  std::shared_ptr<platform::display::MovieClip> animation;
  std::shared_ptr<platform::display::Image> line;
  std::shared_ptr<platform::display::Image> circle;
  std::shared_ptr<physics::base::KvLabel> rangeLabel;
  std::shared_ptr<physics::base::KvLabel> title;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;

 protected:
  void reContent() override;
  void removed(platform::display::Event& event) override;

 private:
  void burn(bool toRight, bool withSound);

  double range_ = 0.6;
  unsigned numIndex_ = 0;
  std::unique_ptr<MeterNeedle> needle_;
  // The burn animation and the repair hint after it.
  std::unique_ptr<BurnOutShow> burnOut_;
};

}  // namespace experimentalApparatus::Electricity
