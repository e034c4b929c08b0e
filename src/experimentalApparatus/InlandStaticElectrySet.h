#pragma once

#include "platform/display/ClassName.h"

#include <QPointF>
#include <QString>
#include <memory>

#include "physics/view/property/MinPropertySet.h"

namespace physics::base {
class KvLabel;
}

namespace experimentalApparatus {

// The school ammeter's panel while it is burnt: the small panel with a repair label beside the
// delete label. A touch that begins on the repair label repairs the apparatus of the panel's
// shell and closes the panel. The bench keeps one panel for the whole run, so the label is
// armed again every time the panel is shown.
class InlandStaticElectrySet : public physics::view::property::MinPropertySet {
  LAB_CLASS_NAME("experimentalApparatus", InlandStaticElectrySet)
 public:
  inline static const QString CLASS_NAME =
      QStringLiteral("experimentalApparatus::InlandStaticElectrySet");
  static constexpr unsigned REPAIR_TEXT_SIZE = 40;
  static constexpr double REPAIR_X = 152.0;

  InlandStaticElectrySet();
  ~InlandStaticElectrySet() override;

  void direction(bool up) override;

  const std::shared_ptr<physics::base::KvLabel>& repairLabel() const { return repair_; }
  bool armed() const { return repairListener_ != 0; }

 private:
  void arm();
  void disarm();
  bool onRepairLabel(const QPointF& stagePoint) const;
  void repairTouched(platform::display::TouchEvent& event);

  std::shared_ptr<physics::base::KvLabel> repair_;
  platform::display::ListenerId repairListener_ = 0;
};

}  // namespace experimentalApparatus
