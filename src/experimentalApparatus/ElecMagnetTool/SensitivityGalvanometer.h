#pragma once

#include <QList>
#include <QVariantMap>
#include <memory>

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

namespace experimentalApparatus::Electricity {
class BurnOutShow;
class MeterNeedle;
}

namespace experimentalApparatus::ElecMagnetTool {

// The centre-zero galvanometer of the electromagnetism bench: one branch of 0.000001 ohm from
// bposter0 to bposter1, a reading in milliamperes, four ranges from the bench's range panel and
// a burn-out above over_power times the range, repaired from the same panel.
class SensitivityGalvanometer : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", SensitivityGalvanometer)
 public:
  // Its own picture set: the needle ammeter's key would hand one meter the other's pictures.
  inline static const QString ATLAS = QStringLiteral("SensitivityGalvanometer");
  static constexpr double NEEDLE_SECONDS = 0.5;
  static constexpr double BURN_DEGREES = 80.0;

  SensitivityGalvanometer();
  ~SensitivityGalvanometer() override;

  std::shared_ptr<platform::display::DisplayObject> tisi() const override;

  // [range A]: the range text, the range, a full re-solve, the chosen index. A range that is
  // not a positive finite number is refused: the needle angle divides by it.
  void deassignData(const QList<double>& data, bool forData = false) override;
  void setWorkElec(double amperes) override;
  void bindWire(const std::shared_ptr<_BindingPoster>& post,
                const std::shared_ptr<platform::display::DisplayObject>& head) override;
  void repairE() override;
  QVariantMap getData() override;
  void setData(const QVariantMap& record) override;

  double range() const { return range_; }
  unsigned numIndex() const { return numIndex_; }
  // Half the angle the scale arc's top edge subtends at the needle pivot, radians.
  double maxAngle = 0.0;
  // Where the needle's running (or last) tween ends.
  double needleTarget() const;

  std::shared_ptr<platform::display::Image> limit;
  std::shared_ptr<platform::display::Image> bg;
  std::shared_ptr<platform::display::MovieClip> animation;
  std::shared_ptr<platform::display::Image> line;
  std::shared_ptr<platform::display::Image> circle;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<physics::base::KvLabel> rangeLabel;
  std::shared_ptr<physics::base::KvLabel> title;

 protected:
  void reContent() override;
  void removed(platform::display::Event& event) override;

 private:
  void burn(bool toRight, bool withSound);

  double range_ = 0.05;
  unsigned numIndex_ = 0;
  std::unique_ptr<Electricity::MeterNeedle> needle_;
  // The burn animation and the repair hint after it.
  std::unique_ptr<Electricity::BurnOutShow> burnOut_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
