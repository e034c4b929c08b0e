// The popup router: which popup each request opens, when a popup is refreshed, and one
// analytics event per request.

#include <functional>

#include "physics/AppStr.h"
#include "physics/base/BaseButton.h"
#include "physics/data/UserData.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/model/UserDataProxy.h"
#include "physics/model/vo/UMengEventVO.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "physics/view/popup_view/MyExperimentCreatePopup.h"
#include "physics/view/popup_view/MyExperimentPopup.h"
#include "physics/view/popup_view/PersonalCenterPopup.h"
#include "physics/view/popup_view/SettingPopup.h"
#include "physics/view/popup_view/StandInPopup.h"
#include "platform/display/TextField.h"
#include "support/LayeredScene.h"
#include "support/NotificationRecorder.h"

namespace {

using physics::AppStr;
using physics::data::UserData;
using physics::mediator::PopupViewMediator;
using physics::model::vo::UMengEventVO;
using physics::view::popup_view::PopupViewAbstract;
using physics::view::popup_view::StandInPopup;

// The stored login with a guest answer the test sets.
class ScriptedUserDataProxy : public physics::model::UserDataProxy {
 public:
  // Reads the field at the moment of the call, so a test can change the answer between two
  // requests while the proxy stays registered.
  bool isGuest() const override { return guest; }
  bool guest = false;
};

// Fixture with a real router between two test doubles: a request sent through the facade reaches
// the router, which asks the scripted proxy who is signed in, opens a popup in the scene and
// reports an event that the recorder keeps.
class PopupRouterTest : public testsupport::LayeredSceneTest {
 protected:
  void SetUp() override {
    LayeredSceneTest::SetUp();
    // Static, so it is cleared before and after a test; otherwise a signed-in test would decide
    // what the next one opens.
    UserData::isLogin = false;
    auto& facade = platform::mvc::Facade::getInstance();
    users = std::make_shared<ScriptedUserDataProxy>();
    facade.registerProxy(users);
    // Listens to what the router sends out, not to the requests, so the notes hold nothing that
    // the test sent itself.
    recorder = std::make_shared<testsupport::NotificationRecorder>(
        QStringList{AppStr::SEND_UMENG, AppStr::QUICK_LOGIN_COMMAND});
    facade.registerMediator(recorder);
    router = std::make_shared<PopupViewMediator>();
    facade.registerMediator(router);
  }
  void TearDown() override {
    UserData::isLogin = false;
    router.reset();
    LayeredSceneTest::TearDown();
  }
  // Without a second argument the body is an invalid QVariant, which the router takes as a plain
  // request.
  void send(const QString& name, const QVariant& body = {}) {
    platform::mvc::Facade::getInstance().sendNotification(name, body);
  }
  // Rebuilds the events from the maps in the notes, in the order they were sent.
  std::vector<UMengEventVO> events() const {
    std::vector<UMengEventVO> out;
    for (const auto& note : recorder->of(AppStr::SEND_UMENG)) {
      out.push_back(UMengEventVO::fromMap(note.body.toMap()));
    }
    return out;
  }
  // The last popup in the container's list is the topmost one; an empty stage gives null instead
  // of reading past the list.
  std::shared_ptr<PopupViewAbstract> topPopup() const {
    const auto popups = scene->topLevelContainer->getPopupViewAbstractArray();
    return popups.empty() ? nullptr : popups.back();
  }

  std::shared_ptr<ScriptedUserDataProxy> users;
  std::shared_ptr<testsupport::NotificationRecorder> recorder;
  std::shared_ptr<PopupViewMediator> router;
};

TEST_F(PopupRouterTest, AccountButtonTable) {
  struct Case {
    const char* name;
    bool isLogin;
    bool guest;
    // Asks for a switch of account when it holds the boolean true. The text "true" is not a
    // switch, which the last row checks.
    QVariant body;
    bool login;  // else the personal centre
  };
  // The login popup opens when nobody is signed in, when the signed-in user is the guest, or when
  // the body asks for a switch. In the fourth row an own account would lead to the personal
  // centre, but the body true turns it into the login popup.
  const Case cases[] = {
      {"nobody signed in", false, false, {}, true},
      {"the automatic guest", true, true, {}, true},
      {"an own account", true, false, {}, false},
      {"an own account switching account", true, false, true, true},
      {"a body that is no switch", true, false, QStringLiteral("true"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows must start on an empty stage: a popup still open would be raised without a refresh, and
    // the counts after the loop would come out too low.
    for (const auto& popup : scene->topLevelContainer->getPopupViewAbstractArray()) {
      popup->removeFromDisplayList();
    }
    recorder->notes.clear();
    UserData::isLogin = c.isLogin;
    users->guest = c.guest;
    send(AppStr::SHOW_LOGIN_PANEL_NOTIFICATION, c.body);
    // The two popups have different types, so both branches are converted to the common base to
    // make one conditional expression.
    const std::shared_ptr<PopupViewAbstract> expected =
        c.login ? std::shared_ptr<PopupViewAbstract>(router->loginPopup())
                : std::shared_ptr<PopupViewAbstract>(router->personalCenterPopup());
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(topPopup(), expected);
    EXPECT_EQ(scene->topLevelContainer->getPopupViewAbstractArray().size(), 1u);
    // While a popup is open, touches must not reach the bench below it.
    EXPECT_FALSE(benchTakesTouches());
    const auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, "btnclick_elec1");
    EXPECT_EQ(sent[0].label, "头像按钮");
  }
  // Each made once for the whole run.
  EXPECT_EQ(router->loginPopup()->refreshCount(), 3);
  // Counters run over the whole table: rows 1, 2 and 4 open the login popup, rows 3 and 5 the
  // personal centre. Adding a row changes one of the two numbers.
  EXPECT_EQ(router->personalCenterPopup()->refreshCount(), 2);
}

TEST_F(PopupRouterTest, PersonalCentreClosesWithItsCloseButton) {
  UserData::isLogin = true;
  users->guest = false;
  send(AppStr::SHOW_LOGIN_PANEL_NOTIFICATION);
  const auto popup = router->personalCenterPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleTextField()->text(),
            physics::Locale::getInstance().getProperty(QStringLiteral("personal_center")));
  // Its close button closes it.
  tapCentreOf(*popup->rightButton());
  EXPECT_EQ(popup->parentObject(), nullptr);
  // Closing must also give the touches back to the bench, not just take the popup off the stage.
  EXPECT_TRUE(benchTakesTouches());
}

TEST_F(PopupRouterTest, SettingsHideTheAccountRowsForTheGuest) {
  struct Case {
    bool isLogin;
    bool guest;
    bool rows;
    const char* label;
  };
  // Two separate decisions: the event label follows isLogin alone, while the account rows also
  // need the user not to be the guest. That is why the second row reports a login yet hides the
  // buttons.
  const Case cases[] = {{false, true, false, "设置_未登录"},
                        {true, true, false, "设置_已登录"},
                        {true, false, true, "设置_已登录"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The router may not have a settings popup yet in the first round. Later it is closed first,
    // since a request for an open popup raises it without refreshing it.
    if (router->settingPopup()) router->settingPopup()->removeFromDisplayList();
    recorder->notes.clear();
    UserData::isLogin = c.isLogin;
    users->guest = c.guest;
    send(PopupViewMediator::SET_BUTTON);
    const auto popup = router->settingPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(topPopup(), popup);
    EXPECT_EQ(popup->changePasswordButton->visible(), c.rows);
    EXPECT_EQ(popup->logOutButton->visible(), c.rows);
    const auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, "btnclick_elec1");
    EXPECT_EQ(sent[0].label, QString::fromUtf8(c.label));
  }
}

TEST_F(PopupRouterTest, APopupOnTheStageIsRaisedNotRefreshed) {
  send(PopupViewMediator::SET_BUTTON);
  const auto settings = router->settingPopup();
  ASSERT_EQ(settings->refreshCount(), 1);
  // Puts another popup on top, so that the next settings request has something to raise itself
  // over.
  send(PopupViewMediator::LOCAL_EXPERIMENT_FILE_BUTTON);
  EXPECT_NE(topPopup(), settings);
  // Moved out of place on purpose; without this the position check below would pass even if
  // raising did not centre the popup.
  settings->setPosition(10, 10);
  send(PopupViewMediator::SET_BUTTON);
  EXPECT_EQ(settings->refreshCount(), 1);
  EXPECT_EQ(topPopup(), settings);
  EXPECT_DOUBLE_EQ(settings->x(), 484);  // centred again

  // Closed and opened again: refreshed.
  settings->removeFromDisplayList();
  send(PopupViewMediator::SET_BUTTON);
  EXPECT_EQ(settings->refreshCount(), 2);
  // Four requests were sent, three for settings and one for the experiment files. The one that
  // merely raised a popup is reported too.
  EXPECT_EQ(events().size(), 4u);
}

TEST_F(PopupRouterTest, ToolBarRequestsOpenTheExperimentPopups) {
  struct Case {
    QString request;
    // A function instead of a pointer, because the popup is asked for after the request has been
    // sent and may not exist when the table is built.
    std::function<std::shared_ptr<PopupViewAbstract>()> popup;
    const char* title;
    const char* label;
  };
  const Case cases[] = {
      {PopupViewMediator::NOTES_BUTTON, [&] { return router->myExperimentCreatePopup(); },
       "保存实验", "保存"},
      {PopupViewMediator::LOCAL_EXPERIMENT_FILE_BUTTON, [&] { return router->myExperimentPopup(); },
       "我的实验", "我的实验"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    recorder->notes.clear();
    send(c.request);
    const auto popup = c.popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(topPopup(), popup);
    EXPECT_EQ(popup->titleTextField()->text(), QString::fromUtf8(c.title));
    const auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, "btnclick_elec2");
    EXPECT_EQ(sent[0].label, QString::fromUtf8(c.label));
  }
  // Shown again after closing: a new picture, a new list.
  const auto saver = router->myExperimentCreatePopup();
  EXPECT_FALSE(saver->thumbnail().isNull());
  saver->removeFromDisplayList();
  // The key identifies the image object's data. It is noted while the popup is closed, so a
  // different key after reopening means that a new picture was taken, even if it looks the same.
  const qint64 first = saver->thumbnail().cacheKey();
  send(PopupViewMediator::NOTES_BUTTON);
  EXPECT_NE(saver->thumbnail().cacheKey(), first);
  const auto list = router->myExperimentPopup();
  EXPECT_FALSE(list->messageText().isEmpty());
}

TEST_F(PopupRouterTest, SelectLoginStartsTheGuestLoginAndOpensNothing) {
  send(AppStr::SHOW_SELECT_LOGIN_NOTIFICATION);
  EXPECT_EQ(recorder->of(AppStr::QUICK_LOGIN_COMMAND).size(), 1u);
  // The guest login is started without a body.
  EXPECT_FALSE(recorder->of(AppStr::QUICK_LOGIN_COMMAND)[0].body.isValid());
  // Unlike the popup requests, this one reports no event.
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(scene->topLevelContainer->getPopupViewAbstractArray().empty());
  // Order counts in this comparison. The names are spelled out, so a changed constant shows up
  // here, while tests that send through the constants would go on passing.
  EXPECT_EQ(router->listNotificationInterests(),
            (QStringList{"showLoginPanel", "SET_BUTTON", "NOTES_BUTTON",
                         "LOCAL_EXPERIMENT_FILE_BUTTON", "showSelectLoginNotification",
                         "GET_USER_DATA_SUCCESSFULLY"}));
}

}  // namespace
