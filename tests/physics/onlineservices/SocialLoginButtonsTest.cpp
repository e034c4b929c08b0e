// The social-platform buttons of the login popup: which platforms a build offers, how the row
// is laid out, what a press sends, and how installed-app answers grow the lists.

#include <gtest/gtest.h>

#include "physics/OS.h"
#include "physics/account/AccountKit.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/model/ThridPartyProxy.h"
#include "physics/utils/AndroidTool.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeExtensions.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/FakeNativeExtension.h"

namespace {

using physics::AppStr;
using physics::OS;
using physics::model::ThridPartyProxy;
using physics::model::URLRequestProxy;
using physics::view::popup_view::LoginPopup;
using platform::device::NativeExtensions;
using testsupport::LocalHttpServer;

// Fixture for the login popup's platform row. start() sets the platform and registers the model
// and the router, openLogin() brings the popup up, and heard() tells which login or share
// notifications went out. Extensions and the language have to be in place before the step that
// reads them, so tests set these first.
class SocialLoginButtonsTest : public accounttest::AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    facade().registerMediator(std::make_shared<testsupport::NotificationRecorder>(
        QStringList{AppStr::LOGIN_BY_QQ, AppStr::LOGIN_BY_WEIXIN, AppStr::LOGIN_BY_SINA,
                    AppStr::LOGIN_BY_TWITTER, AppStr::CONTIANS_SHARE_INFO},
        QStringLiteral("PlatformRecorder")));
  }
  void TearDown() override {
    // Installed extensions and Locale::TYPE are static state that outlives the fixture; left as
    // they are, an English test would change the lists of the next one.
    NativeExtensions::clear();
    physics::Locale::TYPE = QStringLiteral("zh_CN");
    AccountTest::TearDown();
  }
  // Looks the recorder up by the name given in SetUp, so both strings must stay the same.
  std::vector<testsupport::NotificationRecorder::Note> heard(const QString& name) {
    return facade()
        .retrieveMediatorAs<testsupport::NotificationRecorder>(QStringLiteral("PlatformRecorder"))
        ->of(name);
  }
  // The model step on a platform, then the router; answers the proxy.
  std::shared_ptr<ThridPartyProxy> start(const QString& os) {
    // The override comes before the proxy is registered, because the Android lists are already
    // filled when registration returns, without any installed-app answer.
    platform::device::DeviceInfo::setOsTypeOverride(os);
    auto proxy = std::make_shared<ThridPartyProxy>();
    facade().registerProxy(proxy);
    router = std::make_shared<physics::mediator::PopupViewMediator>();
    facade().registerMediator(router);
    return proxy;
  }
  // Calls the router directly instead of sending a request, then runs two frames before handing
  // out the popup. A second call gives the same popup object back.
  std::shared_ptr<LoginPopup> openLogin() {
    router->showLoginRegister();
    frames(2);
    return router->loginPopup();
  }
  // Names in row order, which is also the order from left to right. They stand for the visible
  // labels because the layout test checks that a button's label equals its name.
  static QStringList labelsOf(const LoginPopup& popup) {
    QStringList out;
    for (const auto& button : popup.buttonGroupView()->buttons()) out << button->name();
    return out;
  }
};

// One build: the inputs are language, platform and early answers, the rest is what the login row,
// the share list and the recorder must then hold.
struct Offer {
  const char* name;
  QString os;
  QString language;
  // Installed-app answers (platform ids) that arrive before the popup is first made.
  std::vector<int> installed;
  QStringList logins;
  QStringList shareTargets;
  // One notification for an answer that extends the lists. Android expects 0 although its lists
  // are full, since they are filled without an answer.
  int shareInfoNotes;
};

class PlatformOfferTest : public SocialLoginButtonsTest,
                          public ::testing::WithParamInterface<Offer> {};

TEST_P(PlatformOfferTest, LoginRowAndShareTargetsFollowLanguagePlatformAndInstalledApps) {
  const Offer& offer = GetParam();
  // Language and platform are fixed before the proxy exists, and the answers are delivered before
  // the popup opens, because the popup takes the list over when it is first made and does not look
  // again.
  physics::Locale::TYPE = offer.language;
  const auto proxy = start(offer.os);
  for (int platform : offer.installed) {
    proxy->onComplete(platform, ThridPartyProxy::ACTION_INSTALLED,
                      QVariantMap{{QStringLiteral("end"), true}});
  }
  const auto popup = openLogin();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(labelsOf(*popup), offer.logins);
  EXPECT_EQ(proxy->getShareSettingVO()->shareType, offer.shareTargets);
  // Share targets and their skins are parallel lists, so their lengths must agree.
  EXPECT_EQ(proxy->getShareSettingVO()->shareDefaultSkinArray.size(), offer.shareTargets.size());
  EXPECT_EQ(int(heard(AppStr::CONTIANS_SHARE_INFO).size()), offer.shareInfoNotes);
  // Caption and line only over a row that has buttons.
  EXPECT_EQ(popup->otherLoginCaption()->visible(), !offer.logins.isEmpty());
  EXPECT_EQ(popup->separatorLine()->visible(), !offer.logins.isEmpty());
  // The desktop has no sharing extension.
  EXPECT_EQ(proxy->shareSDK, nullptr);
}

// One answer can add more share targets than buttons. With {22, 6} on iOS, 22 adds one button and
// two WeChat targets, then 6 adds one button plus QQ and QZone: two buttons, four targets, two
// notifications. The names become part of the test names, so they must be unique and free of
// blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Builds, PlatformOfferTest,
    ::testing::Values(
        Offer{"LinuxDesktop", OS::LINUX, "zh_CN", {}, {}, {}, 0},
        Offer{"WindowsDesktop", OS::WINDOWS, "zh_CN", {}, {}, {}, 0},
        Offer{"Android",
              OS::ANDROID,
              "zh_CN",
              {},
              {"QQ", "微信", "新浪微博"},
              {"QQ", "QZone", "SinaWeibo", "WeChatTimeline", "WeChatSession"},
              0},
        Offer{"IosBeforeAnyAnswer", OS::IOS, "zh_CN", {}, {}, {}, 0},
        Offer{"IosWithWeChat",
              OS::IOS,
              "zh_CN",
              {22},
              {"微信"},
              {"WeChatTimeline", "WeChatSession"},
              1},
        // Answers in the order they came: WeChat first.
        Offer{"IosWithWeChatThenQQ",
              OS::IOS,
              "zh_CN",
              {22, 6},
              {"微信", "QQ"},
              {"WeChatTimeline", "WeChatSession", "QQ", "QZone"},
              2},
        Offer{"IosSinaWeiboIsNeverAdded", OS::IOS, "zh_CN", {1}, {}, {}, 0},
        Offer{"EnglishDesktop", OS::LINUX, "en_US", {}, {"twitter"}, {"twitter"}, 0},
        Offer{
            "EnglishIgnoresInstalledAnswers", OS::IOS, "en_US", {6}, {"twitter"}, {"twitter"}, 0}),
    [](const ::testing::TestParamInfo<Offer>& info) { return std::string(info.param.name); });

// An answer counts when its action is "100" and its "end" value is the boolean true. The first
// four calls each break one of these conditions and must leave list and recorder untouched.
TEST_F(SocialLoginButtonsTest, OnlyAPositiveInstalledAnswerGrowsTheLists) {
  const auto proxy = start(OS::IOS);
  const QVariantMap installed{{QStringLiteral("end"), true}};
  proxy->onComplete(22, QStringLiteral("100"), QVariantMap{{QStringLiteral("end"), false}});
  proxy->onComplete(22, QStringLiteral("100"), QVariant());
  // QVariant would convert the text "true" to a true boolean, so this case fails if the type of
  // the value is no longer looked at.
  proxy->onComplete(22, QStringLiteral("100"), QVariantMap{{QStringLiteral("end"), "true"}});
  // The right value under another action must not count either.
  proxy->onComplete(22, QStringLiteral("8"), installed);
  EXPECT_TRUE(proxy->groupLabel.isEmpty());
  EXPECT_TRUE(heard(AppStr::CONTIANS_SHARE_INFO).empty());
  // The same answer twice appends twice.
  proxy->onComplete(6, QStringLiteral("100"), installed);
  proxy->onComplete(6, QStringLiteral("100"), installed);
  EXPECT_EQ(proxy->groupLabel, (QStringList{"QQ", "QQ"}));
  EXPECT_EQ(proxy->getShareSettingVO()->shareType, (QStringList{"QQ", "QZone", "QQ", "QZone"}));
  EXPECT_EQ(heard(AppStr::CONTIANS_SHARE_INFO).size(), 2u);
}

TEST_F(SocialLoginButtonsTest, RowIsCentredUnderTheCaptionWithLabelsBelowTheIcons) {
  start(OS::ANDROID);
  const auto popup = openLogin();
  const auto& group = popup->buttonGroupView();
  const auto& buttons = group->buttons();
  ASSERT_EQ(buttons.size(), 3u);
  const auto& body = popup->bodyScrollContainer();
  // Compares centre with centre, so the check holds for any number of buttons; half a unit of
  // tolerance leaves room for rounding.
  EXPECT_NEAR(group->x() + group->width() / 2, body->width() / 2, 0.5);
  EXPECT_NEAR(group->y() + group->height(), body->height() - 120, 0.5);
  EXPECT_NEAR(popup->separatorLine()->y(), group->y() - 50, 0.5);
  EXPECT_LT(popup->otherLoginCaption()->y(), popup->separatorLine()->y());
  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto button = std::dynamic_pointer_cast<physics::base::BaseButton>(buttons[i]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label(), button->name());
    EXPECT_EQ(button->labelOffsetY(), 70);
    EXPECT_EQ(button->textFormat->size, 25);
    EXPECT_EQ(button->textFormat->color, QColor(0x5A5A5A));
    EXPECT_TRUE(button->touchable());
    // Needed beside the spacing check below, which buttons without a width would also pass.
    EXPECT_GT(button->width(), 0);
    if (i > 0) {
      // The gap is measured from the right edge of the button before: after one at x 0 that is 90
      // wide, the next starts at 134.
      EXPECT_NEAR(button->x(), buttons[i - 1]->x() + buttons[i - 1]->width() + 44, 0.5);
    }
  }
  savePicture(QStringLiteral("login-popup-android-platforms"));
}

TEST_F(SocialLoginButtonsTest, ListIsReadOnceWhenThePopupIsFirstMade) {
  const auto proxy = start(OS::IOS);
  const auto popup = openLogin();
  EXPECT_TRUE(labelsOf(*popup).isEmpty());
  // This answer extends the proxy's list, but the popup was already made with an empty one.
  proxy->onComplete(6, QStringLiteral("100"), QVariantMap{{QStringLiteral("end"), true}});
  popup->removeFromDisplayList();
  // Reopening brings back the same object with the row it was first built with, so the new
  // platform does not show and the caption stays hidden.
  EXPECT_EQ(openLogin(), popup);
  EXPECT_TRUE(labelsOf(*popup).isEmpty());
  EXPECT_FALSE(popup->otherLoginCaption()->visible());
}

TEST_F(SocialLoginButtonsTest, PressSendsThePlatformsLoginAndClosesThePopup) {
  start(OS::ANDROID);
  // A device with a network connection.
  auto device =
      std::make_shared<testsupport::FakeNativeExtension>(physics::utils::AndroidTool::EXTENSION_ID);
  // The reply is JSON text, and a press on Android depends on its isConnected value. The extension
  // is installed after start() but before the press, which is early enough.
  device->setReply(physics::utils::AndroidTool::CONNECTIVITY_FUNCTION,
                   QStringLiteral("{\"isConnected\":true}"));
  NativeExtensions::install(device->identifier(), device);
  const auto popup = openLogin();
  const auto& buttons = popup->buttonGroupView()->buttons();
  ASSERT_EQ(buttons.size(), 3u);
  // Index 1 is WeChat in the Android order QQ, WeChat, Sina Weibo. Pressing the middle button and
  // checking that QQ stays silent shows that the row index leads to the right login.
  tapCentreOf(*buttons[1]);
  EXPECT_EQ(heard(AppStr::LOGIN_BY_WEIXIN).size(), 1u);
  EXPECT_TRUE(heard(AppStr::LOGIN_BY_QQ).empty());
  EXPECT_EQ(popup->parentObject(), nullptr);
}

TEST_F(SocialLoginButtonsTest, PressWithoutNetworkSendsNothingAndKeepsThePopupOpen) {
  start(OS::ANDROID);
  auto device =
      std::make_shared<testsupport::FakeNativeExtension>(physics::utils::AndroidTool::EXTENSION_ID);
  device->setReply(physics::utils::AndroidTool::CONNECTIVITY_FUNCTION,
                   QStringLiteral("{\"isConnected\":false}"));
  NativeExtensions::install(device->identifier(), device);
  const auto popup = openLogin();
  tapCentreOf(*popup->buttonGroupView()->buttons()[0]);
  EXPECT_TRUE(heard(AppStr::LOGIN_BY_QQ).empty());
  // The popup still has a parent, so the user can press again once the network is back; what
  // appears is the prompt.
  EXPECT_NE(popup->parentObject(), nullptr);
  EXPECT_EQ(prompt(), text("android_not_link_net_tip"));
}

TEST_F(SocialLoginButtonsTest, EnglishTwitterButtonSendsItsLoginOnTheDesktop) {
  physics::Locale::TYPE = QStringLiteral("en_US");
  // No connectivity reply is installed in this test: on Linux the press sends its login without
  // one.
  start(OS::LINUX);
  const auto popup = openLogin();
  ASSERT_EQ(popup->buttonGroupView()->buttons().size(), 1u);
  tapCentreOf(*popup->buttonGroupView()->buttons()[0]);
  EXPECT_EQ(heard(AppStr::LOGIN_BY_TWITTER).size(), 1u);
  EXPECT_EQ(popup->parentObject(), nullptr);
}

TEST_F(SocialLoginButtonsTest, SharingExtensionIsKeptOnlyWhereTheBuildHasIt) {
  auto sharing = std::make_shared<testsupport::FakeNativeExtension>(
      ThridPartyProxy::DEFAULT_SHARING_EXTENSION);
  // Must happen before start(), since the proxy already holds the extension when its registration
  // returns.
  NativeExtensions::install(sharing->identifier(), sharing);
  EXPECT_EQ(start(OS::ANDROID)->shareSDK, sharing);
  // The first proxy has to leave before a second one is registered under the same name.
  facade().removeProxy(ThridPartyProxy::NAME);
  // The extension stays installed but reports itself as not available, which must count the same
  // as having none.
  sharing->setAvailable(false);
  // Made by hand instead of through start(), so the Android override from above still holds and
  // three labels are expected.
  auto again = std::make_shared<ThridPartyProxy>();
  facade().registerProxy(again);
  EXPECT_EQ(again->shareSDK, nullptr);
  // The lists do not depend on it.
  EXPECT_EQ(again->groupLabel.size(), 3);
}

}  // namespace
