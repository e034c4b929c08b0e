#pragma once

// A real bench on an offscreen stage, driven by injected touches on a manual clock, with test
// apparatus registered in the class registry, a recording undo command and recorded sounds.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

#include "experimentalApparatus/BASEElectricity.h"
#include "physics/AppStr.h"
#include "physics/PhysicsBridge.h"
#include "physics/command/AddEquipmentToShellCommand.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/interfaces/ICustomPropertySet.h"
#include "physics/interfaces/ITree.h"
#include "physics/manager/IRManager.h"
#include "physics/manager/RManager.h"
#include "physics/media/KVSound.h"
#include "physics/mediator/BodyMediator.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/utils/ClassRegister.h"
#include "physics/view/BodyView.h"
#include "physics/view/CircuitDiagramView.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/ManualClock.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/ClassName.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/SimpleCommand.h"
#include "support/EmptyResources.h"
#include "support/ExpectUncaughtError.h"

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[' << list.join(", ").toStdString() << ']';
}
inline void PrintTo(const QPointF& p, std::ostream* os) {
  *os << '(' << p.x() << ", " << p.y() << ')';
}

namespace benchkit {

using experimentalApparatus::BASEElectricity;
using physics::view::BodyView;
using physics::view::EquipmentShell;
using platform::display::DisplayObject;
using platform::display::Quad;

// Resources without files: every sound is a wrapper of nothing, whose play fails and is
// reported; the report names the sound, which is how the tests hear what played.
class SilentResources : public testsupport::EmptyResources {
 public:
  SilentResources() : EmptyResources(Sounds::Silent) {}
};

// Every snapshot pushed through "UNDO_RESTORE_COMMAND" / "SAVE_RESTORE_UNDO".
inline std::vector<QVariantList>& pushedSnapshots() {
  static std::vector<QVariantList> list;
  return list;
}

class RecordingUndoCommand : public platform::mvc::SimpleCommand {
 public:
  void execute(const platform::mvc::Notification& note) override {
    if (note.type() == physics::AppStr::SAVE_RESTORE_UNDO) {
      pushedSnapshots().push_back(note.body().toList());
    }
  }
};

// ---- Test apparatus ----

// Registry names of the test apparatus: the qualified names their records carry.
inline const QString kBox = QStringLiteral("benchkit::Box");
inline const QString kFoothold = QStringLiteral("benchkit::FootholdBox");
inline const QString kWire = QStringLiteral("benchkit::TestWire");
inline const QString kOption = QStringLiteral("benchkit::OptionBox");
inline const QString kThrowing = QStringLiteral("benchkit::Throwing");
// A wire whose records carry one of the names the rebuild puts on top.
inline const QString kWireBlue = QStringLiteral("experimentalApparatus.Electricity::ElecWireBlue");
inline const QString kPanelName = QStringLiteral("benchtest.Panels::SmallPanel");

// A rectangle of a given size (a quad at its origin), touchable everywhere.
class Box : public BASEElectricity {
  LAB_CLASS_NAME("benchkit", Box)
 public:
  explicit Box(double w = 200, double h = 100) : body(std::make_shared<Quad>(w, h, Qt::gray)) {
    addChild(body);
  }
  std::optional<QPointF> footholdGlobalPoint() const override { return foothold; }
  std::optional<QPointF> dragDropPoint() const override { return dropOffset; }
  std::optional<QRectF> dragBound() const override { return bound; }
  std::optional<QRectF> dragrect() const override { return rect; }
  std::optional<QPointF> delBtnPoint() const override { return delOffset; }
  bool bindEquipment() override { return bindsOnDrop; }
  void dragIng() override {
    ++dragSteps;
    BASEElectricity::dragIng();
  }
  void onMoveWithOffset(double dx, double dy) override { moves.push_back({dx, dy}); }
  void deassignData(const QList<double>& data, bool) override { applied.push_back(data); }

  std::shared_ptr<Quad> body;
  std::optional<QPointF> foothold;
  std::optional<QPointF> dropOffset;
  std::optional<QRectF> bound;
  std::optional<QRectF> rect;
  std::optional<QPointF> delOffset;
  bool bindsOnDrop = false;
  int dragSteps = 0;
  std::vector<QPointF> moves;
  std::vector<QList<double>> applied;
};

// Named after apparatus of the tier table (the bench matches the simple class name).
class MagnetBar : public Box {
  LAB_CLASS_NAME("benchkit", MagnetBar)
};
class ElectriScope : public Box {
  LAB_CLASS_NAME("benchkit", ElectriScope)
};
class SpacedCoil : public Box {
  LAB_CLASS_NAME("benchkit", SpacedCoil)
};
class KulunBalance : public Box {
  LAB_CLASS_NAME("benchkit", KulunBalance)
};
class Plate : public Box {
  LAB_CLASS_NAME("benchkit", Plate)
};
class DryCell : public Box {
  LAB_CLASS_NAME("benchkit", DryCell)
};

// An apparatus with a charged body's own preferred drop point.
class FootholdBox : public Box {
  LAB_CLASS_NAME("benchkit", FootholdBox)
 public:
  FootholdBox() { foothold = QPointF(874, physics::AppStr::H / 2.0); }
};

// An apparatus with options: the tap asks for the option panel.
class OptionBox : public Box {
  LAB_CLASS_NAME("benchkit", OptionBox)
 public:
  OptionBox() {
    numerical = std::make_shared<experimentalApparatus::NumericalList>(
        QList<experimentalApparatus::NumericalItem>{{QStringLiteral("5Ω"), {5}},
                                                    {QStringLiteral("10Ω"), {10}}},
        0);
  }
};

// An apparatus whose own switch is a child named like a button.
class ButtonBox : public Box {
  LAB_CLASS_NAME("benchkit", ButtonBox)
 public:
  ButtonBox() : button(std::make_shared<Quad>(40, 40, Qt::red)) {
    button->setName(QStringLiteral("power_button"));
    button->setPosition(150, 50);
    addChild(button);
  }
  std::shared_ptr<Quad> button;
};

// A wire: 200 long, two 40 x 40 heads at its ends. Outside touch handling only the heads hit.
class TestWire : public BASEElectricity {
  LAB_CLASS_NAME("benchkit", TestWire)
 public:
  TestWire()
      : line(std::make_shared<Quad>(200, 10, Qt::darkYellow)),
        h1_mc(std::make_shared<Quad>(40, 40, Qt::red)),
        h2_mc(std::make_shared<Quad>(40, 40, Qt::black)) {
    classTypeId = QStringLiteral("ELEC_WIRE");
    line->setPosition(20, 15);
    h2_mc->setPosition(200, 0);
    addChild(line);
    addChild(h1_mc);
    addChild(h2_mc);
    declareMember(QStringLiteral("h1_mc"), h1_mc);
    declareMember(QStringLiteral("h2_mc"), h2_mc);
  }
  bool isWrie() const override { return true; }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-92, 0); }
  std::shared_ptr<DisplayObject> hitTest(const QPointF& p, bool forTouch) override {
    if (forTouch) return BASEElectricity::hitTest(p, forTouch);
    for (const auto& head : {h1_mc, h2_mc}) {
      if (auto hit = head->hitTest(head->inverseTransformationMatrix().map(p), false)) return hit;
    }
    return nullptr;
  }

  std::shared_ptr<Quad> line;
  std::shared_ptr<Quad> h1_mc;
  std::shared_ptr<Quad> h2_mc;

 protected:
  void added(platform::display::Event&) override {}
};

class WireRecord : public TestWire {
  LAB_CLASS_NAME("benchkit", WireRecord)
 public:
  QVariantMap getData() override {
    QVariantMap record = TestWire::getData();
    record.insert(QStringLiteral("classType"), kWireBlue);
    return record;
  }
};

// A knob: its own began handler takes the touch before the bench sees it.
class KnobBox : public Box {
  LAB_CLASS_NAME("benchkit", KnobBox)
 public:
  KnobBox() {
    addTouchListener([this](platform::display::TouchEvent& event) {
      const auto touch = event.getTouch(this, platform::display::TouchPhase::Began);
      if (touch && grabsOnBegan) setCannotSystemDrag(true);
    });
  }
  bool grabsOnBegan = true;
};

// A tree-linked composite: the bench raises it with its elements.
class TreeBox : public Box, public physics::interfaces::ITree {
  LAB_CLASS_NAME("benchkit", TreeBox)
 public:
  std::shared_ptr<ITree> treeParent() const override { return parent_.lock(); }
  void setTreeParent(const std::shared_ptr<ITree>& parent) override { parent_ = parent; }
  void addElement(const std::shared_ptr<ITree>& element) override { elements_.push_back(element); }
  void addElementAt(const std::shared_ptr<ITree>& element, int index) override {
    elements_.insert(elements_.begin() + index, element);
  }
  void removeElement(const std::shared_ptr<ITree>&) override {}
  bool hasElement(const std::shared_ptr<ITree>&) const override { return false; }
  std::vector<std::shared_ptr<ITree>> getElements() const override {
    std::vector<std::shared_ptr<ITree>> out;
    for (const auto& e : elements_) {
      if (auto s = e.lock()) out.push_back(s);
    }
    return out;
  }
  void addOffsetXY(double, double, double, const QVariant&) override {}
  bool isEmpty() const override { return elements_.empty(); }
  void addElementWithOffset(const std::shared_ptr<ITree>& element, double, double, double,
                            const QVariant&) override {
    addElement(element);
  }
  std::vector<std::shared_ptr<ITree>> getElementsFromCurrentRoot(const QString&) const override {
    return {};
  }
  bool freezz() const override { return false; }
  void setFreezz(bool) override {}

 private:
  std::weak_ptr<ITree> parent_;
  std::vector<std::weak_ptr<ITree>> elements_;
};

// An apparatus that names its own panel class.
class CustomPanelBox : public Box, public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("benchkit", CustomPanelBox)
 public:
  QString getPropertySetClassName() const override { return panelClass; }
  QString panelClass;
};

void registerTestClasses();

inline QPointF at(const DisplayObject& object) {
  return {object.x(), object.y()};
}

// The bench of the application, with its mediator, on a stage of 2048 x 1536.
class BenchTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds an apparatus the way the toolbox does: the add command with a record.
  std::shared_ptr<EquipmentShell> drop(const QString& definitionName, std::optional<QPointF> point,
                                       double dragDistance = 200,
                                       std::optional<bool> playSound = std::nullopt);
  // Puts an apparatus on the bench with its shell's top-left at (x, y), without a sound.
  template <class T>
  std::shared_ptr<T> put(std::shared_ptr<T> apparatus, double x, double y) {
    const auto shell = bench->addEquipmentShell(apparatus);
    shell->setPosition(x, y);
    return apparatus;
  }
  static std::shared_ptr<EquipmentShell> shellOf(const std::shared_ptr<BASEElectricity>& a) {
    return std::dynamic_pointer_cast<EquipmentShell>(a->realer.lock());
  }

  // Touches in stage coordinates; each step advances the clock first.
  // The prompt box is shown, holding `text`, and will hide itself.
  static void expectPrompt(const QString& text);

  void began(double x, double y, qint64 afterMs = 0);
  void moved(double x, double y, qint64 afterMs = 16);
  void ended(double x, double y, qint64 afterMs = 16);
  void tap(double x, double y) {
    began(x, y);
    ended(x, y);
  }
  void dragTo(QPointF from, QPointF to, int steps = 4);

  // Sounds whose play was asked for, in order.
  QStringList soundsPlayed() const;
  std::vector<QVariantList>& snapshots() { return pushedSnapshots(); }
  // The shells' apparatus, bottom to top.
  std::vector<std::shared_ptr<DisplayObject>> order() const;

  std::shared_ptr<platform::anim::ManualClock> clock;
  std::shared_ptr<platform::display::Stage> stage;
  std::shared_ptr<platform::display::Sprite> root;
  std::shared_ptr<BodyView> bench;
  std::shared_ptr<physics::mediator::BodyMediator> mediator;
  std::shared_ptr<physics::model::PhysicsDataProxy> undoProxy;
  QStringList uncaught;
  // The resources' sounds fail by design, naming themselves: soundsPlayed() reads them. Any
  // other uncaught error still fails the test.
  testsupport::ExpectUncaughtError soundSpy{QRegularExpression(QStringLiteral("^no sound stored as ")),
                                            0};
};

}  // namespace benchkit
