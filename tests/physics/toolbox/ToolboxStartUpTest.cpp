/*
 * Runs the toolbox inside the fully started application instead of the reduced scene of the
 * toolbox fixture. SetUp puts PhysicsMain on a stage, advances frames until the scene is
 * initialised, and takes the bench from the active screen of the scene's navigator. The tests then
 * touch tiles at stage coordinates and look at the equipment shells the bench holds afterwards.
 * Nothing moves between frames by itself, so a wait for a tween or a prompt has to advance the
 * stage.
 */
#include <QLineF>
#include <memory>

#include "physics/AppStr.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/startup/StartUpFixture.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/UnderLevelContainer.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationBasic.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/ExpectUncaughtError.h"
#include "support/WaitUntil.h"

namespace {

using physics::view::BodyView;

// The whole application started on a 2048 x 1536 stage, toolbox and bench as the start-up
// builds them.
class ToolboxStartUpTest : public startuptest::StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    stage_ = std::make_shared<platform::display::Stage>(2048, 1536);
    entry_ = std::make_shared<physics::PhysicsMain>();
    stage_->addChild(entry_);
    stage_->advanceFrame(1.0 / 60);
    const auto root = entry_->sceneMain();
    ASSERT_NE(root, nullptr);
    // The condition advances a frame on each poll, because start-up makes progress only while
    // frames run. If a fatal check in SetUp fails, the test body is skipped but TearDown still
    // runs.
    ASSERT_TRUE(testsupport::waitUntil([&] {
      stage_->advanceFrame(1.0 / 60);
      return root->isInitialized();
    }));
    // One further second of frames, so that transitions begun at start-up are over before
    // positions are measured.
    for (int i = 0; i < 60; ++i) stage_->advanceFrame(1.0 / 60);
    const auto mediator = physics::PhysicsFacade::getInstance()
                              .retrieveMediatorAs<physics::mediator::SceneMainMediator>(
                                  physics::mediator::SceneMainMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    // The cast gives null when some other screen is active, and the check below stops the test
    // there instead of in a later dereference.
    bench_ = std::dynamic_pointer_cast<BodyView>(mediator->screenNavigator->activeScreen());
    ASSERT_NE(bench_, nullptr);
  }
  void TearDown() override {
    // Released from the inside out, the bench before the application and the application before
    // the stage, all ahead of the base class's own clean-up.
    bench_.reset();
    entry_.reset();
    stage_.reset();
    StartUpTest::TearDown();
  }

  QPointF tileCentre(int index) const {
    // at() throws for a missing tile, which fails the test instead of reading past the vector.
    return bench_->equipmentToolView->equipmentToolNavigationBasic->equipmentIconVector
        .at(size_t(index))
        ->localToGlobal(QPointF(103, 103));
  }

  std::shared_ptr<platform::display::Stage> stage_;
  std::shared_ptr<physics::PhysicsMain> entry_;
  std::shared_ptr<BodyView> bench_;
};

TEST_F(ToolboxStartUpTest, ToolboxStandsAtTheRightEdgeBelowTheHeader) {
  const auto& toolbox = bench_->equipmentToolView;
  EXPECT_EQ(toolbox->x(), 1574);
  EXPECT_EQ(toolbox->y(), physics::AppStr::HEADER_VIEW_HEIGHT);
  // The list takes what the header and the 120 units of tabs leave: with a header of 112 that is
  // 1536 - 112 - 120 = 1304.
  EXPECT_EQ(toolbox->hh, 1536 - physics::AppStr::HEADER_VIEW_HEIGHT - 120);
  EXPECT_EQ(toolbox->equipmentToolNavigationBasic->equipmentIconVector.size(), 25u);
}

TEST_F(ToolboxStartUpTest, DraggingATileOntoTheBenchAddsTheApparatusThere) {
  const QPointF start = tileCentre(2);  // the lamp
  const QPointF drop(700, 800);
  stage_->touchBegan(1, start.x(), start.y());
  // A short sideways step towards the bench comes first and the long move second. The drop point
  // at x 700 is well to the left of the panel, which begins at 1574, so it lies on the bench.
  stage_->touchMoved(1, start.x() - 30, start.y());
  stage_->touchMoved(1, drop.x(), drop.y());
  stage_->touchEnded(1, drop.x(), drop.y());
  const auto shells = bench_->getEquipmentShellArray();
  ASSERT_EQ(shells.size(), 1u);
  EXPECT_EQ(shells.front()->parent(), bench_->equipmentContainer());
}

TEST_F(ToolboxStartUpTest, TilesOfAbsentClassesAddNothing) {
  testsupport::ExpectUncaughtError expected;  // each absent class is reported
  // Basic tiles 3 and 9: the blue wire and the diode, which this edition lacks; tile 4 (the
  // dry cell) exists and is added by a tap.
  for (int index : {3, 9}) {
    const QPointF p = tileCentre(index);
    stage_->touchBegan(1, p.x(), p.y());
    stage_->touchEnded(1, p.x(), p.y());
  }
  EXPECT_TRUE(bench_->getEquipmentShellArray().empty());
  // Each said so in the timed prompt, which keeps the bench and the toolbox from taking
  // touches while it is shown.
  const auto prompt = physics::command::AlertViewCommand::promptsAlertView();
  ASSERT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), prompt);
  EXPECT_EQ(prompt->bodyTextField()->text(), physics::Locale::getInstance().getProperty(
                                                 physics::view::BodyView::UNKNOWN_EQUIPMENT_KEY));
  EXPECT_FALSE(entry_->sceneMain()->underLevelContainer->touchable());
  // 66 frames are 1.1 seconds, enough for the prompt to close by itself. The tap on tile 4 has to
  // wait for this, since the layer that holds the toolbox is not touchable before.
  for (int i = 0; i < 66; ++i) stage_->advanceFrame(1.0 / 60);
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_TRUE(entry_->sceneMain()->underLevelContainer->touchable());
  const QPointF p = tileCentre(4);
  stage_->touchBegan(1, p.x(), p.y());
  stage_->touchEnded(1, p.x(), p.y());
  // Exactly one shell, so the earlier taps left nothing behind that appears late.
  EXPECT_EQ(bench_->getEquipmentShellArray().size(), 1u);
}

}  // namespace
