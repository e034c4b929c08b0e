#pragma once

#include <QPointF>
#include <QRectF>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

#include "experimentalApparatus/ApparatusRef.h"
#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class DisplayObject;
class MovieClip;
class Sprite;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::utils {
class DynamicSprite;
}

namespace experimentalApparatus::ElecMagnetTool {

// What the charged and the magnetic bodies have in common: an inner container that carries the
// pictures and the body's rotation, a hit area made from an outline, an optional rotate handle,
// the object that field passes are started for, and the rotation in the record.
class FieldBody : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", FieldBody)

 public:
  FieldBody();
  ~FieldBody() override;

  // What the body hands to its engine: itself, or the apparatus it is a part of.
  ApparatusRef thisObj;
  // The outline given at set-up, in compnent coordinates, and its bounding rectangle.
  std::vector<QPointF> hitPoints;
  QRectF hitRect;
  // Invisible rectangle of hitRect inside compnent.
  std::shared_ptr<utils::DynamicSprite> hitSP;
  bool canRotate = false;
  // Holds the pictures; its rotation is the body's rotation.
  const std::shared_ptr<platform::display::Sprite> compnent;

  // The rotate handle at `point` ((width, height) of the body when none), when canRotate.
  void addRotate(std::optional<QPointF> point = std::nullopt);
  std::shared_ptr<platform::display::DisplayObject> rotateHandle() const;
  // The part of the pass this body stands for (itself unless a composite set it).
  std::shared_ptr<BASEElectricity> passObject() const;

  std::optional<QPointF> dragDropPoint() const override { return QPointF(0, 0); }
  std::optional<QPointF> footholdGlobalPoint() const override;
  // The base record plus `rotation` (radians of compnent).
  QVariantMap getData() override;
  void setData(const QVariantMap& record) override;

 protected:
  // Once per body: thisObj (when unset) and compnent as a child above what is there. Answers
  // false when it had been done already.
  bool addCompnent();
  // hitPoints, hitRect, and hitSP added to compnent, from an outline.
  void setHitOutline(const std::vector<QPointF>& points);
  // After each turn step of the rotate handle, by `radians`.
  virtual void rotateStep(double radians);

 private:
  void rotateTouch(platform::display::TouchEvent& event);

  std::shared_ptr<platform::display::Sprite> rotateBox_;
  std::shared_ptr<platform::display::MovieClip> rotateIcon_;
  bool compnentAdded_ = false;
};

}  // namespace experimentalApparatus::ElecMagnetTool
