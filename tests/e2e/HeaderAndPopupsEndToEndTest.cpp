// A pupil meets the header bar, a prompt, an alert and the popups on the whole application:
// every step a touch on the stage. The stage is drawn after each step under the build folder
// (test-pictures/e2e_*.png) for a look.

#include <QDir>
#include <memory>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BaseToggleButton.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/media/SoundConst.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/startup/StartUpFixture.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentToolView.h"
#include "physics/view/HeaderView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/UnderLevelContainer.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "physics/view/equipment_tool/EquipmentIcon.h"
#include "physics/view/equipment_tool/EquipmentToolNavigationBasic.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "physics/view/popup_view/SettingPopup.h"
#include "platform/anim/Clock.h"
#include "platform/anim/ManualClock.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/ExpectUncaughtError.h"
#include "support/WaitUntil.h"

namespace {

using physics::command::AlertViewCommand;

class HeaderAndPopupsEndToEndTest : public startuptest::StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    clock_ = std::make_shared<platform::anim::ManualClock>(100000);
    platform::anim::Clock::setCurrent(clock_);
    stage_ = std::make_shared<platform::display::Stage>(2048, 1536);
    entry_ = std::make_shared<physics::PhysicsMain>();
    stage_->addChild(entry_);
    wait(0.02);
    root_ = entry_->sceneMain();
    ASSERT_NE(root_, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
      wait(0.02);
      return root_->isInitialized();
    })) << "the atlases never finished loading";
    wait(1.0);  // the splash fades
    const auto mediator = physics::PhysicsFacade::getInstance()
                              .retrieveMediatorAs<physics::mediator::SceneMainMediator>(
                                  physics::mediator::SceneMainMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    bench_ = std::dynamic_pointer_cast<physics::view::BodyView>(
        mediator->screenNavigator->activeScreen());
    ASSERT_NE(bench_, nullptr);
  }
  void TearDown() override {
    physics::media::SoundConst::volume = 1;
    bench_.reset();
    root_.reset();
    entry_.reset();
    stage_.reset();
    StartUpTest::TearDown();
    platform::anim::Clock::setCurrent(nullptr);
  }

  void wait(double seconds) {
    const int n = std::max(1, int(seconds * 60 + 0.5));
    for (int i = 0; i < n; ++i) {
      clock_->advance(qint64(1000.0 / 60));
      stage_->advanceFrame(1.0 / 60);
    }
  }
  void tap(QPointF p) {
    stage_->touchBegan(1, p.x(), p.y());
    clock_->advance(50);
    stage_->touchEnded(1, p.x(), p.y());
    wait(0.1);
  }
  void tapCentreOf(const platform::display::DisplayObject& object) {
    tap(object.getBounds(nullptr).center());
  }
  void picture(const QString& name) {
    const QString dir = QStringLiteral(LAB_APP_DIR "/test-pictures");
    QDir().mkpath(dir);
    EXPECT_TRUE(stage_->drawToImage(0.5).save(dir + QStringLiteral("/e2e_") + name + ".png"));
  }
  QPointF tile(int index) const {
    return bench_->equipmentToolView->equipmentToolNavigationBasic->equipmentIconVector
        .at(size_t(index))
        ->localToGlobal(QPointF(103, 103));
  }
  bool benchTakesTouches() const { return root_->underLevelContainer->touchable(); }

  std::shared_ptr<platform::anim::ManualClock> clock_;
  std::shared_ptr<platform::display::Stage> stage_;
  std::shared_ptr<physics::PhysicsMain> entry_;
  std::shared_ptr<physics::SceneMain> root_;
  std::shared_ptr<physics::view::BodyView> bench_;
};

TEST_F(HeaderAndPopupsEndToEndTest, HeaderPromptAlertAndPopups) {
  const auto header = root_->headerView;
  ASSERT_NE(header, nullptr);
  // The guest login at start signs in the local guest account.
  EXPECT_EQ(header->headButton->label(),
            physics::Locale::getInstance().getProperty(QStringLiteral("local_visitor")));
  EXPECT_TRUE(benchTakesTouches());
  picture(QStringLiteral("start"));

  // The blue wire's tile: this edition has no such apparatus, and a timed prompt says so.
  {
    testsupport::ExpectUncaughtError refused;  // the bench reports the class it cannot make
    tap(tile(3));
  }
  const auto prompt = AlertViewCommand::promptsAlertView();
  ASSERT_EQ(AlertViewCommand::alertViewAbstract(), prompt);
  EXPECT_EQ(prompt->bodyTextField()->text(), physics::Locale::getInstance().getProperty(
                                                 physics::view::BodyView::UNKNOWN_EQUIPMENT_KEY));
  EXPECT_NE(prompt->stageObject(), nullptr);
  EXPECT_FALSE(benchTakesTouches());
  picture(QStringLiteral("prompt"));
  wait(1.0);
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_TRUE(benchTakesTouches());

  // An alert with OK and Cancel; Cancel closes it.
  AlertViewCommand::show(nullptr, QStringLiteral("软件更新"),
                         QStringLiteral("检测到最新版本，是否更新？"));
  wait(0.1);
  picture(QStringLiteral("alert"));
  const auto alert = AlertViewCommand::alertViewAbstract();
  ASSERT_NE(alert, nullptr);
  tapCentreOf(*alert->cancelButtonView());
  EXPECT_EQ(AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_TRUE(benchTakesTouches());

  // Mute from the header.
  tapCentreOf(*header->muteToggle());
  EXPECT_EQ(physics::media::SoundConst::volume, 0);
  EXPECT_TRUE(header->muteToggle()->isSelected());

  // Settings: a popup over the bench, closed with its close button.
  tapCentreOf(*header->setButton());
  const auto router = physics::PhysicsFacade::getInstance()
                          .retrieveMediatorAs<physics::mediator::PopupViewMediator>(
                              physics::mediator::PopupViewMediator::NAME);
  ASSERT_NE(router, nullptr);
  const auto settings = router->settingPopup();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(root_->topLevelContainer->getChildAt(-1), settings);
  EXPECT_FALSE(benchTakesTouches());
  // Signed out, the account rows are hidden.
  EXPECT_FALSE(settings->logOutButton->visible());
  wait(0.2);
  picture(QStringLiteral("settings_popup"));
  tapCentreOf(*settings->rightButton());
  EXPECT_EQ(settings->parentObject(), nullptr);
  EXPECT_TRUE(benchTakesTouches());

  // The account button opens the login popup.
  tapCentreOf(*header->headButton);
  ASSERT_NE(router->loginPopup(), nullptr);
  EXPECT_EQ(root_->topLevelContainer->getChildAt(-1), router->loginPopup());
  picture(QStringLiteral("login_popup"));
  tapCentreOf(*router->loginPopup()->rightButton());
  EXPECT_TRUE(benchTakesTouches());

  // The logo toggle hides the blackboard and the bench goes on taking touches.
  tapCentreOf(*header->logoToggle());
  wait(1.0);
  picture(QStringLiteral("blackboard_hidden"));
  EXPECT_TRUE(benchTakesTouches());
}

}  // namespace
