#pragma once

#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "experimentalApparatus/IBenchView.h"
#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class EABase;
}
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class Quad;
class TouchEvent;
}  // namespace platform::display
namespace physics::interfaces {
class ITree;
}
namespace simulation {
class ICircuitService;
}
namespace physics::media {
class KVSound;
}

namespace physics::view {

class BaseEquipment;
class CircuitDiagramView;
class EquipmentShell;
class EquipmentToolView;
class SettingToolView;

// The bench screen on which every apparatus lives. Children, bottom to top: a transparent
// touch catcher over the whole bench, the hardware container, the apparatus container (one
// EquipmentShell per apparatus, bottom to top), the circuit blackboard, the toolbox, the tool bar
// and, while one is shown, a property panel.
//
// A touch on an apparatus selects, raises and drags its shell; every touch that ends on the
// apparatus container pushes an undo snapshot.
class BodyView : public base::BaseSprite, public experimentalApparatus::IBenchView {
  LAB_CLASS_NAME("physics.view", BodyView)
 public:
  // A bench snapshot: one apparatus record per shell, bottom to top.
  using Snapshot = QVariantList;

  BodyView();
  ~BodyView() override;

  // Plays a sound of the bench; a missing or broken sound is reported, never raised.
  static void playEffect(const std::shared_ptr<media::KVSound>& sound);

  const std::shared_ptr<CircuitDiagramView> circuitDiagramView;
  const std::shared_ptr<EquipmentToolView> equipmentToolView;
  const std::shared_ptr<SettingToolView> settingToolView;
  // The property panel last shown (set by the bench mediator).
  std::shared_ptr<platform::display::DisplayObject> minSet;

  // IBenchView: both are BaseEquipment containers.
  std::shared_ptr<platform::display::DisplayObjectContainer> hardwareContainer() const override;
  std::shared_ptr<platform::display::DisplayObjectContainer> equipmentContainer() const override;
  // The shell selected by the present (or last) touch; none when it selected nothing.
  std::shared_ptr<EquipmentShell> currentSelectEquipmentShell() const;

  // Makes the apparatus named by its qualified class name ("package.path::ClassName"), wraps it
  // in a new shell on top of the bench and, with a drop point (stage coordinates), places it and
  // plays the drop sound. With dragDistance -1 the apparatus' own footholdGlobalPoint, when it
  // has one, replaces the drop point. A name that makes no apparatus adds nothing: a prompt and
  // a log line, and the answer is none.
  std::shared_ptr<EquipmentShell> addEquipmentShell(
      const QString& classType, std::optional<QPointF> footholdGlobalPoint = std::nullopt,
      double dragDistance = -1, bool playSound = true);
  // The same with an apparatus already made.
  std::shared_ptr<EquipmentShell> addEquipmentShell(
      const std::shared_ptr<experimentalApparatus::EABase>& apparatus,
      std::optional<QPointF> footholdGlobalPoint = std::nullopt, double dragDistance = -1,
      bool playSound = true);

  // Fixed hardware, wrapped in a plain container carrying it as `component`, on top of the
  // hardware container; never saved, raised, dragged or deleted by the bench.
  void add_hardware(const std::shared_ptr<platform::display::DisplayObject>& object);
  // Slides the blackboard in (true) or out above the stage (false) in 0.2 s.
  void hideCircuitDiagramView(bool show);
  // Takes every shell off the bench, bottom first, without sound; the shells are not disposed
  // beyond what leaving the stage does. The circuit is solved once, afterwards.
  void equipmentRemoveChildren();
  // Raises a tree-linked apparatus: its root's shell on top, then its elements' shells in
  // pre-order.
  void sortDepth(const std::shared_ptr<interfaces::ITree>& tree);
  std::vector<std::shared_ptr<EquipmentShell>> getEquipmentShellArray() const;
  // A new snapshot of every shell whose apparatus is saved.
  Snapshot getEquipmentShellDataArray() const;
  // Rebuilds the bench from a snapshot (plain or stored; none empties it): every other
  // apparatus placed first, then their states, then the wires on top, their bound heads joined
  // again by position. The circuit is solved once, when the bench is whole.
  // (A template, so that a braced list of records always means a plain snapshot.)
  template <class V>
  requires std::same_as<V, QVariant>
  void updateEquipmentContainer(const V& snapshot) { rebuild(snapshot); }
  void updateEquipmentContainer(const Snapshot& snapshot);
  // Deletes the shell given, or the shell around the apparatus given, when it is on the bench;
  // then tells the apparatus (deletedFromBench).
  void deleteEquipment(const std::shared_ptr<platform::display::DisplayObject>& target,
                       bool playSound = true);
  // The bench's touch handler.
  void thisTouch(platform::display::TouchEvent& event);

  // The tier of a class by its simple name and its row in the tier table; none for classes
  // without a tier.
  struct Tier {
    int row;
    int tier;
  };
  static std::optional<Tier> tierOf(const QString& className);

  // The language key of the text prompted when a class name makes no apparatus.
  static const QString UNKNOWN_EQUIPMENT_KEY;

 private:
  std::shared_ptr<EquipmentShell> place(const std::shared_ptr<experimentalApparatus::EABase>& a,
                                        std::optional<QPointF> footholdGlobalPoint,
                                        double dragDistance, bool playSound);
  std::shared_ptr<EquipmentShell> findSelection(const QPointF& stagePoint);
  void raise(const std::shared_ptr<EquipmentShell>& shell);
  void tieredRaise(const std::shared_ptr<EquipmentShell>& shell, int tier);
  void raiseWires();
  void toTop(const std::shared_ptr<platform::display::DisplayObject>& shell);
  void holdInDragArea(EquipmentShell& shell) const;
  void pushUndoSnapshot() const;
  void rebuild(const QVariant& snapshot);
  // The circuit engine of the display root this bench stands under; none off the stage.
  std::shared_ptr<simulation::ICircuitService> circuit() const;

  std::shared_ptr<platform::display::Quad> touchCatcher_;
  std::shared_ptr<BaseEquipment> hardware_;
  std::shared_ptr<BaseEquipment> equipment_;
  std::weak_ptr<EquipmentShell> selection_;
  bool dragging_ = false;
  // The finger that made the present selection; -1 once it has ended.
  int dragTouchId_ = -1;
  QPointF dragReference_;
  // The bench's extent and the header's height when it was made: the default drag area lies
  // between them.
  double benchHeight_;
  double headerHeight_;
  std::shared_ptr<media::KVSound> dropSound_;
};

}  // namespace physics::view
