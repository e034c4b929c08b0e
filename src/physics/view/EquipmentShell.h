#pragma once

#include <QList>
#include <QPointF>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "experimentalApparatus/NumericalList.h"
#include "experimentalApparatus/utils/DynamicFields.h"
#include "physics/interfaces/IEABase.h"
#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus {
class BASEElectricity;
class EABase;
}  // namespace experimentalApparatus

namespace platform::display {
class TouchEvent;
}

namespace physics::view {

// The bench's wrapper around one apparatus. While the apparatus is on the bench the shell is a
// direct child of the equipment container and the apparatus its only child, at its origin; the
// apparatus carries the container and the shell as `container` and `realer`, and the shell
// carries the apparatus in `component`.
//
// A shell is made for one apparatus and never reused: once it has left the stage it holds
// nothing (no component, no child, no listeners). Re-ordering it inside its container does not
// count as leaving.
class EquipmentShell : public platform::display::Sprite,
                       public experimentalApparatus::utils::DynamicFields,
                       public interfaces::IEABase {
  LAB_CLASS_NAME("physics.view", EquipmentShell)
 public:
  // A touch counts as a tap when it ends at most this far from where it began ...
  static constexpr double TAP_DISTANCE = 20.0;
  // ... and at most this many milliseconds later.
  static constexpr qint64 TAP_MILLISECONDS = 150;

  EquipmentShell();
  ~EquipmentShell() override;

  // The panel's per-shell state: propertySetX, propertySetY (the panel anchor in shell
  // coordinates, absent when the apparatus has no proSet), propertyOverlayX, textInput1Text,
  // textInput2Text. Written by the option panel and by wires.
  QVariantMap propertySetData;

  // The apparatus; none once the shell has left the stage.
  std::shared_ptr<experimentalApparatus::EABase> apparatus() const;
  // The first child, taken when the shell first reached the stage; none after removal.
  std::shared_ptr<platform::display::DisplayObject> child() const { return child_.lock(); }
  // True once the shell has been on the stage and left it again.
  bool hasLeftStage() const { return leftStage_; }

  // The apparatus' touchability; false without one.
  bool isTouchable() const;
  // The apparatus' hit test (shell and apparatus coordinates agree); none without one.
  std::shared_ptr<platform::display::DisplayObject> hitTest(const QPointF& localPoint,
                                                            bool forTouch = false) override;

  // One bench drag step: the apparatus' dragIng, then its onMoveWithOffset.
  void updateWireXY(double dx, double dy);

  bool isDamage() const;
  // Applies option data to the apparatus and remembers it.
  void setDeassignData(const QList<double>& data);
  // The data last applied; before any, the first option's data when there are options.
  std::optional<QList<double>> deassignData() const;
  // The apparatus' option list; none without options or without an electrical apparatus.
  experimentalApparatus::NumericalPtr numerical() const;
  void setNumerical(experimentalApparatus::NumericalPtr list);
  // Replaces one option of the apparatus' list in place.
  void setNumericalItem(int index, const experimentalApparatus::NumericalItem& item);
  void repair();

  // IEABase.
  bool cannotSystemDrag() const override;
  void setCannotSystemDrag(bool value) override;
  // False without an apparatus.
  bool getAllowSaveData() const override;
  // The apparatus' record with x, y (and numerical for apparatus that have one); empty without
  // an apparatus.
  QVariantMap getData() override;
  // Position, then numerical when the record has the key, then the apparatus' setData and
  // update_res.
  void setData(const QVariantMap& record) override;
  // Position only.
  void setBaseData(const QVariantMap& record);

 private:
  std::shared_ptr<experimentalApparatus::BASEElectricity> electrical() const;
  void firstOnStage();
  void leftStage();
  void touched(platform::display::TouchEvent& event);

  std::weak_ptr<platform::display::DisplayObject> child_;
  bool leftStage_ = false;
  platform::display::ListenerId addedListener_ = 0;
  platform::display::ListenerId removedListener_ = 0;
  platform::display::ListenerId touchListener_ = 0;
  QPointF tapStart_;
  qint64 tapStartMs_ = 0;
  bool tapStarted_ = false;
  std::optional<QList<double>> lastOptionData_;
};

}  // namespace physics::view
