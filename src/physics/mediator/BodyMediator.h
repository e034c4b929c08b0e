#pragma once

#include <QHash>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "physics/view/BodyView.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Mediator.h"

namespace experimentalApparatus {
class EABase;
}
namespace platform::display {
class DisplayObject;
}
namespace physics::model {
class PhysicsDataProxy;
}
namespace physics::view {
class EquipmentShell;
}

namespace physics::mediator {

// The bench's mediator: shows and places the property panels, deletes apparatus on request,
// clears the bench for a new or cleared experiment, rebuilds it from undo, redo and opened
// experiments, keeps the tool bar's undo and redo buttons in step with the stacks and registers
// the tool-bar, toolbox and apparatus-container mediators.
class BodyMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("BodyMediator");
  // Cache names of the two panels every bench has.
  inline static const QString DEFAULT_PROPERTY_SET = QStringLiteral("DEFAULT_PROPERTY_SET");
  inline static const QString ELEC_PROPERTY_SET = QStringLiteral("ELEC_PROPERTY_SET");

  explicit BodyMediator(std::shared_ptr<view::BodyView> view);
  ~BodyMediator() override;

  std::shared_ptr<view::BodyView> view() const;

  // The bench taken off while the bench view is off the stage: a snapshot, or none.
  QVariant equipmentShellDataArray;

  // The cached panel of that name; the default panel for an empty name; none when not cached.
  std::shared_ptr<platform::display::DisplayObject> getCustomPropertySet(
      const QString& className = {}) const;
  // Caches `panel`, or a new panel of the class of that qualified name, unless something is
  // cached under the name already. False when nothing is cached under it afterwards (the name
  // makes no panel).
  bool addCustomPropertySet(const QString& className,
                            std::shared_ptr<platform::display::DisplayObject> panel = nullptr);

  std::shared_ptr<view::EquipmentShell> addEquipmentShell(
      const QString& classType, std::optional<QPointF> footholdGlobalPoint = std::nullopt,
      double dragDistance = -1, bool playSound = true);
  std::shared_ptr<view::EquipmentShell> addEquipmentShell(
      const std::shared_ptr<experimentalApparatus::EABase>& apparatus,
      std::optional<QPointF> footholdGlobalPoint = std::nullopt, double dragDistance = -1,
      bool playSound = true);
  view::BodyView::Snapshot getEquipmentShellDataArray() const;

  QStringList listNotificationInterests() const override;
  void handleNotification(const platform::mvc::Notification& note) override;
  void onRegister() override;
  void onRemove() override;

 private:
  void benchEntered();
  void benchLeft();
  void refreshButtons() const;
  void pushUndoSnapshot() const;
  void clearBench();
  void takeOffShownPanel() const;
  void showOptionPanel(const std::shared_ptr<view::EquipmentShell>& shell);
  void showCommonPanel(const std::shared_ptr<view::EquipmentShell>& shell);
  void headerTest(const view::EquipmentShell& shell, platform::display::DisplayObject& panel) const;

  QHash<QString, std::shared_ptr<platform::display::DisplayObject>> panels_;
  std::shared_ptr<model::PhysicsDataProxy> undoProxy_;
  platform::display::ListenerId addedListener_ = 0;
  platform::display::ListenerId removedListener_ = 0;
};

}  // namespace physics::mediator
