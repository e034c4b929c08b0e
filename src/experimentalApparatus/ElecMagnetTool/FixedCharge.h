#pragma once

#include "platform/display/ClassName.h"

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"
#include "physics/interfaces/ICustomPropertySet.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::ElecMagnetTool {

// A body that comes onto the bench already charged: the source of charge for induction and
// sharing. Its one picture is centred on its origin; it turns with the rotate handle.
class FixedCharge : public StaticElectriBC, public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", FixedCharge)
 public:
  ~FixedCharge() override;
  QString getPropertySetClassName() const override;
  std::shared_ptr<platform::display::Image> picture;

 protected:
  struct Layout {
    QString atlas;
    QString frame;
    double charge;
    // The charge region's height; the ball-on-a-stand bodies take a 64 x 65 region near the top.
    bool wholeWidth;
  };
  explicit FixedCharge(const Layout& layout);
};

class PositiveObject : public FixedCharge {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", PositiveObject)
 public:
  PositiveObject();
  std::optional<QRectF> dragrect() const override { return QRectF(-200, 0, 600, 200); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(5, -210); }
};

class NegativeObject : public FixedCharge {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", NegativeObject)
 public:
  NegativeObject();
  std::optional<QRectF> dragrect() const override { return QRectF(-200, 0, 600, 200); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(5, -210); }
};

class PositiveCharge : public FixedCharge {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", PositiveCharge)
 public:
  PositiveCharge();
  std::optional<QPointF> delBtnPoint() const override { return QPointF(4, -195); }
};

}  // namespace experimentalApparatus::ElecMagnetTool
