// A pupil meets the header bar, a prompt, an alert and the popups on the whole application:
// every step a touch on the stage. The stage is drawn after each step under the build folder
// (test-pictures/e2e_*.png) for a look.

#include <memory>

#include "LabEndToEnd.h"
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

class HeaderAndPopupsEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void TearDown() override {
    physics::media::SoundConst::volume = 1;
    e2e::LabEndToEndTest::TearDown();
  }

  // A tap, and a moment for what it opens.
  void tap(QPointF p) {
    e2e::LabEndToEndTest::tap(p);
    wait(0.1);
  }
  void tapCentreOf(const platform::display::DisplayObject& object) {
    tap(object.getBounds(nullptr).center());
  }
  QPointF tile(int index) const {
    return bench_->equipmentToolView->equipmentToolNavigationBasic->equipmentIconVector
        .at(size_t(index))
        ->localToGlobal(QPointF(103, 103));
  }
  bool benchTakesTouches() const { return root_->underLevelContainer->touchable(); }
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
