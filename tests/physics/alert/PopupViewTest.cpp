// Large popups: geometry on stages of two heights, title-bar buttons, showing and closing, and
// the top layer's list of popups.

#include <QVariant>

#include "physics/AppStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/popup_view/PopupViewAbstract.h"
#include "physics/view/popup_view/SmallPopupViewAbstract.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "support/LayeredScene.h"

namespace {

using physics::AppStr;
using physics::command::AlertViewCommand;
using physics::view::popup_view::PopupViewAbstract;
using physics::view::popup_view::SmallPopupViewAbstract;

// The layered scene, its frame stepping and its taps come from the base fixture. The tests here
// add only popups.
class PopupViewTest : public testsupport::LayeredSceneTest {};

// A popup that counts its refreshes, as the router's popups do.
class CountingPopup : public PopupViewAbstract {
 public:
  // Counts calls and ignores the argument, so a test can tell whether showing, raising or closing
  // a popup has refreshed it.
  void knockDoor(const QVariant&) override { ++knocks; }
  int knocks = 0;
};

// Sizes are worked out from the stage height at creation. For H = 1152 the body is 1155 / 1536 x
// 1152 = 866.25, the title bar makes it 977.25, y is (1152 - 977.25) / 2 = 87.375, and the scroll
// area is 211 less than the popup, 766.25.
TEST_F(PopupViewTest, GeometryFollowsTheStageHeightAtBuildTime) {
  struct Case {
    int stageHeight;
    double height;  // body 1155 / 1536 x H plus the title bar of 111
    double y;       // centred on the stage
    double scrollHeight;
  };
  for (const Case c : {Case{1536, 1266, 135, 1055}, Case{1152, 977.25, 87.375, 766.25}}) {
    SCOPED_TRACE(c.stageHeight);
    // Must be written before create(), because the popup does not follow later changes of H.
    AppStr::H = c.stageHeight;
    const auto popup = PopupViewAbstract::create();
    EXPECT_DOUBLE_EQ(popup->bgW, 1080);
    EXPECT_DOUBLE_EQ(popup->bgH, c.height);
    EXPECT_DOUBLE_EQ(popup->titleBgHeight(), 111);
    EXPECT_DOUBLE_EQ(popup->bodySkin()->y(), 111);
    EXPECT_DOUBLE_EQ(popup->titleSkin()->width(), 1080);
    const auto& body = popup->bodyScrollContainer();
    EXPECT_DOUBLE_EQ(body->x(), 20);
    EXPECT_DOUBLE_EQ(body->y(), 139.5);  // 28.5 below the title bar on every stage
    EXPECT_DOUBLE_EQ(body->width(), 1040);
    EXPECT_DOUBLE_EQ(body->height(), c.scrollHeight);
    const auto& content = popup->contentDisplayObjectContainer();
    ASSERT_TRUE(content->clipRect().has_value());
    // The clip runs from 15 to 1064, inside the popup's width of 1080, and is as tall as the whole
    // popup, title bar included.
    EXPECT_EQ(*content->clipRect(), QRectF(15, 0, 1049, c.height));

    popup->addToDisplayList();
    // Centred on the stage width: (2048 - 1080) / 2 = 484.
    EXPECT_DOUBLE_EQ(popup->x(), 484);
    EXPECT_DOUBLE_EQ(popup->y(), c.y);
    // Taken off the stage before the next pass builds its own popup at another height.
    popup->removeFromDisplayList();
  }
}

TEST_F(PopupViewTest, KeepsItsSizeWhenTheStageChanges) {
  const auto popup = PopupViewAbstract::create();
  // Changed after creation, so only the position may react: the height stays 1266 and y becomes
  // 1152 / 2 - 1266 / 2 = -57, which puts the top edge above the stage.
  AppStr::H = 1152;
  popup->addToDisplayList();
  EXPECT_DOUBLE_EQ(popup->bgH, 1266);
  EXPECT_DOUBLE_EQ(popup->y(), 576 - 633);
  // A sub-view waiting right of the body, inside the clip, does not move the popup.
  auto form = std::make_shared<platform::display::Quad>(1080, 500);
  // The form spans 1080 to 2160 in the content's coordinates, past the clip's right edge at 1064.
  // If centring measured it too, the popup would count as 2160 wide and land at x = -56.
  form->setX(popup->bgW);
  popup->contentDisplayObjectContainer()->addChild(form);
  // Called on a popup that is already shown, so that it is placed again with the wide child
  // inside.
  popup->addToDisplayList();
  EXPECT_DOUBLE_EQ(popup->x(), 484);
}

// The preset's 530 is the body alone. The title bar's 111 comes on top, so bgH is 641.
TEST_F(PopupViewTest, SmallPresetIs750By530UnderItsTitleBar) {
  const auto popup = PopupViewAbstract::create<SmallPopupViewAbstract>();
  EXPECT_DOUBLE_EQ(popup->bgW, 750);
  EXPECT_DOUBLE_EQ(popup->bgH, 530 + 111);
  EXPECT_DOUBLE_EQ(popup->titleSkin()->width(), 750);
}

TEST_F(PopupViewTest, TitleAndLabelledButtons) {
  const auto popup = PopupViewAbstract::create();
  popup->setTitleTextFieldText(QStringLiteral("设置"));
  EXPECT_EQ(popup->titleTextField()->text(), "设置");
  EXPECT_DOUBLE_EQ(popup->titleTextField()->y(), 7);
  EXPECT_DOUBLE_EQ(popup->titleTextField()->width(), 1080);

  popup->setLeftButtonLabel(QStringLiteral("注册"));
  popup->setRightButtonLabel(QStringLiteral("关闭"));
  const auto& left = popup->leftButton();
  const auto& right = popup->rightButton();
  EXPECT_TRUE(left->visible() && left->touchable());
  EXPECT_DOUBLE_EQ(left->x(), 30);
  // Centred on the title bar and then lowered by 10. A skin 60 high would sit at 55.5 - 30 + 10 =
  // 35.5.
  EXPECT_DOUBLE_EQ(left->y(), 111 / 2.0 - left->defaultSkin()->height() / 2 + 10);
  // The right button is placed by its right edge, 30 in from the popup's side at 1050. The sum of
  // x and width may carry a rounding error, hence the tolerance.
  EXPECT_NEAR(right->x() + right->width(), 1080 - 30, 1e-9);
  EXPECT_EQ(left->textFormat->size, 28);
  EXPECT_EQ(left->textFormat->color, QColor(0xA3A3A3));

  // An empty label hides the button and also stops its touches; the button object itself stays, so
  // the same handle can be checked.
  popup->setLeftButtonLabel(QString());
  EXPECT_FALSE(left->visible());
  EXPECT_FALSE(left->touchable());

  // Right: its callback, then the popup closes and the bench takes touches again.
  int rights = 0;
  bool openDuringCallback = false;
  // Reads the parent while the callback runs, which proves the order: the popup is still on the
  // stage here and leaves it only afterwards.
  popup->rightButtonTriggeredCallback = [&] {
    ++rights;
    openDuringCallback = popup->parentObject() != nullptr;
  };
  popup->addToDisplayList();
  EXPECT_FALSE(benchTakesTouches());
  tapCentreOf(*right);
  EXPECT_EQ(rights, 1);
  EXPECT_TRUE(openDuringCallback);
  EXPECT_EQ(popup->parentObject(), nullptr);
  EXPECT_TRUE(benchTakesTouches());
}

TEST_F(PopupViewTest, BackButtonSwapsWithTheTitleButtons) {
  const auto popup = PopupViewAbstract::create();
  popup->setRightButtonLabel(QStringLiteral("关闭"));
  // Gives hideBackButton a left button that it could wrongly bring back; the check after the fade
  // depends on this.
  popup->setLeftButtonLabel(QString());  // made, but without label
  int backs = 0;
  popup->backButtonTriggeredCallback = [&] { ++backs; };

  // With false there is no fade, so visibility is checked at once without running frames.
  popup->showBackButton(false);
  const auto& back = popup->backButton();
  EXPECT_TRUE(back->visible());
  EXPECT_DOUBLE_EQ(back->x(), 30);
  // The back button sits 13 below the centred position, not 10 as the labelled buttons do.
  EXPECT_DOUBLE_EQ(back->y(), 111 / 2.0 - back->defaultSkin()->height() / 2 + 13);
  EXPECT_FALSE(popup->rightButton()->visible());
  popup->addToDisplayList();
  tapCentreOf(*back);
  EXPECT_EQ(backs, 1);
  EXPECT_NE(popup->parentObject(), nullptr);  // back leaves it open

  // Faded over half a second.
  popup->hideBackButton(true);
  // Lands inside the fade: the back button must still be visible and partly opaque while the right
  // one is not yet at full alpha. The 30 frames that follow run past the end, where visibility
  // finally switches.
  frames(15);
  EXPECT_TRUE(back->visible());
  EXPECT_GT(back->alpha(), 0.0);
  EXPECT_LT(popup->rightButton()->alpha(), 1.0);
  frames(30);
  EXPECT_FALSE(back->visible());
  EXPECT_TRUE(popup->rightButton()->visible());
  EXPECT_DOUBLE_EQ(popup->rightButton()->alpha(), 1.0);
  // The label-less left button does not come back as an empty skin.
  EXPECT_FALSE(popup->leftButton()->visible());

  // A new fade replaces one still running.
  popup->showBackButton(true);
  // Stops partway through the fade-in. The 40 frames after the instant hide give a leftover fade
  // time to finish; if it were still running, it would show the back button again.
  frames(10);
  popup->hideBackButton(false);
  frames(40);
  EXPECT_FALSE(back->visible());
  EXPECT_TRUE(popup->rightButton()->visible());
  EXPECT_DOUBLE_EQ(popup->rightButton()->alpha(), 1.0);
}

TEST_F(PopupViewTest, ShowingRaisesAndDimsClosingRestores) {
  const auto first = PopupViewAbstract::create<CountingPopup>();
  const auto second = PopupViewAbstract::create<CountingPopup>();
  first->addToDisplayList(true);
  const auto& dim = first->dimmingQuad();
  ASSERT_NE(dim, nullptr);
  // The dimming quad is the lowest child of the layer, so it lies behind the popups and the alert.
  EXPECT_EQ(scene->topLevelContainer->getChildAt(0), dim);
  EXPECT_DOUBLE_EQ(dim->alpha(), 0.45);
  EXPECT_DOUBLE_EQ(dim->width(), 2048);
  EXPECT_DOUBLE_EQ(dim->height(), 1536);
  savePicture(QStringLiteral("popup_dimmed"));

  second->addToDisplayList();
  AlertViewCommand::show();
  // The popup is already shown, so this call has to move it to the top of the layer and not add it
  // a second time.
  first->addToDisplayList(true);  // raised above the alert
  const auto& top = *scene->topLevelContainer;
  EXPECT_EQ(top.getChildAt(-1), first);
  const auto popups = top.getPopupViewAbstractArray();
  // The list holds popups only, in stacking order from bottom to top. The alert and the dimming
  // quad lie in the same layer but are not counted.
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0], second);
  EXPECT_EQ(popups[1], first);

  // From here the three views close one by one. The bench must stay blocked until the last is
  // gone, so closing one may not simply switch touches back on.
  first->removeFromDisplayList();
  EXPECT_EQ(dim->parentObject(), nullptr);
  EXPECT_FALSE(benchTakesTouches()) << "the second popup and the alert are still shown";
  AlertViewCommand::hide();
  EXPECT_FALSE(benchTakesTouches()) << "the second popup is still shown";
  second->removeFromDisplayList();
  EXPECT_TRUE(benchTakesTouches());
  EXPECT_TRUE(top.getPopupViewAbstractArray().empty());
  // Nothing here refreshes a popup; that is its owner's call.
  EXPECT_EQ(first->knocks + second->knocks, 0);
}

// Checks nothing by itself; it only saves a picture of a popup with its title and both buttons.
TEST_F(PopupViewTest, PopupPicture) {
  const auto popup = PopupViewAbstract::create();
  popup->setTitleTextFieldText(QStringLiteral("个人中心"));
  popup->setLeftButtonLabel(QStringLiteral("注册"));
  popup->setRightButtonLabel(QStringLiteral("关闭"));
  popup->addToDisplayList();
  savePicture(QStringLiteral("popup"));
}

}  // namespace
