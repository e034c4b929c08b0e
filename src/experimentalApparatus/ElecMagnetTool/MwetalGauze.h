#pragma once

#include "platform/display/ClassName.h"

#include <QRectF>
#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::ElecMagnetTool {

// The metal gauze cage. Every carrier whose charge point lies in its inner area is shielded
// (locked) for the pass: it gives, takes and induces nothing and keeps what it shows.
class MwetalGauze : public StaticElectriBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", MwetalGauze)
 public:
  MwetalGauze();
  ~MwetalGauze() override;

  // The inner area in stage units: the picture's stage box less 20 on the left, top and right
  // and 50 at the bottom.
  QRectF get_zhaoRect() const;
  // Left and top edges inside, right and bottom edges outside.
  static bool shields(const QRectF& area, const QPointF& point);
  void caculateBegin() override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(236, -15); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-218, -357); }

  std::shared_ptr<platform::display::Image> picture;
};

}  // namespace experimentalApparatus::ElecMagnetTool
