// The login popup: input checks, the sign-in and register roads, the register page and its way
// back, the password switch and the lost-password link.

#include <QUrl>

#include "physics/AppStr.h"
#include "physics/base/BaseButton.h"
#include "physics/base/BasePanelScreen.h"
#include "physics/base/BaseToggleButton.h"
#include "physics/model/UrlPathStr.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "physics/view/popup_view/RegisterView.h"
#include "physics/view/popup_view/ShowPasswordToggleButton.h"
#include "physics/view/popup_view/TextInputPassWord.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/io/AppSettings.h"
#include "support/LayeredScene.h"
#include "support/NotificationRecorder.h"

namespace {

using physics::AppStr;
using physics::command::AlertViewCommand;
using physics::view::popup_view::LoginPopup;
using physics::view::popup_view::TextInputPassWord;

// Texts are fetched by key from the locale, so the checks hold whatever language is loaded.
QString text(const char* key) { return physics::Locale::getInstance().getProperty(key); }

// Shows a real popup in the scene and taps it, with a recorder in place of the account server. A
// sign-in or registration thus ends at its notification: the tests read the body that was sent,
// and no reply comes back unless a test plays its part.
class LoginPopupTest : public testsupport::LayeredSceneTest {
 protected:
  void SetUp() override {
    LayeredSceneTest::SetUp();
    platform::io::AppSettings::setOverride(QStringLiteral("net/accountServer"),
                                           QStringLiteral("https://accounts.example.test"));
    platform::io::AppSettings::setOverride(
        QStringLiteral("net/forgotPassword"),
        QStringLiteral("https://forum.example.test/member.php?mod=logging&action=login&viewlostpw=1"));
    // The addresses are taken from the settings, so the reset has to follow the overrides for the
    // new values to be seen.
    physics::model::UrlPathStr::resetForTests();
    recorder = std::make_shared<testsupport::NotificationRecorder>(
        QStringList{AppStr::LOGIN_COMMAND, AppStr::REGISTER_COMMAND});
    platform::mvc::Facade::getInstance().registerMediator(recorder);
    // The hook is static and captures this fixture, so TearDown() has to clear it before the
    // fixture is gone. Links land in a list instead of starting a browser.
    LoginPopup::openInBrowser = [this](const QUrl& url) { opened.push_back(url); };
    popup = LoginPopup::make();
    popup->addToDisplayList();
  }
  void TearDown() override {
    LoginPopup::openInBrowser = {};
    popup.reset();
    LayeredSceneTest::TearDown();
  }
  QString promptText() const {
    return AlertViewCommand::promptsAlertView()->bodyTextField()->text();
  }
  // The prompt view exists even when nothing is shown; having a parent is what tells that it is on
  // the display.
  bool promptShown() const {
    return AlertViewCommand::promptsAlertView()->parentObject() != nullptr;
  }
  // Text goes in through insertText(), the call that applies the fields' limits, and not by
  // setText(). Both fields are emptied first, so that nothing from an earlier step remains in
  // front.
  static void type(TextInputPassWord& form, const QString& a, const QString& p) {
    form.textInput1->setText({});
    form.textInput2->setText({});
    form.textInput1->insertText(a);
    form.textInput2->insertText(p);
  }

  std::shared_ptr<testsupport::NotificationRecorder> recorder;
  std::shared_ptr<LoginPopup> popup;
  std::vector<QUrl> opened;
};

TEST_F(LoginPopupTest, ValidationTable) {
  const QString email = text("please_enter_your_email");
  const QString pass = text("please_enter_your_password");
  const QString badEmail = text("your_email_is_wrong");
  const QString badPass = text("your_password_is_wrong");
  const QString nl = QStringLiteral("\n");
  struct Case {
    const char* account;
    const char* password;
    QString expected;
  };
  // An empty result means accepted. The account's message stands before the line break and the
  // password's after it, so a fault in the password alone starts with the break: "abc" with
  // "abcde" gives "\n" and the password text. In this table the accepted passwords hold at least
  // six letters or digits in a row, seven in "secret1" and six in the "cdefgh" of "ab!cdefgh";
  // "ab!cd!ef!gh!" is longer but has no more than two.
  const Case cases[] = {
      {"", "", email + nl + pass},
      {"pupil@school.cn", "", nl + pass},
      {"abc", "secret1", {}},
      {".abc", "secret1", badEmail},
      {"-x", "secret1", {}},
      {"pupil@school", "secret1", badEmail},
      {"pu_pil.one@mail.school.cn", "secret1", {}},
      {"a..b@school.cn", "secret1", badEmail},
      {"a@b@school.cn", "secret1", badEmail},
      {"abc", "abcde", nl + badPass},
      {"abc", "ab!cdefgh", {}},
      {"abc", "ab!cd!ef!gh!", nl + badPass},
      {"abc", "!!!!!!!!!!!!!!!!", nl + badPass},
      {".abc", "abc", badEmail + nl + badPass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.account) + " / " + c.password);
    EXPECT_EQ(LoginPopup::validate(QString::fromUtf8(c.account), QString::fromUtf8(c.password)),
              c.expected);
  }
}

TEST_F(LoginPopupTest, FieldsLimitAndMaskWhatIsTyped) {
  const auto& form = *popup->loginForm();
  EXPECT_FALSE(form.textInput1->displayAsPassword());
  EXPECT_TRUE(form.textInput2->displayAsPassword());
  EXPECT_EQ(form.textInput1->prompt(), text("please_enter_your_email"));
  EXPECT_EQ(form.textInput2->prompt(), text("please_enter_your_password"));
  // Only the password field has a switch, as the account is shown in clear anyway.
  EXPECT_EQ(form.switch1(), nullptr);
  ASSERT_NE(form.switch2(), nullptr);

  // Thirty characters fill the account field, so one more is refused and insertText() returns
  // false. The password field is full at sixteen.
  form.textInput1->insertText(QString(30, QLatin1Char('a')));
  EXPECT_FALSE(form.textInput1->insertText(QStringLiteral("b")));
  form.textInput1->setText({});
  // The blank and the hyphen are dropped while the rest goes in, so "a b-c" becomes "abc".
  form.textInput1->insertText(QStringLiteral("a b-c.`~!@#$%^&*()_/"));
  EXPECT_EQ(form.textInput1->text(), QStringLiteral("abc.`~!@#$%^&*()_/"));
  form.textInput2->insertText(QString(16, QLatin1Char('x')));
  EXPECT_FALSE(form.textInput2->insertText(QStringLiteral("y")));
  // Masking changes what is displayed and not the text: sixteen characters show as sixteen
  // bullets.
  EXPECT_EQ(form.textInput2->displayedText(), QString(16, QChar(0x2022)));

  // The switch: first press shows the text and reads "hide", the second masks it again.
  tapCentreOf(*form.switch2()->toggle());
  EXPECT_FALSE(form.textInput2->displayAsPassword());
  EXPECT_EQ(form.switch2()->toggle()->label(), text("hide"));
  tapCentreOf(*form.switch2()->toggle());
  EXPECT_TRUE(form.textInput2->displayAsPassword());
  EXPECT_EQ(form.switch2()->toggle()->label(), text("show"));
}

TEST_F(LoginPopupTest, RefusedInputStaysWithItsPromptAndSendsNothing) {
  auto& form = *popup->loginForm();
  // Both inputs are wrong, so the prompt has to carry both messages, one on each line.
  type(form, QStringLiteral(".abc"), QStringLiteral("abc"));
  tapCentreOf(*form.okButton);
  EXPECT_TRUE(promptShown());
  EXPECT_EQ(promptText(), text("your_email_is_wrong") + "\n" + text("your_password_is_wrong"));
  EXPECT_TRUE(recorder->notes.empty());
  // A refusal keeps the popup open with what was typed, so that it can be corrected.
  EXPECT_NE(popup->parentObject(), nullptr);
  EXPECT_EQ(form.textInput1->text(), ".abc");
  // A refusal's prompt goes by itself after this time, unlike the "loading" prompt of the next
  // test.
  advance(1100);
  EXPECT_FALSE(promptShown());
}

TEST_F(LoginPopupTest, SignInSendsTheRequestAndHidesThePopupWithEmptyFields) {
  auto& form = *popup->loginForm();
  type(form, QStringLiteral("pupil@school.cn"), QStringLiteral("secret1"));
  savePicture(QStringLiteral("login_popup"));
  tapCentreOf(*form.okButton);
  const auto sent = recorder->of(AppStr::LOGIN_COMMAND);
  // Guards the access to sent[0] below and shows that one tap sends one request.
  ASSERT_EQ(sent.size(), 1u);
  const QVariantMap body = sent[0].body.toMap();
  EXPECT_EQ(body.value("url").toString(), physics::model::UrlPathStr::getInstance().LOGIN_URL);
  EXPECT_TRUE(body.value("url").toString().startsWith("https://accounts.example.test/"));
  EXPECT_EQ(body.value("username").toString(), "pupil@school.cn");
  EXPECT_EQ(body.value("password").toString(), "secret1");
  // The popup goes as soon as the request is sent, without waiting for the answer, and the fields
  // are emptied so that the password does not stay in them.
  EXPECT_EQ(popup->parentObject(), nullptr);
  EXPECT_TRUE(form.textInput1->text().isEmpty());
  EXPECT_TRUE(form.textInput2->text().isEmpty());
  EXPECT_TRUE(promptShown());
  EXPECT_EQ(promptText(), text("loading"));
  // The recorder gives no answer, so the prompt must still stand long after a refusal's prompt
  // would have gone.
  advance(5000);
  EXPECT_TRUE(promptShown());  // until the reply hides it
}

TEST_F(LoginPopupTest, RegisterPageSlidesInSendsAndComesBackOnTheLoginPage) {
  // The resting place of the login page, kept to check that the page later comes back to exactly
  // this point.
  const double loginX = popup->bodyScrollContainer()->x();
  tapCentreOf(*popup->leftButton());
  const auto view = popup->registerView();
  ASSERT_NE(view, nullptr);
  // Time and frames for the slide to end, since the positions below are those at rest.
  advance(500);
  frames(40);
  EXPECT_EQ(popup->titleTextField()->text(), text("register"));
  // The view stands so that a column as wide as a button is centred in the popup, while the login
  // page has left to the side below zero.
  EXPECT_DOUBLE_EQ(view->x(), popup->bgW / 2 - LoginPopup::BUTTON_WIDTH / 2);
  EXPECT_LT(popup->bodyScrollContainer()->x(), 0);
  EXPECT_TRUE(popup->backButton()->visible());
  EXPECT_FALSE(popup->leftButton()->visible());
  EXPECT_FALSE(popup->rightButton()->visible());

  auto& form = *view->form();
  // "abc" passes as an account without an @, so the first line of the message is empty and the
  // prompt starts with the line break.
  type(form, QStringLiteral("abc"), QString());
  tapCentreOf(*form.okButton);
  EXPECT_EQ(promptText(), "\n" + text("please_enter_your_password"));
  EXPECT_TRUE(recorder->notes.empty());
  // Lets the refusal's prompt go before the next input.
  advance(1100);

  type(form, QStringLiteral("new.pupil@school.cn"), QStringLiteral("secret1"));
  savePicture(QStringLiteral("login_popup_register_page"));
  tapCentreOf(*form.okButton);
  const auto sent = recorder->of(AppStr::REGISTER_COMMAND);
  ASSERT_EQ(sent.size(), 1u);
  const QVariantMap body = sent[0].body.toMap();
  EXPECT_EQ(body.value("url").toString(), physics::model::UrlPathStr::getInstance().REGISTER_URL);
  EXPECT_EQ(body.value("email").toString(), "new.pupil@school.cn");
  EXPECT_EQ(body.value("password").toString(), "secret1");
  // Unlike a sign-in, a registration leaves the popup open while its answer is awaited.
  EXPECT_NE(popup->parentObject(), nullptr);
  EXPECT_EQ(promptText(), text("registering"));

  // A successful registration closes it on the register page; it reopens on the login page.
  LoginPopup::hideLoginPopup();
  // Hiding also empties the fields of the register page, although it was closed there and not on
  // the login page.
  EXPECT_EQ(popup->parentObject(), nullptr);
  EXPECT_TRUE(form.textInput1->text().isEmpty());
  popup->knockDoor();
  popup->addToDisplayList();
  EXPECT_EQ(popup->titleTextField()->text(), text("login"));
  EXPECT_DOUBLE_EQ(popup->bodyScrollContainer()->x(), loginX);
  // The register view is kept and parked just beyond the right edge, at the popup's full width.
  EXPECT_DOUBLE_EQ(view->x(), popup->bgW);
  EXPECT_FALSE(popup->backButton()->visible());
  EXPECT_TRUE(popup->leftButton()->visible());
  // visible() alone would not show a button left half faded by the page change, so the alpha is
  // checked too.
  EXPECT_DOUBLE_EQ(popup->leftButton()->alpha(), 1.0);
  EXPECT_EQ(popup->leftButton()->label(), text("register"));
  EXPECT_EQ(popup->rightButton()->label(), text("close"));
}

TEST_F(LoginPopupTest, BackButtonReturnsToTheLoginPage) {
  const double loginX = popup->bodyScrollContainer()->x();
  tapCentreOf(*popup->leftButton());
  // The slide has to finish before the back button is tapped, and again before the positions are
  // compared.
  advance(500);
  frames(40);
  tapCentreOf(*popup->backButton());
  advance(500);
  frames(40);
  EXPECT_EQ(popup->titleTextField()->text(), text("login"));
  EXPECT_DOUBLE_EQ(popup->bodyScrollContainer()->x(), loginX);
  // Going back does not destroy the register view; it rests at the right edge as it does after a
  // reopening.
  EXPECT_DOUBLE_EQ(popup->registerView()->x(), popup->bgW);
  EXPECT_FALSE(popup->backButton()->visible());
  EXPECT_TRUE(popup->rightButton()->visible());
  // The close button closes it.
  tapCentreOf(*popup->rightButton());
  EXPECT_EQ(popup->parentObject(), nullptr);
  // With the popup closed nothing may lie over the bench and catch its touches.
  EXPECT_TRUE(benchTakesTouches());
}

TEST_F(LoginPopupTest, LostPasswordLinkOpensOnlyAWebPage) {
  struct Case {
    const char* address;
    bool opens;
  };
  // Only http and https addresses reach the browser. A file address and an empty one are ignored,
  // and the tap then does nothing.
  const Case cases[] = {
      {"https://forum.example.test/member.php?mod=logging&action=login&viewlostpw=1", true},
      {"http://forum.example.test/member.php?mod=logging&action=login&viewlostpw=1", true},
      {"file:///bin/sh", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    platform::io::AppSettings::setOverride(QStringLiteral("net/forgotPassword"),
                                           QString::fromUtf8(c.address));
    // Has to follow the override within each round, or the tap would use the address of the round
    // before.
    physics::model::UrlPathStr::resetForTests();
    opened.clear();
    tapCentreOf(*popup->forgotPasswordButton());
    // ASSERT and not EXPECT, because opened[0] is read next and must exist.
    ASSERT_EQ(opened.size(), c.opens ? 1u : 0u);
    if (c.opens) {
      // The address arrives unchanged, its query included.
      EXPECT_EQ(opened[0].toString(), QString::fromUtf8(c.address));
    }
  }
  EXPECT_EQ(popup->forgotPasswordButton()->label(), text("forgot_password"));
  // No social platform here: caption and line stay hidden.
  EXPECT_FALSE(popup->otherLoginCaption()->visible());
  EXPECT_FALSE(popup->separatorLine()->visible());
}

}  // namespace
