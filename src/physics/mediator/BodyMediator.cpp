/*
 * Connects the bench view to the application's notifications. onRegister hooks the view's stage
 * events, prepares two property panels and registers the mediators of the bench's parts;
 * handleNotification then turns each notification into calls on the view, the panels or the undo
 * history. Panels are kept by class name in panels_, and the one last shown is bench->minSet. When
 * the bench leaves the stage its contents go into equipmentShellDataArray, from which they are
 * rebuilt when it enters again.
 */
#include "physics/mediator/BodyMediator.h"

#include <QtNumeric>
#include <exception>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/EABase.h"
#include "physics/AppStr.h"
#include "physics/LogCategories.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/data/ExperimentData.h"
#include "physics/interfaces/ICustomPropertySet.h"
#include "physics/interfaces/IPropertySet.h"
#include "physics/interfaces/ITree.h"
#include "physics/mediator/BaseEquipmentMediator.h"
#include "physics/mediator/EquipmentDeleteStr.h"
#include "physics/mediator/EquipmentToolMediator.h"
#include "physics/mediator/SettingToolMediator.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/utils/ClassRegister.h"
#include "physics/view/BaseEquipment.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/SettingToolView.h"
#include "physics/view/property/MinPropertySet.h"
#include "physics/view/property/PropertySet.h"
#include "platform/controls/TextInput.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::mediator {

using platform::device::UncaughtErrors;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::mvc::Notification;
using view::EquipmentShell;

namespace {

// The display object a notification carries: a shell, an apparatus or any display object.
std::shared_ptr<DisplayObject> displayObjectOf(const Notification& note) {
  if (auto shell = note.objectAs<EquipmentShell>()) return shell;
  if (auto object = note.objectAs<DisplayObject>()) return object;
  if (auto apparatus = note.objectAs<experimentalApparatus::EABase>()) return apparatus;
  if (auto apparatus = note.objectAs<experimentalApparatus::BASEElectricity>()) return apparatus;
  return nullptr;
}

// Null unless the carried object is itself a shell; an apparatus lying inside a shell does not
// count. Both panel methods return at once on null.
std::shared_ptr<EquipmentShell> shellOf(const Notification& note) {
  return std::dynamic_pointer_cast<EquipmentShell>(displayObjectOf(note));
}

interfaces::IPropertySet* panelInterface(const std::shared_ptr<DisplayObject>& panel) {
  return dynamic_cast<interfaces::IPropertySet*>(panel.get());
}

double anchor(const EquipmentShell& shell, const char* key) {
  // A missing key gives NaN instead of 0, so showCommonPanel can tell a shell without an anchor
  // from one anchored at 0.
  return shell.propertySetData.value(QLatin1String(key), qQNaN()).toDouble();
}

}  // namespace

BodyMediator::BodyMediator(std::shared_ptr<view::BodyView> view)
    : Mediator(NAME, std::move(view)) {}

BodyMediator::~BodyMediator() = default;

std::shared_ptr<view::BodyView> BodyMediator::view() const {
  return viewComponentAs<view::BodyView>();
}

QStringList BodyMediator::listNotificationInterests() const {
  // Each name here has its branch in handleNotification; a branch added there needs its name in
  // this list to be reached.
  return {AppStr::REDO_UNDO_DATE_UPDATE,      AppStr::SHOW_PROPERTYSET,
          AppStr::SHOW_COMMON_PROPERTYSET,    AppStr::DEL_ONE_EQUIPMENT,
          AppStr::EQUIPMENT_PROPERTY_CHANGE,  AppStr::NEW_PROJECT_NOTIFICATION,
          AppStr::CLEAR_PROJECT_NOTIFICATION, AppStr::UPDATE_EQUIPMENT_CONTAINER_NOTIFICATION,
          AppStr::LOGO_BUTTON_TRIGGERED,      AppStr::LOGIN_OUT,
          AppStr::SORT_EQUIPMENT_DEPTH};
}

void BodyMediator::onRegister() {
  const auto bench = view();
  if (!bench) return;
  // The listeners capture a weak pointer, so the view does not keep the mediator alive. It is
  // looked up by name, which relies on the facade already holding this mediator when onRegister
  // runs.
  const std::weak_ptr<BodyMediator> weak = facade().retrieveMediatorAs<BodyMediator>(NAME);
  addedListener_ = bench->addEventListener(Event::ADDED_TO_STAGE, [weak](Event&) {
    if (const auto self = weak.lock()) self->benchEntered();
  });
  removedListener_ = bench->addEventListener(Event::REMOVED_FROM_STAGE, [weak](Event&) {
    if (const auto self = weak.lock()) self->benchLeft();
  });
  // The proxy has to be registered before this mediator; with none found, refreshButtons turns
  // both undo and redo off.
  undoProxy_ = facade().retrieveProxyAs<model::PhysicsDataProxy>(model::PhysicsDataProxy::NAME);
  // These two are passed in ready-made, so the class registry is not asked for them; other panels
  // are made when a shell first needs them.
  addCustomPropertySet(DEFAULT_PROPERTY_SET, std::make_shared<view::property::MinPropertySet>());
  addCustomPropertySet(ELEC_PROPERTY_SET, std::make_shared<view::property::PropertySet>());
  facade().registerMediator(std::make_shared<SettingToolMediator>(bench->settingToolView));
  facade().registerMediator(std::make_shared<EquipmentToolMediator>(bench->equipmentToolView));
  facade().registerMediator(std::make_shared<BaseEquipmentMediator>(
      std::dynamic_pointer_cast<view::BaseEquipment>(bench->equipmentContainer())));
  qCDebug(physics::lcStartUp).noquote() << "BodyMediator registered";
}

void BodyMediator::onRemove() {
  if (const auto bench = view()) {
    // The handles are the ones onRegister stored, so only this mediator's own listeners are taken
    // off.
    bench->removeEventListener(Event::ADDED_TO_STAGE, addedListener_);
    bench->removeEventListener(Event::REMOVED_FROM_STAGE, removedListener_);
  }
}

void BodyMediator::benchEntered() {
  const auto bench = view();
  if (!bench) return;
  refreshButtons();
  // Rebuilds the bench from what benchLeft stored when it last left the stage.
  bench->updateEquipmentContainer(equipmentShellDataArray);
  bench->equipmentToolView->setY(AppStr::HEADER_VIEW_HEIGHT);
}

void BodyMediator::benchLeft() {
  const auto bench = view();
  if (!bench) return;
  // The snapshot must be taken before the children are removed, or there would be nothing left to
  // store.
  equipmentShellDataArray = data::BenchSnapshot::store(bench->getEquipmentShellDataArray());
  bench->equipmentRemoveChildren();
}

// ---- Panels ----

std::shared_ptr<DisplayObject> BodyMediator::getCustomPropertySet(const QString& className) const {
  // An empty name means the default panel; a name with no panel yet gives null, as nothing is
  // created here.
  return panels_.value(className.isEmpty() ? DEFAULT_PROPERTY_SET : className);
}

bool BodyMediator::addCustomPropertySet(const QString& className,
                                        std::shared_ptr<DisplayObject> panel) {
  if (className.isEmpty()) return false;
  // True means that a panel exists under the name, not that the given one was taken: an earlier
  // panel stays and the new one is ignored.
  if (panels_.contains(className)) return true;
  if (!panel) {
    try {
      // Only a panel class can come of this name; an apparatus or a command of that name is
      // refused by the registry.
      panel = utils::ClassRegister::instance().createPropertyPanel(className);
    } catch (const std::exception& error) {
      UncaughtErrors::report(error);
      panel.reset();
    }
  }
  // Also catches a null panel, since the cast of null is null. Whatever passes into panels_ here
  // therefore implements IPropertySet.
  if (!panelInterface(panel)) {
    UncaughtErrors::reportText(
        QStringLiteral("bench: no property panel can be made of \"%1\"").arg(className));
    return false;
  }
  panels_.insert(className, std::move(panel));
  return true;
}

void BodyMediator::takeOffShownPanel() const {
  const auto bench = view();
  // The parent is compared because minSet keeps pointing at the last panel after it has been taken
  // off; removeChild is called only while the panel is really on this bench.
  if (bench && bench->minSet && bench->minSet->parentObject() == bench.get()) {
    bench->removeChild(bench->minSet);
  }
}

void BodyMediator::showOptionPanel(const std::shared_ptr<EquipmentShell>& shell) {
  const auto bench = view();
  if (!shell || !bench) return;
  // The old panel goes first because one panel object serves many shells and is about to be moved
  // to another.
  takeOffShownPanel();
  const auto panel = getCustomPropertySet(ELEC_PROPERTY_SET);
  auto* face = panelInterface(panel);
  if (!face) return;
  bench->minSet = panel;
  face->setCurrentEquipmentShell(shell);
  bench->addChild(panel);
  // The stored position is relative to the shell: propertySetX 20 on a shell at x 100 puts the
  // panel at 120. A missing value counts as 0 here.
  panel->setPosition(
      shell->propertySetData.value(QStringLiteral("propertySetX")).toDouble() + shell->x(),
      shell->propertySetData.value(QStringLiteral("propertySetY")).toDouble() + shell->y());
  // The overlay position and the two texts exist only on PropertySet, so a panel of another type
  // keeps just the position set above.
  if (auto* options = dynamic_cast<view::property::PropertySet*>(panel.get())) {
    options->killTween();
    options->propertyOverlay->setX(
        shell->propertySetData.value(QStringLiteral("propertyOverlayX")).toDouble());
    options->textInput1->setText(
        shell->propertySetData.value(QStringLiteral("textInput1Text")).toString());
    options->textInput2->setText(
        shell->propertySetData.value(QStringLiteral("textInput2Text")).toString());
  }
  // Runs after the panel is positioned, because it may replace the y set above.
  headerTest(*shell, *panel);
}

void BodyMediator::showCommonPanel(const std::shared_ptr<EquipmentShell>& shell) {
  const auto bench = view();
  if (!shell || !bench) return;
  takeOffShownPanel();
  const auto child = shell->child();
  QString name = DEFAULT_PROPERTY_SET;
  // An apparatus that names its own panel class gets that panel; any other shell gets the default
  // one.
  if (const auto* custom = dynamic_cast<const interfaces::ICustomPropertySet*>(child.get())) {
    name = custom->getPropertySetClassName();
    // Makes the panel the first time its class is needed. On failure the method ends with no panel
    // shown, as the previous one is already off.
    if (!addCustomPropertySet(name)) return;
  }
  const auto panel = getCustomPropertySet(name);
  auto* face = panelInterface(panel);
  if (!face) return;
  bench->minSet = panel;
  face->setCurrentEquipmentShell(shell);
  bench->addChild(panel);

  QPointF offset;
  if (const auto* apparatus = dynamic_cast<const experimentalApparatus::EABase*>(child.get())) {
    // An apparatus without a delete button point adds no offset.
    offset = apparatus->delBtnPoint().value_or(QPointF());
  }
  // Adds anchor, shell position and offset: 10 + 200 + 5 = 215. A missing propertySetX makes the
  // whole sum NaN, which the test below picks up.
  double x = anchor(*shell, "propertySetX") + shell->x() + offset.x();
  double y = anchor(*shell, "propertySetY") + shell->y() + offset.y();
  if (qIsNaN(x)) {
    // No anchor: the top centre of the shell.
    const QRectF b = shell->getBounds(shell.get());
    // The bounds are in the shell's own coordinates, hence the added shell position. Half the
    // width is cut to whole units: b.x -10, width 81 and shell x 200 give -10 + 40 + 200 = 230.
    x = b.x() + double(int(b.width()) / 2) + shell->x();
    y = b.y() + shell->y();
  }
  panel->setPosition(x, y);
  headerTest(*shell, *panel);
}

void BodyMediator::headerTest(const EquipmentShell& shell, DisplayObject& panel) const {
  auto* face = dynamic_cast<interfaces::IPropertySet*>(&panel);
  if (!face) return;
  // A bubble that would reach under the header bar opens downwards, below the apparatus.
  if (shell.y() - face->bgH() < AppStr::HEADER_VIEW_HEIGHT) {
    // With a header of 50, a shell at y 100 and a bgH of 80, 100 - 80 = 20 is under the header, so
    // for a shell 60 high the panel moves to 100 + 60 + 80 = 240. The x stays as it was.
    panel.setY(shell.y() + shell.height() + face->bgH());
    face->direction(false);
  } else {
    face->direction(true);
  }
}

// ---- The bench ----

std::shared_ptr<EquipmentShell> BodyMediator::addEquipmentShell(
    const QString& classType, std::optional<QPointF> footholdGlobalPoint, double dragDistance,
    bool playSound) {
  const auto bench = view();
  // Without a bench there is nothing to add to, and the caller gets null.
  return bench ? bench->addEquipmentShell(classType, footholdGlobalPoint, dragDistance, playSound)
               : nullptr;
}

std::shared_ptr<EquipmentShell> BodyMediator::addEquipmentShell(
    const std::shared_ptr<experimentalApparatus::EABase>& apparatus,
    std::optional<QPointF> footholdGlobalPoint, double dragDistance, bool playSound) {
  const auto bench = view();
  return bench ? bench->addEquipmentShell(apparatus, footholdGlobalPoint, dragDistance, playSound)
               : nullptr;
}

view::BodyView::Snapshot BodyMediator::getEquipmentShellDataArray() const {
  const auto bench = view();
  return bench ? bench->getEquipmentShellDataArray() : view::BodyView::Snapshot{};
}

void BodyMediator::refreshButtons() const {
  const auto bench = view();
  if (!bench) return;
  // Each button is enabled only while its own history has an entry.
  const bool undo = undoProxy_ && !undoProxy_->undoArray.isEmpty();
  const bool redo = undoProxy_ && !undoProxy_->restoreArray.isEmpty();
  bench->settingToolView->undoButtonAndRestoreButtonEnabled(undo, redo);
}

void BodyMediator::pushUndoSnapshot() const {
  // The snapshot is of the bench as it stands at this call, so anything to be undone must be
  // changed after it.
  sendNotification(AppStr::UNDO_RESTORE_COMMAND, QVariant(getEquipmentShellDataArray()),
                   AppStr::SAVE_RESTORE_UNDO);
}

void BodyMediator::clearBench() {
  // The histories are emptied before the buttons are refreshed, since refreshButtons reads them.
  if (undoProxy_) undoProxy_->disposeRestoreArrayAndUndoArray();
  refreshButtons();
  if (const auto bench = view()) bench->equipmentRemoveChildren();
}

void BodyMediator::handleNotification(const Notification& note) {
  const auto bench = view();
  if (!bench) return;
  const QString& name = note.name();
  if (name == AppStr::REDO_UNDO_DATE_UPDATE) {
    // Only an undo or a redo brings a bench state to show; any other type means that just the
    // histories changed, and the buttons follow.
    if (note.type() == AppStr::UNDO || note.type() == AppStr::RESTORE) {
      bench->updateEquipmentContainer(note.body());
    }
    refreshButtons();
  } else if (name == AppStr::SHOW_PROPERTYSET) {
    showOptionPanel(shellOf(note));
  } else if (name == AppStr::SHOW_COMMON_PROPERTYSET) {
    showCommonPanel(shellOf(note));
  } else if (name == AppStr::DEL_ONE_EQUIPMENT) {
    const auto target = displayObjectOf(note);
    // Accepts a shell or the direct child of one. Anything else is ignored before a snapshot is
    // pushed, so a stray request leaves no undo step.
    const bool inShell = std::dynamic_pointer_cast<EquipmentShell>(target) ||
                         (target && std::dynamic_pointer_cast<EquipmentShell>(target->parent()));
    if (!inShell) return;
    // Pushed before the deletion, so that undo brings the apparatus back.
    if (note.type() == EquipmentDeleteStr::SAVE_DATA) pushUndoSnapshot();
    // The flag is false for SAVE_NONE alone; a type that is neither constant deletes with true but
    // pushes no snapshot here.
    bench->deleteEquipment(target, note.type() != EquipmentDeleteStr::SAVE_NONE);
  } else if (name == AppStr::EQUIPMENT_PROPERTY_CHANGE) {
    pushUndoSnapshot();
  } else if (name == AppStr::NEW_PROJECT_NOTIFICATION) {
    clearBench();
    // The new name is all that sets a new project apart from a mere clearing.
    data::ExperimentData::setNAME(data::ExperimentData::newName());
  } else if (name == AppStr::CLEAR_PROJECT_NOTIFICATION) {
    clearBench();
  } else if (name == AppStr::UPDATE_EQUIPMENT_CONTAINER_NOTIFICATION) {
    bench->updateEquipmentContainer(note.body());
    refreshButtons();
  } else if (name == AppStr::LOGO_BUTTON_TRIGGERED) {
    bench->hideCircuitDiagramView(note.body().toBool());
  } else if (name == AppStr::LOGIN_OUT) {
    // The next user starts afresh: nothing of this bench can be undone into, redone or saved
    // over.
    equipmentShellDataArray = QVariant();
    // The stored snapshot was emptied just above, so entering the stage again does not bring back
    // the previous user's apparatus.
    clearBench();
    data::ExperimentData::setNAME(data::ExperimentData::newName());
  } else if (name == AppStr::SORT_EQUIPMENT_DEPTH) {
    auto tree = note.objectAs<interfaces::ITree>();
    // Tried second, for an object that is reachable only as a display object; if this fails too,
    // sortDepth receives null.
    if (!tree) tree = std::dynamic_pointer_cast<interfaces::ITree>(displayObjectOf(note));
    bench->sortDepth(tree);
  }
}

}  // namespace physics::mediator
