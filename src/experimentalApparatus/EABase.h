#pragma once

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "physics/base/BaseSprite.h"
#include "physics/interfaces/IEABase.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class Event;
}  // namespace platform::display

namespace physics::view {
class BodyView;
}

namespace experimentalApparatus {

// Every apparatus on the bench. It carries what the bench needs of any apparatus: its links to
// the bench, its save record, its drag hooks, its layout text, and the members the bench looks
// up on it. A member the bench probes is virtual here with a default that means "absent"; an
// apparatus overrides what it has.
class EABase : public physics::base::BaseSprite, public physics::interfaces::IEABase {
  LAB_CLASS_NAME("experimentalApparatus", EABase)
 public:
  EABase();
  ~EABase() override;

  // School subject; BASEElectricity sets "electricity".
  QString subject;
  // Kind of apparatus ("conductor", "power", ...); the unqualified class name until set.
  QString category() const;
  void setCategory(const QString& value) { category_ = value; }

  // The bench's equipment container and the apparatus' shell: set and cleared by the bench.
  std::weak_ptr<platform::display::DisplayObjectContainer> container;
  std::weak_ptr<platform::display::DisplayObjectContainer> realer;

  // IEABase.
  bool getAllowSaveData() const override { return true; }
  // A new record holding `classType` alone.
  QVariantMap getData() override;
  void setData(const QVariantMap& record) override;
  bool cannotSystemDrag() const override { return cannotSystemDrag_; }
  void setCannotSystemDrag(bool value) override { cannotSystemDrag_ = value; }

  // Every bench drag step: once with the movement, after dragIng.
  virtual void onMoveWithOffset(double dx, double dy);
  virtual void dragIng();

  // Members the bench probes; the defaults mean "absent".
  // Stage point that replaces the drop point of an add without drag distance.
  virtual std::optional<QPointF> footholdGlobalPoint() const { return std::nullopt; }
  // Offset of the new shell's top-left from the drop point; absent: centred on it.
  virtual std::optional<QPointF> dragDropPoint() const { return std::nullopt; }
  // The area a drag keeps the apparatus in (bench coordinates); absent: the whole bench.
  virtual std::optional<QRectF> dragBound() const { return std::nullopt; }
  // The part of the apparatus kept inside that area (own coordinates); absent: its size.
  virtual std::optional<QRectF> dragrect() const { return std::nullopt; }
  // Extra offset of the common panel from the anchor.
  virtual std::optional<QPointF> delBtnPoint() const { return std::nullopt; }
  // Wires: raised again above every other apparatus.
  virtual bool isWrie() const { return false; }
  // True: a touch selects and raises nothing.
  virtual bool checkCannotDragFun() { return false; }
  // True: a touched shell is never raised.
  virtual bool cantToTop() const { return false; }
  // The burnt-out hint picture; shown (has a parent) exactly while burnt out.
  virtual std::shared_ptr<platform::display::DisplayObject> tisi() const { return nullptr; }
  // Called by the bench once it has deleted this apparatus' shell and the removal is over, so
  // the apparatus may change the bench in turn (take off the parts it brought along).
  virtual void deletedFromBench(physics::view::BodyView& bench);

  // Public display members by name (terminal markers, wire heads, pictures), for the code that
  // looks them up by name: the layout text, the bench (h1_mc, h2_mc) and the circuit engine
  // (bposter0, slidPoster3 ...). A member may be declared without a value.
  void declareMember(const QString& name,
                     const std::shared_ptr<platform::display::DisplayObject>& object = nullptr);
  bool declaresMember(const QString& name) const { return members_.contains(name); }
  std::shared_ptr<platform::display::DisplayObject> member(const QString& name) const;

 protected:
  // Layout text: {member: {x, y, pivotX, pivotY}} applied by updateXY.
  QString xyMessage;
  // Applies xyMessage; a text that does not parse, or a member without value, stops it where it
  // happens and traces "updateXY is fail".
  void updateXY();
  // Members that are points, not display objects (proSet): they take x and y, no pivot.
  virtual bool hasLayoutPoint(const QString& name) const;
  virtual void setLayoutPoint(const QString& name, const QPointF& point);

  // Stage notices; the most derived override runs.
  virtual void added(platform::display::Event& event);
  virtual void removed(platform::display::Event& event);

  // The owner handle of this apparatus' deferred work, as the main juggler knows it.
  const void* ownerKey() const;

 private:
  QString category_;
  bool cannotSystemDrag_ = false;
  QHash<QString, std::weak_ptr<platform::display::DisplayObject>> members_;
};

}  // namespace experimentalApparatus
