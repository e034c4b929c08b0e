#pragma once

#include <QPointF>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace physics::base {
class KvLabel;
}
namespace platform::display {
class Image;
}

namespace experimentalApparatus::Electricity {

// The 1.5 V dry cell of the toolbox. One branch from bposter0 (the positive cap) to bposter1;
// it has no options, never burns out and shows nothing of the solution. It defines no bindWire,
// so a wire head bound to it hides and the cell's own terminal picture shows.
class DryBattery : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", DryBattery)
 public:
  DryBattery();
  ~DryBattery() override;

  std::optional<QPointF> dragDropPoint() const override { return QPointF(-60.0, -24.0); }

  std::shared_ptr<platform::display::Image> power;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  std::shared_ptr<physics::base::KvLabel> label;
};

}  // namespace experimentalApparatus::Electricity
