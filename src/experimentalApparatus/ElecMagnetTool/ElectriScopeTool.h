#pragma once

#include "platform/display/ClassName.h"

#include <QRectF>
#include <QString>
#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"
#include "physics/interfaces/ICustomPropertySet.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::ElecMagnetTool {

// A metal conductor on an insulating pillar with two foil leaves that open with the charge it
// shows. Its pillar strip drags the whole pair; its slide strip moves the conductor sideways
// within its range.
class ElectriScopeTool : public StaticElectriBC, public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ElectriScopeTool)
 public:
  ~ElectriScopeTool() override;

  // Degrees of opening per unit of shown charge, and the widest opening.
  static constexpr double LEAF_DEGREES_PER_UNIT = 0.45;
  static constexpr double MAX_LEAF_ANGLE = 45.0;

  void setElectricField(const QPointF& field) override;
  // The leaves open by 0.45 degrees per unit of the shown charge's size, at most 45.
  void fresh_angle();
  // Degrees each leaf is turned from hanging straight.
  double leafAngle() const;
  QString getPropertySetClassName() const override;

  std::shared_ptr<platform::display::Image> skin;
  std::shared_ptr<platform::display::Image> leftBar;
  std::shared_ptr<platform::display::Image> rightBar;
  std::shared_ptr<utils::DynamicSprite> pillarStrip;
  std::shared_ptr<utils::DynamicSprite> slideStrip;

 protected:
  struct Layout {
    QString atlas;
    QPointF leftLeaf;
    QPointF rightLeaf;
    QPointF pillar;
    QPointF chargePoint;
    QPointF labelPoint;
    // Allowed x of compnent: left() ... right().
    QRectF slideRange;
  };
  explicit ElectriScopeTool(const Layout& layout);

  void txtNumChanged(double shown) override;
  void addDragRect(double x, double y);
  void addDragRect2(double x, double y, const QRectF& range);

 private:
  double old_elecNum_ = 0.0;
  QRectF slideRange_;
};

class ConductorLeft : public ElectriScopeTool {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ConductorLeft)
 public:
  ConductorLeft();
};

class ConductorRight : public ElectriScopeTool {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ConductorRight)
 public:
  ConductorRight();
};

}  // namespace experimentalApparatus::ElecMagnetTool
