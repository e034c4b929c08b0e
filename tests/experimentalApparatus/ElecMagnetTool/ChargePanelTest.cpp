// The charge panel that charged bodies name: its clear button empties the body, asks for a pass
// and closes the panel.

#include "FieldKit.h"
#include "experimentalApparatus/ElecMagnetTool/ConductorWithInsulatingPillarAndMetalFoil.h"
#include "experimentalApparatus/ElecMagnetTool/GlassRob.h"
#include "experimentalApparatus/StaticElectrySet.h"
#include "physics/base/KvLabel.h"
#include "physics/utils/ClassRegister.h"
#include "physics/view/EquipmentShell.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;
using experimentalApparatus::StaticElectrySet;
using fieldkit::FieldFixture;

// Puts charged bodies on a bench inside equipment shells, opens the charge panel for them and
// presses its clear button by touch. shellOf ties body, shell and bench together; pressClear then
// makes the panel from the class register, gives it the shell and returns it. The tests read the
// charges, labels and pass count afterwards.
class ChargePanelTest : public FieldFixture {
 protected:
  std::shared_ptr<physics::view::EquipmentShell> shellOf(
      const std::shared_ptr<StaticElectriBC>& body, QPointF at) {
    auto shell = std::make_shared<physics::view::EquipmentShell>();
    shell->component = body;
    body->realer = shell;
    body->container = bench->equipment;
    shell->addChild(body);
    shell->setPosition(at.x(), at.y());
    bench->equipment->addChild(shell);
    // Lets the pass that a body asks for 50 ms after it is built go by, so it cannot slip into a
    // later count.
    advance(0.1);
    return shell;
  }
  // Shows the panel for a shell and presses its clear button.
  std::shared_ptr<StaticElectrySet> pressClear(
      const std::shared_ptr<physics::view::EquipmentShell>& shell) {
    // Going through the register by name, not by constructor, also shows that the panel is
    // registered under the name the bodies give.
    auto panel = std::dynamic_pointer_cast<StaticElectrySet>(
        physics::utils::ClassRegister::instance().createPropertyPanel(
            StaticElectriBC::STATIC_ELECTRY_SET));
    EXPECT_NE(panel, nullptr);
    // A helper that returns a value cannot use a fatal assertion, so it leaves by hand before the
    // null panel is used.
    if (!panel) return nullptr;
    // The panel must know its shell before the press, as this is how the button finds the body to
    // empty.
    panel->setCurrentEquipmentShell(shell);
    bench->addChild(panel);
    panel->setPosition(900, 900);
    const QPointF at = panel->clearButton->localToGlobal(QPointF(25, 30));
    stage->touchBegan(1, at.x(), at.y());
    stage->touchEnded(1, at.x(), at.y());
    return panel;
  }
};

TEST_F(ChargePanelTest, BodiesNameThePanelByItsQualifiedName) {
  const auto panel = std::make_shared<StaticElectrySet>();
  EXPECT_EQ(panel->qualifiedClassName(), StaticElectriBC::STATIC_ELECTRY_SET);
  EXPECT_EQ(panel->clearButton->text(), QStringLiteral("电荷归零"));
  EXPECT_EQ(panel->clearButton->x(), 155);
  EXPECT_EQ(panel->clearButton->y(), 45);
  EXPECT_EQ(GlassRob().getPropertySetClassName(), StaticElectriBC::STATIC_ELECTRY_SET);
  // The delete label stands 50 units left of where the small panel centres it.
  const physics::view::property::MinPropertySet plain;
  ASSERT_TRUE(panel->deleteLabel() && plain.deleteLabel());
  EXPECT_EQ(panel->deleteLabel()->x(), plain.deleteLabel()->x() - 50);
}

TEST_F(ChargePanelTest, ClearingARodEmptiesBothHalvesAsksForPassesAndCloses) {
  const auto rod = std::make_shared<GlassRob>();
  const auto shell = shellOf(rod, {500, 300});
  rod->setElecNum(30);
  // Read after the charge is set, so that passes asked for by charging are not counted as part of
  // the clearing.
  const int passes = field().passCount();
  const auto panel = pressClear(shell);
  ASSERT_TRUE(panel);
  EXPECT_DOUBLE_EQ(rod->left()->elecNum(), 0);
  EXPECT_DOUBLE_EQ(rod->right()->elecNum(), 0);
  EXPECT_EQ(rod->labelText(), "0");
  // The rod's own clearing and the panel each ask for one.
  EXPECT_EQ(field().passCount(), passes + 2);
  // Closing means leaving the bench; the returned pointer still keeps the panel alive for this
  // check.
  EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(ChargePanelTest, ClearingThePairEmptiesBothConductors) {
  const auto pair = std::make_shared<ConductorWithInsulatingPillarAndMetalFoil>();
  const auto shell = shellOf(pair, {700, 500});
  // Unequal charges of opposite sign show that each half is set to zero, not merely evened out
  // between the two.
  pair->left()->setElecNum(6);
  pair->right()->setElecNum(-2);
  pressClear(shell);
  EXPECT_DOUBLE_EQ(pair->left()->elecNum(), 0);
  EXPECT_DOUBLE_EQ(pair->right()->elecNum(), 0);
  EXPECT_EQ(pair->left()->labelText(), "0");
}

}  // namespace
