// The whole application with the account server played by a local server, and with no server
// at all: first start, sign-in, restart, sign-out. The stage is drawn at each step under the
// build folder (test-pictures/e2e_account_*.png).

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "LabEndToEnd.h"
#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/PhysicsFacade.h"
#include "physics/PhysicsMain.h"
#include "physics/SceneMain.h"
#include "physics/base/BaseButton.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/UserData.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/model/UserDataProxy.h"
#include "physics/view/HeaderView.h"
#include "physics/view/UnderLevelContainer.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "physics/view/popup_view/PersonalCenterPopup.h"
#include "physics/view/popup_view/SettingPopup.h"
#include "physics/view/popup_view/TextInputPassWord.h"
#include "platform/anim/Clock.h"
#include "platform/anim/ManualClock.h"
#include "platform/controls/TextInput.h"
#include "platform/device/CredentialStore.h"
#include "platform/display/Stage.h"
#include "platform/io/AppSettings.h"
#include "platform/net/FormEncoder.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetSettings.h"
#include "support/LocalHttpServer.h"
#include "support/WaitUntil.h"

namespace {

using physics::AppStr;
using physics::command::AlertViewCommand;
using physics::data::UserData;
using testsupport::LocalHttpServer;

const QByteArray kLogin = "/userapp/userv1/login";
const QByteArray kRegister = "/userapp/userv1/register";
const QByteArray kMerge = "/userapp/autohbuser/autotb";
const QByteArray kAutoLogin = "/userapp/userv1/autologin";

// Each test starts the program itself, with the server address it needs.
class AccountEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  // Goes straight to the start-up fixture and passes over LabEndToEndTest::SetUp, because the
  // server address has to be set before startApp runs, and only start() knows it.
  void SetUp() override { startuptest::StartUpTest::SetUp(); }

  // Starts the program as it starts, with the server address given (empty: none).
  void start(const QString& server) {
    // The override is in place before startApp, since the program signs in during its start and
    // must already find the address then.
    platform::io::AppSettings::setOverride(
        QString::fromLatin1(platform::net::NetSettings::kAccountServerKey), server);
    startApp();
  }
  // Quits and starts again on the same storage folder; the system keychain keeps its keys.
  void restart(const QString& server, int keptKeyOf) {
    stopApp();
    auto& keys = platform::device::CredentialStore::instance();
    const QString key = physics::model::UserDataProxy::credentialKey(keptKeyOf);
    // The key is read before resetProcess and written back after it but before the new start, so
    // that the automatic sign-in finds it. If there was no key to read, none is written and the
    // program starts without one.
    const auto kept = keys.readSync(key);
    resetProcess();
    if (kept.ok()) keys.writeSync(key, kept.secret);
    start(server);
  }

  // Runs frames until the condition holds (network answers arrive meanwhile).
  bool until(const std::function<bool()>& done) {
    return testsupport::waitUntil([&] {
      // Frames run before each check, so even a condition that already holds costs one step of
      // 0.02 s.
      wait(0.02);
      return done();
    });
  }
  void picture(const QString& name) {
    e2e::LabEndToEndTest::picture(QStringLiteral("account_") + name);
  }
  // Sets the JSON answer for a path. It must be set before the step that sends the request; a
  // later call for the same path changes the answer, which the tests use to give the second guest
  // another id.
  void reply(const QByteArray& path, const QJsonObject& body) {
    LocalHttpServer::Response response;
    response.headers = {{"Content-Type", "application/json"}};
    response.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    server_.route(path, response);
  }
  // Value of a form field in the request numbered n, counted from 0, among those sent to the path.
  // An empty result can mean that there was no such request, no such field, or an empty value.
  QString sent(const QByteArray& path, int n, const QString& field) const {
    int seen = 0;
    for (const auto& request : server_.requests()) {
      // The count grows only for requests to this path, as the first test short-circuits. For the
      // requests login, autologin, autologin and n = 1, the first autologin is passed at count 0
      // and the second is decoded at count 1.
      if (request.path != path || seen++ != n) continue;
      for (const auto& [name, value] : platform::net::FormEncoder::decode(request.body)) {
        if (name == field) return value;
      }
    }
    return {};
  }
  QString shownName() const { return root_->headerView->headButton->label(); }
  static QString text(const char* key) {
    return physics::Locale::getInstance().getProperty(QString::fromLatin1(key));
  }
  bool promptShown() const { return AlertViewCommand::alertViewAbstract() != nullptr; }
  // The paths above begin with a slash, so the address is given without one at its end.
  QString base() const { return server_.url(QString()).toString(QUrl::StripTrailingSlash); }

  LocalHttpServer server_;
};

// Answer of the account server to a successful request. The key is made from the id, so user 900
// gets "key-900", and a test can tell from a later request whose key was stored.
QJsonObject accepted(int userid, const QString& nickname, const QString& email) {
  return QJsonObject{{"ret", 0},
                     {"errcode", 0},
                     {"data", QJsonObject{{"userid", userid},
                                          {"nickname", nickname},
                                          {"email", email},
                                          {"gender", 1},
                                          {"usericon", ""},
                                          {"userkey", QStringLiteral("key-%1").arg(userid)}}}};
}

// Follows one storage folder through a guest, an own account, a restart and a new guest. The
// server object lives through the restart, so its request counts carry on from one start to the
// next.
TEST_F(AccountEndToEndTest, WithTheServerSignInRestartAndSignOut) {
  ASSERT_TRUE(server_.isListening());
  reply(kRegister, accepted(501, "guest", QString()));
  start(base());
  // First start: a guest account is registered without asking.
  ASSERT_TRUE(until([&] { return shownName() == text("visitor") && !promptShown(); }));
  EXPECT_TRUE(UserData::isLogin);
  EXPECT_EQ(UserData::getInstance()->userid(), 501);
  picture(QStringLiteral("first_start"));

  // Signing in with an own account merges the guest into it.
  reply(kLogin, accepted(900, QStringLiteral("小明"), QStringLiteral("ming@school.test")));
  reply(kMerge, QJsonObject{{"errcode", 0}});
  reply(kAutoLogin, accepted(900, QStringLiteral("小明"), QStringLiteral("ming@school.test")));
  physics::PhysicsFacade::getInstance().sendNotification(
      AppStr::LOGIN_COMMAND,
      QVariantMap{{"username", "ming@school.test"}, {"password", "mingpass"}});
  // The request count ties the wait to this sign-in; a missing prompt alone could also be seen
  // before the sign-in had got that far.
  ASSERT_TRUE(until([&] { return server_.requestCount(kAutoLogin) == 1 && !promptShown(); }));
  EXPECT_EQ(shownName(), QStringLiteral("小明"));
  // The merge has to name the guest registered at the first start, 501, as the old user.
  EXPECT_EQ(sent(kMerge, 0, "olduid"), "501");
  picture(QStringLiteral("signed_in"));

  // The next start resumes the user, confirmed by the server with the stored key.
  restart(base(), 900);
  // Checked without waiting for a server answer, so the name has to come from what was stored
  // before the restart.
  EXPECT_EQ(shownName(), QStringLiteral("小明")) << "shown at once";
  // The sign-in before the restart made the first autologin request, so this start makes the
  // second, which sent() finds under index 1.
  ASSERT_TRUE(until([&] { return server_.requestCount(kAutoLogin) == 2 && !promptShown(); }));
  EXPECT_EQ(sent(kAutoLogin, 1, "userkey"), "key-900");
  EXPECT_EQ(sent(kAutoLogin, 1, "userid"), "900");
  EXPECT_EQ(shownName(), QStringLiteral("小明"));
  picture(QStringLiteral("restarted"));

  // Signing out: the guest files went with the merge, so a new guest is registered.
  reply(kRegister, accepted(502, "guest", QString()));
  physics::PhysicsFacade::getInstance().sendNotification(AppStr::LOGIN_OUT);
  // Checked straight after the notification, before any frame runs: the old name must go at once,
  // not when the new guest arrives.
  EXPECT_EQ(shownName(), text("not_logged"));
  picture(QStringLiteral("signing_out"));
  ASSERT_TRUE(until([&] { return shownName() == text("visitor") && !promptShown(); }));
  EXPECT_EQ(UserData::getInstance()->userid(), 502);
  EXPECT_EQ(server_.requestCount(kRegister), 2);
  picture(QStringLiteral("signed_out"));
}

// With an empty address the program must work without any request. The checks follow the start
// directly, without until(), so a guest that came only after some delay would fail them.
TEST_F(AccountEndToEndTest, WithoutAServerTheLocalGuestWorksOffline) {
  start(QString());
  // Signed in as the local guest within the start: nothing waits, no prompt.
  EXPECT_TRUE(UserData::isLogin);
  EXPECT_EQ(UserData::getInstance()->userid(), physics::model::UserDataProxy::LOCAL_GUEST_USERID);
  EXPECT_EQ(shownName(), text("local_visitor"));
  EXPECT_FALSE(promptShown());
  EXPECT_TRUE(root_->underLevelContainer->touchable());
  EXPECT_EQ(platform::net::HttpClient::instance().pendingCount(), 0);
  picture(QStringLiteral("offline"));

  // The second start on the same storage must give the same result as the first one.
  restart(QString(), physics::model::UserDataProxy::LOCAL_GUEST_USERID);
  EXPECT_EQ(shownName(), text("local_visitor"));
  EXPECT_FALSE(promptShown());

  physics::PhysicsFacade::getInstance().sendNotification(AppStr::LOGIN_OUT);
  EXPECT_TRUE(UserData::isLogin) << "the local guest takes over again at once";
  EXPECT_EQ(shownName(), text("local_visitor"));
  EXPECT_FALSE(promptShown());
  // The local server exists here too, but its address was never handed to the program, so any
  // request in its list would be an error.
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(AccountEndToEndTest, UnreachableServerFallsBackToTheLocalGuest) {
  // Unlike an empty address, this one makes the program try the server first, so the guest comes
  // only after the attempt has failed and the sign-in has to be awaited.
  start(QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort()));
  ASSERT_TRUE(until([&] { return UserData::isLogin; }));
  EXPECT_EQ(shownName(), text("local_visitor"));
  // Gives the failure prompt time to close without a touch.
  wait(1.2);
  EXPECT_FALSE(promptShown()) << "the failure prompt goes by itself";
  picture(QStringLiteral("unreachable"));
}

// Takes the way a user takes, through taps on the real buttons, where the first test sends the
// sign-in notification itself. The header's account button is tapped twice, and what it opens
// depends on whether a guest or an own account is signed in.
TEST_F(AccountEndToEndTest, SignInThroughThePopupThenPersonalCentreSettingsAndSignOut) {
  ASSERT_TRUE(server_.isListening());
  reply(kRegister, accepted(601, "guest", QString()));
  start(base());
  ASSERT_TRUE(until([&] { return shownName() == text("visitor") && !promptShown(); }));
  const auto router = physics::PhysicsFacade::getInstance()
                          .retrieveMediatorAs<physics::mediator::PopupViewMediator>(
                              physics::mediator::PopupViewMediator::NAME);
  ASSERT_NE(router, nullptr);
  // Presses and releases at the centre of the object in stage coordinates, with the same touch id
  // and without a move between. The 0.6 s afterwards let the popups open or close before the next
  // check.
  const auto tap = [&](const platform::display::DisplayObject& object) {
    const QPointF p = object.getBounds(nullptr).center();
    stage_->touchBegan(1, p.x(), p.y());
    stage_->touchEnded(1, p.x(), p.y());
    wait(0.6);
  };

  // The guest's account button opens the login popup.
  tap(*root_->headerView->headButton);
  const auto login = router->loginPopup();
  ASSERT_NE(login, nullptr);
  ASSERT_NE(login->parentObject(), nullptr);
  auto& form = *login->loginForm();
  form.textInput1->insertText(QStringLiteral("hong@school.test"));
  form.textInput2->insertText(QStringLiteral("hongpass"));
  picture(QStringLiteral("login_popup"));
  // All three answers are set before the OK button is tapped, because the requests may go out
  // while that tap's frames run.
  reply(kLogin, accepted(902, QStringLiteral("小红"), QStringLiteral("hong@school.test")));
  reply(kMerge, QJsonObject{{"errcode", 0}});
  reply(kAutoLogin, accepted(902, QStringLiteral("小红"), QStringLiteral("hong@school.test")));
  tap(*form.okButton);
  // A closed popup leaves the display list but the object remains, so a null parent is the sign
  // that it closed.
  EXPECT_EQ(login->parentObject(), nullptr);
  ASSERT_TRUE(until([&] { return server_.requestCount(kAutoLogin) == 1 && !promptShown(); }));
  EXPECT_EQ(shownName(), QStringLiteral("小红"));
  EXPECT_EQ(sent(kLogin, 0, "username"), "hong@school.test");
  picture(QStringLiteral("signed_in_through_popup"));

  // Signed in with an own account: the same button opens the personal centre.
  tap(*root_->headerView->headButton);
  const auto centre = router->personalCenterPopup();
  ASSERT_NE(centre, nullptr);
  EXPECT_NE(centre->parentObject(), nullptr);
  picture(QStringLiteral("personal_centre"));
  // Closes the personal centre, so that the settings button is not tapped with this popup still on
  // the stage.
  tap(*centre->rightButton());
  EXPECT_EQ(centre->parentObject(), nullptr);

  // Settings show every row for an own account.
  tap(*root_->headerView->setButton());
  const auto settings = router->settingPopup();
  ASSERT_NE(settings, nullptr);
  EXPECT_NE(settings->parentObject(), nullptr);
  EXPECT_TRUE(settings->changePasswordButton->visible());
  EXPECT_TRUE(settings->logOutButton->isEnabled());
  picture(QStringLiteral("settings"));

  // Signing out closes every popup and a new guest takes over.
  reply(kRegister, accepted(603, "guest", QString()));
  physics::PhysicsFacade::getInstance().sendNotification(AppStr::LOGIN_OUT);
  EXPECT_EQ(settings->parentObject(), nullptr);
  ASSERT_TRUE(until([&] { return shownName() == text("visitor") && !promptShown(); }));
  // 603 differs from the first guest's 601, so the id proves a new registration.
  EXPECT_EQ(UserData::getInstance()->userid(), 603);
  picture(QStringLiteral("signed_out_after_popups"));
}

}  // namespace
