// The settings popup: its rows for each account, the forms that slide in, the feedback request
// against a local server, and the switch-account button.

#include <QJsonDocument>
#include <QJsonObject>

#include "physics/AppStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "physics/view/popup_view/ChangePasswordView.h"
#include "physics/view/popup_view/SettingPopup.h"
#include "physics/view/popup_view/ShowPasswordToggleButton.h"
#include "physics/view/popup_view/TextInputPassWord.h"
#include "physics/view/popup_view/UserFeedbackView.h"
#include "platform/controls/TextInput.h"
#include "platform/display/TextField.h"
#include "platform/io/AppSettings.h"
#include "platform/net/FormEncoder.h"
#include "platform/net/HttpClient.h"
#include "support/LayeredScene.h"
#include "support/LocalHttpServer.h"
#include "support/NotificationRecorder.h"
#include "support/WaitUntil.h"

namespace {

using physics::AppStr;
using physics::command::AlertViewCommand;
using physics::data::UserData;
using physics::view::popup_view::SettingPopup;
using physics::view::popup_view::UserFeedbackView;
using testsupport::LocalHttpServer;

const QByteArray kFeedback = "/userapp/feedback/doform";

QString text(const char* key) { return physics::Locale::getInstance().getProperty(key); }

class SettingPopupTest : public testsupport::LayeredSceneTest {
 protected:
  void SetUp() override {
    LayeredSceneTest::SetUp();
    platform::io::AppSettings::setOverride(QStringLiteral("net/accountServer"),
                                           server.url(QString()).toString(QUrl::StripTrailingSlash));
    physics::model::UrlPathStr::resetForTests();
    UserData::isLogin = true;
    UserData::getInstance()->setUserid(42);
    recorder = std::make_shared<testsupport::NotificationRecorder>(
        QStringList{AppStr::SEND_UMENG, AppStr::NOT_LOGIN_NOTIFICATION,
                    AppStr::SHOW_LOGIN_PANEL_NOTIFICATION, AppStr::CHANGE_PASSWORD_COMMAND});
    platform::mvc::Facade::getInstance().registerMediator(recorder);
    popup = SettingPopup::make();
  }
  void TearDown() override {
    popup.reset();
    LayeredSceneTest::TearDown();
  }
  void show() {
    popup->knockDoor();
    popup->addToDisplayList();
  }
  void settle() {
    advance(600);
    frames(10);
  }
  QStringList labels() const {
    QStringList out;
    for (const auto& note : recorder->of(AppStr::SEND_UMENG)) {
      out << note.body.toMap().value("label").toString();
    }
    return out;
  }
  QString promptText() const {
    return AlertViewCommand::promptsAlertView()->bodyTextField()->text();
  }
  void reply(const QByteArray& body) {
    LocalHttpServer::Response response;
    response.body = body;
    server.route(kFeedback, response);
  }
  QString sentField(int n, const QString& field, bool* present = nullptr) const {
    int seen = 0;
    if (present) *present = false;
    for (const auto& request : server.requests()) {
      if (request.path != kFeedback || seen++ != n) continue;
      for (const auto& [name, value] : platform::net::FormEncoder::decode(request.body)) {
        if (name != field) continue;
        if (present) *present = true;
        return value;
      }
    }
    return {};
  }
  // Taps send and runs frames until the reply is handled.
  void sendFeedback() {
    auto& view = *popup->userFeedbackView;
    const int before = server.requestCount(kFeedback);
    tapCentreOf(*view.submitButton);
    ASSERT_TRUE(testsupport::waitUntil([&] {
      frames(1);
      return !view.hasSend;
    }));
    EXPECT_EQ(server.requestCount(kFeedback), before + 1);
  }

  LocalHttpServer server;
  std::shared_ptr<testsupport::NotificationRecorder> recorder;
  std::shared_ptr<SettingPopup> popup;
};

TEST_F(SettingPopupTest, RowsStackAndHiddenRowsTakeNoPlace) {
  show();
  EXPECT_EQ(popup->titleTextField()->text(), text("settings"));
  const double rowH = SettingPopup::BUTTON_HEIGHT;
  const double gap = 1536.0 / 40;
  const double feedbackY = popup->userFeedbackButton->y();
  EXPECT_DOUBLE_EQ(feedbackY - popup->checkUpdateButton->y(), rowH + gap);
  EXPECT_DOUBLE_EQ(popup->aboutUsButton->y() - feedbackY, 2 * (rowH + gap));
  EXPECT_TRUE(popup->logOutButton->isEnabled());
  savePicture(QStringLiteral("settings_popup"));

  // The guest: no password row and no switch button; about moves up under feedback.
  popup->removeFromDisplayList();
  popup->changePasswordButton->setVisible(false);
  popup->logOutButton->setVisible(false);
  show();
  EXPECT_DOUBLE_EQ(popup->userFeedbackButton->y(), feedbackY) << "the stack does not re-centre";
  EXPECT_DOUBLE_EQ(popup->aboutUsButton->y() - feedbackY, rowH + gap);
  EXPECT_DOUBLE_EQ(popup->attentionUsSprite->y() - popup->aboutUsButton->y(), rowH + gap);

  // Nobody signed in: the switch button is grey and ignores taps.
  popup->removeFromDisplayList();
  popup->logOutButton->setVisible(true);
  UserData::isLogin = false;
  show();
  EXPECT_FALSE(popup->logOutButton->isEnabled());
  tapCentreOf(*popup->logOutButton);
  EXPECT_TRUE(recorder->of(AppStr::SHOW_LOGIN_PANEL_NOTIFICATION).empty());
  EXPECT_NE(popup->parentObject(), nullptr);
}

TEST_F(SettingPopupTest, RowTapsSendTheirEventAndOpenTheirForm) {
  show();
  tapCentreOf(*popup->checkUpdateButton);
  EXPECT_TRUE(labels().isEmpty()) << "the version row does nothing";

  struct Case {
    std::shared_ptr<physics::base::BaseButton> SettingPopup::*row;
    const char* label;
    const char* title;
  };
  const Case cases[] = {{&SettingPopup::userFeedbackButton, "一键反馈", "feedback"},
                        {&SettingPopup::changePasswordButton, "设置密码", "modify_password"},
                        {&SettingPopup::aboutUsButton, "关于我们", "about_us"}};
  const double listX = popup->bodyScrollContainer()->x();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    recorder->notes.clear();
    tapCentreOf(*((*popup).*(c.row)));
    settle();
    EXPECT_EQ(labels(), QStringList{QString::fromUtf8(c.label)});
    EXPECT_EQ(popup->titleTextField()->text(), text(c.title));
    EXPECT_TRUE(popup->backButton()->visible());
    EXPECT_FALSE(popup->rightButton()->visible()) << "no closing from a form";
    EXPECT_LT(popup->bodyScrollContainer()->x(), 0);
    savePicture(QStringLiteral("settings_popup_") + c.title);
    tapCentreOf(*popup->backButton());
    settle();
    EXPECT_EQ(popup->titleTextField()->text(), text("settings"));
    EXPECT_DOUBLE_EQ(popup->bodyScrollContainer()->x(), listX);
    EXPECT_TRUE(popup->rightButton()->visible());
  }
}

TEST_F(SettingPopupTest, PasswordFormSendsBothFieldsAndNeedsASignIn) {
  show();
  tapCentreOf(*popup->changePasswordButton);
  settle();
  const auto& form = *popup->changePasswordView->form();
  EXPECT_TRUE(form.textInput1->displayAsPassword());
  EXPECT_TRUE(form.textInput2->displayAsPassword());
  ASSERT_NE(form.switch1(), nullptr);
  ASSERT_NE(form.switch2(), nullptr);
  form.textInput1->insertText(QStringLiteral("oldpass1"));
  form.textInput2->insertText(QStringLiteral("newpass2"));
  tapCentreOf(*form.okButton);
  const auto sent = recorder->of(AppStr::CHANGE_PASSWORD_COMMAND);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body.toMap().value("oldpassword").toString(), "oldpass1");
  EXPECT_EQ(sent[0].body.toMap().value("newpassword").toString(), "newpass2");

  // Signed out while the form is open: every popup goes; the next showing is the list and the
  // typed passwords are gone.
  popup->removeFromDisplayList();
  EXPECT_TRUE(form.textInput1->text().isEmpty());
  UserData::isLogin = false;
  show();
  EXPECT_EQ(popup->titleTextField()->text(), text("settings"));
  EXPECT_DOUBLE_EQ(popup->changePasswordView->x(), popup->bgW);
  EXPECT_FALSE(popup->backButton()->visible());
  recorder->notes.clear();
  tapCentreOf(*popup->changePasswordButton);
  EXPECT_EQ(labels(), QStringList{QStringLiteral("设置密码")});
  EXPECT_EQ(recorder->of(AppStr::NOT_LOGIN_NOTIFICATION).size(), 1u);
  EXPECT_EQ(popup->titleTextField()->text(), text("settings"));
}

TEST_F(SettingPopupTest, SwitchAccountClosesAndAsksForTheLoginPopup) {
  show();
  tapCentreOf(*popup->logOutButton);
  EXPECT_EQ(popup->parentObject(), nullptr);
  const auto asked = recorder->of(AppStr::SHOW_LOGIN_PANEL_NOTIFICATION);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].body, QVariant(true));
  EXPECT_TRUE(UserData::isLogin) << "still signed in until another login";
  EXPECT_EQ(labels(), QStringList{QStringLiteral("退出按钮")});
}

TEST_F(SettingPopupTest, FeedbackRoads) {
  ASSERT_TRUE(server.isListening());
  show();
  tapCentreOf(*popup->userFeedbackButton);
  settle();
  auto& view = *popup->userFeedbackView;

  // Untouched: refused with its prompt, nothing sent.
  tapCentreOf(*view.submitButton);
  EXPECT_EQ(promptText(), text("content_is_empty"));
  EXPECT_FALSE(view.hasSend);
  advance(1100);

  // Focusing the empty input gives two spaces; they are sent as they are.
  view.contentInputText->setFocus();
  EXPECT_EQ(view.contentInputText->text(), "  ");
  view.contentInputText->clearFocus();
  reply(R"({"errcode":"0"})");
  tapCentreOf(*view.submitButton);
  EXPECT_TRUE(view.hasSend);
  EXPECT_EQ(promptText(), text("sending"));
  tapCentreOf(*view.submitButton);  // ignored while under way
  sendFeedback();
  EXPECT_EQ(promptText(), text("sending_succeed"));
  EXPECT_EQ(sentField(0, "content"), "  ");
  EXPECT_EQ(sentField(0, "cat"), "1");
  EXPECT_EQ(sentField(0, "userid"), "42");
  bool present = true;
  sentField(0, "platform", &present);
  EXPECT_FALSE(present) << "no platform field on the desktop";
  EXPECT_EQ(view.contentInputText->text(), "  ") << "the text stays";

  struct Case {
    const char* name;
    QByteArray body;
    const char* prompt;
  };
  const Case cases[] = {{"number zero", R"({"errcode":0})", "sending_succeed"},
                        {"no errcode", R"({"ret":0})", "sending_failed"},
                        {"other errcode", R"({"errcode":3})", "sending_failed"},
                        {"not json", "<html>", "sending_failed"},
                        {"empty", "", "sending_failed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    advance(1100);
    reply(c.body);
    sendFeedback();
    EXPECT_EQ(promptText(), text(c.prompt));
  }

  // Nobody signed in: no user id field.
  advance(1100);
  UserData::isLogin = false;
  reply(R"({"errcode":0})");
  sendFeedback();
  const int last = server.requestCount(kFeedback) - 1;
  sentField(last, "userid", &present);
  EXPECT_FALSE(present);
}

TEST_F(SettingPopupTest, FeedbackThatCannotReachTheServerCanBeSentAgain) {
  platform::io::AppSettings::setOverride(
      QStringLiteral("net/accountServer"),
      QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort()));
  physics::model::UrlPathStr::resetForTests();
  show();
  tapCentreOf(*popup->userFeedbackButton);
  settle();
  auto& view = *popup->userFeedbackView;
  view.contentInputText->insertText(QStringLiteral("the lamp is too dim"));
  tapCentreOf(*view.submitButton);
  ASSERT_TRUE(testsupport::waitUntil([&] {
    frames(1);
    return !view.hasSend;
  }));
  EXPECT_EQ(promptText(), text("sending_failed"));
}

}  // namespace
