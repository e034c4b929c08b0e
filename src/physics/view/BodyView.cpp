/*
 * Builds and runs the bench: apparatus are wrapped in shells inside one container, stacked by
 * tier, tree or wire rules, dragged by touch, and saved or rebuilt as records. A touch passes from
 * thisTouch to findSelection, which may raise the shell; moves then shift it within its limits,
 * and the end of the touch sends a snapshot for undo. The child order of equipment_ is shared by
 * stacking, hit testing and saving, so changing it affects all three. Bulk removal and rebuilding
 * hold back the circuit solver until they end.
 */
#include "physics/view/BodyView.h"

#include <QColor>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <unordered_set>

#include "experimentalApparatus/BASEElectricity.h"
#include "experimentalApparatus/EABase.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "physics/SoundStr.h"
#include "physics/base/IMechanics.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/BenchSnapshot.h"
#include "physics/interfaces/ITree.h"
#include "physics/media/KVSound.h"
#include "physics/utils/ClassRegister.h"
#include "physics/view/BaseEquipment.h"
#include "physics/view/CircuitDiagramView.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/SettingToolView.h"
#include "platform/anim/Juggler.h"
#include "platform/data/AmfObject.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "simulation/ICircuitRoot.h"
#include "simulation/ICircuitService.h"

namespace physics::view {

using experimentalApparatus::_BindingPoster;
using experimentalApparatus::BASEElectricity;
using experimentalApparatus::EABase;
using platform::device::UncaughtErrors;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

const QString kElecWire = QStringLiteral("ELEC_WIRE");
constexpr double kDiagramGap = 30.0;
constexpr double kDiagramSlideSeconds = 0.2;

// Which apparatus stand above which when touched. The order of the rows matters: within one
// tier an earlier row stands lower.
struct TierRow {
  const char* className;
  int tier;
};
// The array index serves as the row rank, but it counts only within a tier: SpacedCoil sits among
// tier 3 rows yet belongs to tier 2, where it ranks above Plate. Reordering rows therefore changes
// the stacking.
constexpr std::array<TierRow, 38> kTiers{{
    {"ZPaoMo", 1},
    {"LXZhiJia", 1},
    {"SandRectPlane", 1},
    {"WoodSlopesPlane", 1},
    {"ComboWoodSlopesPlane", 1},
    {"BedstandPlane", 1},
    {"KulunBalance", 2},
    {"vdrInsulating", 2},
    {"ElectriScope", 2},
    {"ElectriScopeBig", 2},
    {"DiElectric", 2},
    {"ZDTable", 2},
    {"Plate", 2},
    {"Com_Scribble", 2},
    {"InsulatedBall", 3},
    {"Com_Lboard", 3},
    {"SimplePulleyPlank", 3},
    {"PulleyPlankPlane", 3},
    {"SalverPlane", 3},
    {"MagnetBar", 3},
    {"MagnetHorseShoe", 3},
    {"SpacedCoil", 2},
    {"Com_rubberBand", 3},
    {"GuangPing", 3},
    {"polaroid", 3},
    {"ElectriMag50cElectri", 3},
    {"ElectriMag100cElectri", 3},
    {"SolenoidElectri", 3},
    {"SolenoidalWinding", 3},
    {"TwoPoles", 3},
    {"SimpleCoilElectri", 3},
    {"SupportHaveMagnet", 3},
    {"RectCoidElectri", 3},
    {"MagnetHSBoardElectri", 3},
    {"ElectriMotorElectri", 3},
    {"HandGenerator", 3},
    {"ElectromagneticMode", 3},
    {"SupportHaveMagnets", 3},
}};

// Works on the stored class name, so rebuild can set wires aside before any object is made; isWire
// below asks the live apparatus instead.
bool isWireClass(const QString& classType) {
  return classType == QLatin1String("experimentalApparatus.Electricity::ElecWire") ||
         classType == QLatin1String("experimentalApparatus.Electricity::ElecWireRed") ||
         classType == QLatin1String("experimentalApparatus.Electricity::ElecWireBlue");
}

std::shared_ptr<EquipmentShell> asShell(const std::shared_ptr<DisplayObject>& object) {
  return std::dynamic_pointer_cast<EquipmentShell>(object);
}

std::shared_ptr<EABase> apparatusOf(const std::shared_ptr<DisplayObject>& child) {
  const auto shell = asShell(child);
  return shell ? shell->apparatus() : nullptr;
}

bool isWire(const EABase& apparatus) {
  const auto* electrical = dynamic_cast<const BASEElectricity*>(&apparatus);
  return electrical && electrical->classTypeId == kElecWire;
}

}  // namespace

const QString BodyView::UNKNOWN_EQUIPMENT_KEY = QStringLiteral("equipment_unavailable");

// Children are added from back to front: the touch catcher lies under both containers, and the
// diagram, toolbox and tool bar cover the apparatus.
BodyView::BodyView()
    : circuitDiagramView(std::make_shared<CircuitDiagramView>()),
      equipmentToolView(std::make_shared<EquipmentToolView>()),
      settingToolView(std::make_shared<SettingToolView>()),
      benchHeight_(AppStr::H),
      headerHeight_(AppStr::HEADER_VIEW_HEIGHT) {
  const double header = headerHeight_;
  touchCatcher_ =
      std::make_shared<platform::display::Quad>(AppStr::W, benchHeight_, QColor(0, 0, 0, 0));
  hardware_ = std::make_shared<BaseEquipment>();
  hardware_->setName(QStringLiteral("hardwareContainer"));
  equipment_ = std::make_shared<BaseEquipment>();
  equipment_->setName(QStringLiteral("equipmentContainer"));
  addChild(touchCatcher_);
  addChild(hardware_);
  addChild(equipment_);
  circuitDiagramView->setPosition(0, header + kDiagramGap);
  addChild(circuitDiagramView);
  equipmentToolView->setPosition(AppStr::W - EquipmentToolView::WIDTH, header);
  addChild(equipmentToolView);
  addChild(settingToolView);
  // The toolbox and the tool bar stand still most of the time: one cached picture each.
  equipmentToolView->setCachedAsLayer(true);
  settingToolView->setCachedAsLayer(true);
  setClipRect(QRectF(0, 0, AppStr::W, benchHeight_));

  dropSound_ = getSound(SoundStr::TUO_CHU_DONG_XI);
  // Touches on the apparatus reach the bench after the apparatus' and the shell's own handlers.
  addTouchListener([this](TouchEvent& event) { thisTouch(event); });
}

BodyView::~BodyView() = default;

std::shared_ptr<DisplayObjectContainer> BodyView::hardwareContainer() const {
  return hardware_;
}

std::shared_ptr<DisplayObjectContainer> BodyView::equipmentContainer() const {
  return equipment_;
}

std::shared_ptr<EquipmentShell> BodyView::currentSelectEquipmentShell() const {
  return selection_.lock();
}

// Returns the table position along with the tier, since tieredRaise sorts by one and groups by the
// other. The name must match exactly, case included; a name not in the table gives nullopt, which
// sends raise down its tree or plain path.
std::optional<BodyView::Tier> BodyView::tierOf(const QString& className) {
  for (std::size_t i = 0; i < kTiers.size(); ++i) {
    if (className == QLatin1String(kTiers[i].className)) return Tier{int(i), kTiers[i].tier};
  }
  return std::nullopt;
}

// ---- Adding ----

std::shared_ptr<EquipmentShell> BodyView::addEquipmentShell(
    const QString& classType, std::optional<QPointF> footholdGlobalPoint, double dragDistance,
    bool playSound) {
  std::shared_ptr<EABase> apparatus;
  // A std::exception thrown while making the apparatus ends in the same null branch as an unknown
  // name, so the user sees one prompt and the caller gets a null shell.
  try {
    // The registry makes apparatus only: a name of any other kind gives none.
    apparatus = utils::ClassRegister::instance().createApparatus(classType);
  } catch (const std::exception& error) {
    UncaughtErrors::report(error);
  }
  if (!apparatus) {
    UncaughtErrors::reportText(
        QStringLiteral("bench: no apparatus can be made of \"%1\"").arg(classType));
    command::AlertViewCommand::popUpPrompts(getLocaleString(UNKNOWN_EQUIPMENT_KEY));
    return nullptr;
  }
  return place(apparatus, footholdGlobalPoint, dragDistance, playSound);
}

std::shared_ptr<EquipmentShell> BodyView::addEquipmentShell(
    const std::shared_ptr<EABase>& apparatus, std::optional<QPointF> footholdGlobalPoint,
    double dragDistance, bool playSound) {
  if (!apparatus) return nullptr;
  return place(apparatus, footholdGlobalPoint, dragDistance, playSound);
}

// Both addEquipmentShell overloads end here. The container, component and realer links are set
// before the children are added, so code that reacts to being added finds them in place.
std::shared_ptr<EquipmentShell> BodyView::place(const std::shared_ptr<EABase>& apparatus,
                                                std::optional<QPointF> footholdGlobalPoint,
                                                double dragDistance, bool playSound) {
  auto shell = std::make_shared<EquipmentShell>();
  apparatus->container = equipment_;
  shell->component = apparatus;
  apparatus->realer = shell;
  // A tap on a toolbox icon has no drag: the apparatus may prefer a point of its own.
  if (dragDistance == -1) {
    // The distance must be exactly -1; any other value, 0 included, keeps the caller's point. An
    // own point also serves when the caller passed none.
    if (const auto own = apparatus->footholdGlobalPoint()) footholdGlobalPoint = own;
  }
  shell->addChild(apparatus);
  equipment_->addChild(shell);

  if (footholdGlobalPoint) {
    const QPointF p = equipment_->globalToLocal(*footholdGlobalPoint);
    // Mechanics are moved inside the shell, and init runs only after the position is set; for the
    // others the shell itself moves.
    if (auto* mechanics = dynamic_cast<base::IMechanics*>(apparatus.get())) {
      apparatus->setPosition(p.x(), p.y());
      mechanics->init();
    } else if (const auto offset = apparatus->dragDropPoint()) {
      shell->setPosition(p.x() + offset->x(), p.y() + offset->y());
    } else {
      // Centres the shell on the drop point: an 80 by 60 shell dropped at (500, 400) goes to (460,
      // 370). The size is read after the apparatus was added, because before that the shell is
      // empty.
      shell->setPosition(p.x() - shell->width() * 0.5, p.y() - shell->height() * 0.5);
    }
    if (playSound) playEffect(dropSound_);
  }
  return shell;
}

void BodyView::add_hardware(const std::shared_ptr<DisplayObject>& object) {
  if (!object) return;
  auto wrapper = std::make_shared<experimentalApparatus::utils::DynamicSprite>();
  wrapper->component = object;
  wrapper->addChild(object);
  hardware_->addChild(wrapper);
}

// The argument means show, despite the method's name: true slides the diagram to its place below
// the header, false sends it to minus its own height, so a 300-high diagram ends at y = -300, just
// above the bench.
void BodyView::hideCircuitDiagramView(bool show) {
  const double target =
      show ? AppStr::HEADER_VIEW_HEIGHT + kDiagramGap : -circuitDiagramView->height();
  const std::weak_ptr<CircuitDiagramView> weak = circuitDiagramView;
  platform::anim::Juggler::main().tween(
      circuitDiagramView->owner(), kDiagramSlideSeconds,
      [weak] {
        const auto view = weak.lock();
        return view ? view->y() : 0.0;
      },
      [weak](double y) {
        if (const auto view = weak.lock()) view->setY(y);
      },
      target);
}

// ---- The shells ----

std::vector<std::shared_ptr<EquipmentShell>> BodyView::getEquipmentShellArray() const {
  // Shells come in child order, bottom to top; findSelection, raiseWires and the saved snapshot
  // depend on that.
  std::vector<std::shared_ptr<EquipmentShell>> shells;
  for (const auto& child : equipment_->children()) {
    if (auto shell = asShell(child)) shells.push_back(std::move(shell));
  }
  return shells;
}

void BodyView::equipmentRemoveChildren() {
  // Each removal would solve the circuit again; the bench without them is solved once.
  const simulation::PassHold hold(circuit());
  // The loop runs over a separate vector of shared pointers, so removing children does not disturb
  // the iteration.
  for (const auto& shell : getEquipmentShellArray()) equipment_->removeChild(shell);
}

// Looked up afresh on each call through the stage's first child. It gives null while the bench is
// off the stage or when that child is no ICircuitRoot.
std::shared_ptr<simulation::ICircuitService> BodyView::circuit() const {
  const auto stage = this->stage();
  const auto root =
      stage ? std::dynamic_pointer_cast<simulation::ICircuitRoot>(stage->getChildAt(0)) : nullptr;
  return root ? root->VDR_elec() : nullptr;
}

BodyView::Snapshot BodyView::getEquipmentShellDataArray() const {
  Snapshot snapshot;
  for (const auto& shell : getEquipmentShellArray()) {
    if (shell->getAllowSaveData()) snapshot.append(shell->getData());
  }
  return snapshot;
}

void BodyView::updateEquipmentContainer(const Snapshot& snapshot) {
  rebuild(QVariant(snapshot));
}

// Replaces the bench in three passes: the other apparatus are placed, then their states are
// restored, then each wire is created and restored in turn. The hold and the restoring mark are
// scope objects that last until the function returns, so the final rejoining of heads still runs
// under both.
void BodyView::rebuild(const QVariant& snapshot) {
  // One solve of the whole bench at the end, never one per record of a half-built bench (which
  // costs the square of the parts and can burn a lamp that the whole circuit would not).
  const simulation::PassHold hold(circuit());
  const _BindingPoster::Restoring restoring;
  equipmentRemoveChildren();
  // The apparatus get copies; the stored records are kept only for a repair to mark.
  const QVariantList records = data::BenchSnapshot::records(snapshot);
  const auto stored = data::BenchSnapshot::sharedRecords(snapshot);
  struct Restored {
    std::shared_ptr<EquipmentShell> shell;
    QVariantMap record;
    platform::data::AmfObjectPtr stored;
  };
  std::vector<Restored> placed;
  std::vector<Restored> wires;
  // Everything stands at its place before any state is restored; wires come last, on top, so
  // that their heads find the terminals below them.
  for (qsizetype i = 0; i < records.size(); ++i) {
    const QVariantMap record = records.at(i).toMap();
    // Empty or non-map records are passed over; the index still advances, which keeps each record
    // paired with its stored entry.
    if (record.isEmpty()) continue;
    const auto source = std::size_t(i) < stored.size() ? stored[std::size_t(i)] : nullptr;
    const QString classType = record.value(QStringLiteral("classType")).toString();
    if (isWireClass(classType)) {
      wires.push_back({nullptr, record, source});
      continue;
    }
    if (auto shell = addEquipmentShell(classType)) {
      shell->setBaseData(record);
      placed.push_back({std::move(shell), record, source});
    }
  }
  const auto restore = [](const Restored& r) {
    // One record that an apparatus cannot take does not stop the rest of the rebuild.
    UncaughtErrors::guard([&] { r.shell->setData(r.record); });
    if (const auto electrical = std::dynamic_pointer_cast<BASEElectricity>(r.shell->apparatus())) {
      electrical->restoredRecord = r.stored;
    }
  };
  for (const Restored& r : placed) restore(r);
  std::vector<std::shared_ptr<_BindingPoster>> heads;
  for (Restored& r : wires) {
    r.shell = addEquipmentShell(r.record.value(QStringLiteral("classType")).toString());
    if (!r.shell) continue;
    restore(r);
    if (const auto wire = std::dynamic_pointer_cast<BASEElectricity>(r.shell->apparatus())) {
      // Only conducting terminals are collected, and they are rejoined once after the loop, when
      // the heads of the other wires exist too.
      for (const auto& terminal : wire->bPsArr) {
        if (terminal->isConductor) heads.push_back(terminal);
      }
    }
  }
  _BindingPoster::rejoinLooseHeads(heads);
}

// Accepts the shell itself or the apparatus directly inside it. Anything else, or a shell no
// longer in this container, is ignored, so a second call for the same shell does nothing.
void BodyView::deleteEquipment(const std::shared_ptr<DisplayObject>& target, bool playSound) {
  if (!target) return;
  auto shell = asShell(target);
  if (!shell) shell = asShell(target->parent());
  if (!shell || shell->parentObject() != equipment_.get()) return;
  // Fetched before the removal, which also disposes the shell; deletedFromBench then runs on an
  // apparatus that is already off the bench.
  const auto apparatus = shell->apparatus();
  // Disposing releases listeners and scheduled work only: whoever still holds the shell or the
  // apparatus keeps a readable, silent object.
  equipment_->removeChild(shell, true);
  if (playSound) playEffect(getSound(SoundStr::DELETE_SOUND));
  if (apparatus) apparatus->deletedFromBench(*this);
}

// ---- Raising ----

void BodyView::toTop(const std::shared_ptr<DisplayObject>& shell) {
  if (shell && shell->parentObject() == equipment_.get()) {
    equipment_->setChildIndex(shell, equipment_->numChildren() - 1);
  }
}

// Chooses by class first: an apparatus in the table takes its place by tier and returns early, as
// tieredRaise handles the parts below it itself. Otherwise a tree goes up as a group, or the shell
// alone, and the wires follow so that they end on top.
void BodyView::raise(const std::shared_ptr<EquipmentShell>& shell) {
  const auto apparatus = shell->apparatus();
  if (!apparatus) return;
  if (const auto tier = tierOf(apparatus->className())) {
    tieredRaise(shell, tier->tier);
    return;
  }
  if (const auto tree = std::dynamic_pointer_cast<interfaces::ITree>(apparatus)) {
    sortDepth(tree);
  } else {
    toTop(shell);
  }
  raiseWires();
}

void BodyView::raiseWires() {
  // Walking bottom to top and sending each wire to the end keeps the wires in their order: A,
  // wire1, B, wire2 becomes A, B, wire1, wire2.
  for (const auto& shell : getEquipmentShellArray()) {
    const auto apparatus = shell->apparatus();
    if (apparatus && apparatus->isWrie()) toTop(shell);
  }
}

// Reorders only the touched shell and the children below it; whatever is above stays put. With
// DiElectric (tier 2) touched above MagnetBar, a part not in the table, Plate, InsulatedBall and
// BedstandPlane, the new order from the bottom is BedstandPlane, Plate, DiElectric, InsulatedBall,
// MagnetBar, then the part not in the table. The shell can thus end lower than it was.
void BodyView::tieredRaise(const std::shared_ptr<EquipmentShell>& shell, int tier) {
  const auto children = equipment_->children();
  const auto at = std::find(children.begin(), children.end(), shell);
  if (at == children.end()) return;

  struct Ranked {
    std::shared_ptr<DisplayObject> child;
    int row;
  };
  std::vector<std::shared_ptr<DisplayObject>> lower;
  std::vector<Ranked> same;
  std::vector<Ranked> higher;
  std::vector<std::shared_ptr<DisplayObject>> untiered;
  for (auto it = children.begin(); it != at; ++it) {
    const auto apparatus = apparatusOf(*it);
    const auto rank = apparatus ? tierOf(apparatus->className()) : std::nullopt;
    if (!rank) {
      untiered.push_back(*it);
    } else if (rank->tier < tier) {
      lower.push_back(*it);
    } else if (rank->tier == tier) {
      same.push_back({*it, rank->row});
    } else {
      higher.push_back({*it, rank->row});
    }
  }
  const auto byRow = [](const Ranked& a, const Ranked& b) { return a.row < b.row; };
  std::stable_sort(same.begin(), same.end(), byRow);
  std::stable_sort(higher.begin(), higher.end(), byRow);

  std::vector<std::shared_ptr<DisplayObject>> order = lower;
  for (const Ranked& r : same) order.push_back(r.child);
  order.push_back(shell);
  for (const Ranked& r : higher) order.push_back(r.child);
  order.insert(order.end(), untiered.begin(), untiered.end());
  // The vector holds exactly the children that filled index 0 up to the shell's own, so filling
  // from 0 upward leaves the later indices unchanged.
  for (std::size_t i = 0; i < order.size(); ++i) equipment_->setChildIndex(order[i], int(i));
}

// Raises a whole tree of connected apparatus: it climbs to the root, then lifts parents before
// their elements, so that elements end up above the node that holds them.
void BodyView::sortDepth(const std::shared_ptr<interfaces::ITree>& tree) {
  if (!tree) return;
  // A ring of parents or elements would never end; each node is visited once.
  std::unordered_set<const interfaces::ITree*> seen;
  auto root = tree;
  seen.insert(root.get());
  while (const auto parent = root->treeParent()) {
    if (!seen.insert(parent.get()).second) break;
    root = parent;
  }
  // Emptied because the climb has marked the nodes on its path; lift would otherwise return at the
  // root and raise nothing.
  seen.clear();
  const std::function<void(const std::shared_ptr<interfaces::ITree>&)> lift =
      [&](const std::shared_ptr<interfaces::ITree>& node) {
        if (!node || !seen.insert(node.get()).second) return;
        if (const auto* object = dynamic_cast<const DisplayObject*>(node.get())) {
          // The node is the apparatus, so its parent, the shell, is what gets raised; toTop
          // ignores a parent outside the container.
          toTop(object->parent());
        }
        for (const auto& element : node->getElements()) lift(element);
      };
  lift(root);
}

// ---- Touches ----

std::shared_ptr<EquipmentShell> BodyView::findSelection(const QPointF& stagePoint) {
  // Shells are listed bottom to top, so the reverse walk meets the uppermost one first. Some
  // answers end the search with null, which shields what lies beneath; a shell that is not
  // touchable lets it go on to the next one down.
  const auto shells = getEquipmentShellArray();
  for (auto it = shells.rbegin(); it != shells.rend(); ++it) {
    const auto& shell = *it;
    if (!shell->hitTest(shell->globalToLocal(stagePoint), false)) continue;
    const auto apparatus = shell->apparatus();
    if (!apparatus) continue;
    if (isWire(*apparatus)) {
      // A wire is taken only by its heads, and never raised by the bench.
      for (const char* head : {"h1_mc", "h2_mc"}) {
        const auto part = apparatus->member(QLatin1String(head));
        if (part && part->hitTest(part->globalToLocal(stagePoint), false)) return shell;
      }
    }
    if (apparatus->checkCannotDragFun()) return nullptr;
    if (apparatus->cannotSystemDrag()) {
      if (!apparatus->cantToTop()) raise(shell);
      return nullptr;
    }
    if (shell->isTouchable()) {
      if (!apparatus->cantToTop()) raise(shell);
      return shell;
    }
  }
  return nullptr;
}

// Corrects a position already set, one axis at a time. With a dragrect, that rectangle must stay
// inside the area; without one, the apparatus' full size is used, with the shell's position as its
// top-left corner.
void BodyView::holdInDragArea(EquipmentShell& shell) const {
  const auto apparatus = shell.apparatus();
  if (!apparatus) return;
  // By default the apparatus stays below the header, where a finger can take it again.
  const QRectF area = apparatus->dragBound().value_or(
      QRectF(0, headerHeight_, AppStr::W, benchHeight_ - headerHeight_));
  const double right = area.x() + area.width();
  const double bottom = area.y() + area.height();
  if (const auto dragrect = apparatus->dragrect()) {
    const QRectF r = dragrect->translated(shell.x(), shell.y());
    // The shell moves by the overshoot: with the area starting at 0, a shell at x = 30 and a
    // dragrect beginning at -50, r.x() is -20 and the shell goes to 50.
    if (r.x() <= area.x()) {
      shell.setX(shell.x() + area.x() - r.x());
    } else if (r.x() >= right - r.width()) {
      shell.setX(shell.x() + right - r.width() - r.x());
    }
    if (r.y() <= area.y()) {
      shell.setY(shell.y() + area.y() - r.y());
    } else if (r.y() >= bottom - r.height()) {
      shell.setY(shell.y() + bottom - r.height() - r.y());
    }
    return;
  }
  const double w = apparatus->width();
  const double h = apparatus->height();
  if (shell.x() <= area.x()) {
    shell.setX(area.x());
  } else if (shell.x() >= right - w) {
    shell.setX(right - w);
  }
  if (shell.y() <= area.y()) {
    shell.setY(area.y());
  } else if (shell.y() >= bottom - h) {
    shell.setY(bottom - h);
  }
}

void BodyView::thisTouch(TouchEvent& event) {
  // The bench follows the first touch of the event that lies on the apparatus container; a
  // hovering pointer is no touch. While a finger drags, a second finger finds that first
  // finger standing still and changes nothing.
  std::shared_ptr<platform::display::Touch> touch;
  for (const auto& candidate : event.getTouches(equipment_.get())) {
    if (candidate->phase() == TouchPhase::Hover) continue;
    touch = candidate;
    break;
  }
  if (!touch) return;

  switch (touch->phase()) {
    case TouchPhase::Began: {
      circuitDiagramView->touch(event);
      dragging_ = false;
      auto selection = findSelection(touch->globalPosition());
      // The wire moves its own heads.
      if (selection) {
        const auto apparatus = selection->apparatus();
        if (apparatus && isWire(*apparatus)) selection.reset();
      }
      selection_ = selection;
      dragTouchId_ = touch->id();
      dragReference_ = touch->globalPosition();
      break;
    }
    case TouchPhase::Moved: {
      // Only the finger that made the selection moves it: one that was put down later and is
      // now the first would make the apparatus jump to it.
      if (touch->id() != dragTouchId_) return;
      const auto shell = selection_.lock();
      if (!shell) return;
      const auto apparatus = shell->apparatus();
      if (!apparatus || apparatus->cannotSystemDrag()) {
        selection_.reset();
        return;
      }
      const QPointF p = touch->globalPosition();
      // Moves by the finger's step since the last accepted move, which keeps the grip offset:
      // reference 400, finger 412 and shell at 100 give 112.
      const double toX = shell->x() + p.x() - dragReference_.x();
      const double toY = shell->y() + p.y() - dragReference_.y();
      // A position that is no finite number moves nothing.
      if (!std::isfinite(toX) || !std::isfinite(toY)) return;
      shell->setPosition(toX, toY);
      // Updated whether or not the limits hold the shell back, so a shell stopped at an edge
      // follows at once when the finger turns round.
      dragReference_ = p;
      if (!std::dynamic_pointer_cast<interfaces::ITree>(apparatus)) holdInDragArea(*shell);
      dragging_ = true;
      shell->updateWireXY(touch->globalX() - touch->previousGlobalX(),
                          touch->globalY() - touch->previousGlobalY());
      break;
    }
    case TouchPhase::Ended: {
      const auto shell = selection_.lock();
      // dragging_ is set only by an accepted move, so a plain tap never tries to bind.
      if (shell && dragging_ && touch->id() == dragTouchId_) {
        const auto electrical = std::dynamic_pointer_cast<BASEElectricity>(shell->apparatus());
        // After a true result the shell is taken off the bench, silently and before the snapshot
        // below, which thus no longer lists it.
        if (electrical && electrical->bindEquipment()) deleteEquipment(shell, false);
      }
      // selection_ stays set after the release, so currentSelectEquipmentShell can still name the
      // shell; giving up the touch id is what ends the drag.
      if (touch->id() == dragTouchId_) {
        dragging_ = false;
        dragTouchId_ = -1;
      }
      // Sent for taps and for touches that selected nothing as well, so equal snapshots can follow
      // one another.
      pushUndoSnapshot();
      break;
    }
    default:
      break;
  }
}

void BodyView::pushUndoSnapshot() const {
  platform::mvc::Facade::getInstance().sendNotification(AppStr::UNDO_RESTORE_COMMAND,
                                                        QVariant(getEquipmentShellDataArray()),
                                                        AppStr::SAVE_RESTORE_UNDO);
}

// A std::exception from play stops here, so placing or deleting an apparatus still completes.
void BodyView::playEffect(const std::shared_ptr<media::KVSound>& sound) {
  if (!sound) return;
  // A missing or broken sound is logged; the bench goes on without it.
  try {
    sound->play();
  } catch (const std::exception& error) {
    UncaughtErrors::report(error);
  }
}

}  // namespace physics::view
