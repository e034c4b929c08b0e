#pragma once

#include <QVariantMap>
#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"
#include "physics/interfaces/ICustomPropertySet.h"

namespace experimentalApparatus {
class BaseElecResistance;
class BaseElecWire;
}  // namespace experimentalApparatus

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

// The school ammeter with a common terminal (bposter0), a 0.6 A terminal (bposter1) and a 3 A
// terminal (bposter2): a composite of bar1_ (0.01 ohm, bposter0 to bposter1), bar2_ (0.04 ohm,
// the hidden post bposterX1 to bposter2) and an inner link from bposter1 to bposterX1. It reads
// the current through bar1_ after each solve and burns out at full scale; a burnt meter opens
// bar1_ until it is repaired from its own small panel.
class InlandAmpereMeter : public BASEElectricity, public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", InlandAmpereMeter)
 public:
  // The pointer's zero mark, radians.
  static constexpr double ZERO_MARK = -3.14159265358979323846 / 7.5;
  static constexpr double POINTER_SECONDS = 0.2;
  static constexpr double BURN_DEGREES = 80.0;
  // Damage re-solves wait this long, outside the solve that found the overload.
  static constexpr double RESOLVE_DELAY = 0.010;
  inline static const QString REPAIR_PANEL =
      QStringLiteral("experimentalApparatus::InlandStaticElectrySet");
  inline static const QString PLAIN_PANEL =
      QStringLiteral("cn.com.kivrel.physics.view.property::MinPropertySet");

  InlandAmpereMeter();
  ~InlandAmpereMeter() override;

  std::shared_ptr<platform::display::DisplayObject> tisi() const override;
  void caculateBranchOver() override;
  QString getPropertySetClassName() const override;
  void repairE() override;
  QVariantMap getData() override;
  void setData(const QVariantMap& record) override;

  // Where the pointer's running (or last) tween ends, radians.
  double pointerTarget() const;

  const std::shared_ptr<BaseElecResistance> bar1_;
  const std::shared_ptr<BaseElecResistance> bar2_;
  const std::shared_ptr<BaseElecWire> link_;
  // The hidden post of bar2_: kept here, since it stands on no display.
  const std::shared_ptr<utils::DynamicSprite> bposterX1;

  std::shared_ptr<platform::display::Image> box;
  std::shared_ptr<platform::display::Image> num;
  std::shared_ptr<platform::display::Image> zhen;
  std::shared_ptr<platform::display::Image> dizuo;
  std::shared_ptr<platform::display::MovieClip> animation;
  std::shared_ptr<physics::base::KvLabel> title;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<utils::DynamicSprite> bposter2;

 protected:
  void reContent() override {}
  void removed(platform::display::Event& event) override;

 private:
  void turnPointer(double radians, double seconds, bool thenZero = false);
  void burn(bool animated);

  std::unique_ptr<MeterNeedle> pointer_;
  // The burn animation and the repair hint after it.
  std::unique_ptr<BurnOutShow> burnOut_;
};

}  // namespace experimentalApparatus::Electricity
