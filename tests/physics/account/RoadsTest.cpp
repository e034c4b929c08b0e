// The account roads end to end against the local server, as the header's mediator starts them:
// first start, stored guest, own login with merge, auto login online and offline, refusals,
// the guest's failed registration, no server at all, and what a session the server has not
// confirmed may not do. Pictures of the header in each state go under the build folder.

#include <QRegularExpression>

#include "AccountKit.h"
#include "platform/device/CredentialStore.h"
#include "platform/io/File.h"

namespace accounttest {
namespace {

// Fixture for runs that start the header and follow its notifications, prompts and requests.
// Replies have to be set before startHeader(), because the start itself already sends the first
// request. What a former run left behind is built by the two store helpers through a proxy of
// their own, so it reaches the test through storage alone.
class RoadsTest : public AccountTest {
 protected:
  // A stored current user, as a former run left it.
  void storeCurrentUser(int id, const QString& nickname, const QString& email, const QString& key) {
    // This proxy lives only inside the helper. What remains is the users file and the key in the
    // credential store, which is what a restart would find.
    UserDataProxy store;
    auto record = std::make_shared<UserData>();
    record->setUserid(id);
    record->setNickname(nickname);
    record->setEmail(email);
    record->setGender(2);
    record->setUserkey(key);
    store.setUserData(record);
    // The key reaches the credential store on its own time, so the helper waits until it can be
    // read; an auto login started earlier could find no key to send. A failed ASSERT here leaves
    // only this helper, and the calling test goes on.
    ASSERT_TRUE(waitFor([&] {
      return platform::device::CredentialStore::instance()
          .readSync(UserDataProxy::credentialKey(id))
          .ok();
    }));
  }
  // With no serverId the second guest file is not written, which gives the state of a guest whose
  // server id is unknown.
  void storeGuest(const QString& address, const QString& serverId = {}) {
    UserDataProxy store;
    store.saveGuestID(address);
    if (!serverId.isEmpty()) store.saveDBGuestID(serverId);
  }
  void headerPicture(const QString& name) {
    frames(2);
    savePicture(QStringLiteral("account_") + name);
  }
  // Counts the notes since the last notes.clear(), not since the start of the test. The result is
  // unsigned, hence the 1u in the EXPECT_EQ lines.
  size_t count(const QString& name) const { return recorder->of(name).size(); }
};

TEST_F(RoadsTest, FirstStartRegistersTheGuest) {
  // With nothing stored the start registers a guest, so it is REGISTER that needs a reply. The
  // nickname "ignored" must not show up: the header shows the visitor text instead.
  reply(REGISTER, accepted(user(501, "ignored")));
  startHeader();
  // Not signed in, the registering prompt up, the new address stored before any reply.
  EXPECT_FALSE(UserData::isLogin);
  EXPECT_EQ(shownName(), text("not_logged"));
  EXPECT_EQ(prompt(), text("registering"));
  ASSERT_TRUE(users->getGuestID());
  const QString address = *users->getGuestID();
  // The number has one to eight digits and no leading zero, so 0 to 99999999: visitor0 and
  // visitor120 match, visitor007 does not. Zero needs its own branch because the first one demands
  // a leading digit of 1 to 9.
  EXPECT_TRUE(QRegularExpression(
                  QStringLiteral("^visitor[1-9][0-9]{0,7}@guest\\.test$|^visitor0@guest\\.test$"))
                  .match(address)
                  .hasMatch())
      << address.toStdString();
  headerPicture(QStringLiteral("registering"));

  ASSERT_TRUE(waitFor([&] { return count(AppStr::REGISTER_SUCCESSFULLY) == 1; }));
  EXPECT_EQ(form(REGISTER).value("email"), address);
  EXPECT_EQ(form(REGISTER).value("password"), GUEST_PASSWORD);
  EXPECT_TRUE(UserData::isLogin);
  EXPECT_EQ(shownName(), text("visitor"));
  EXPECT_EQ(prompt(), QString());
  EXPECT_EQ(users->currentUserId, 501);
  // A second proxy reads the users file afresh, so this proves the id was written and not just
  // held in memory by the first one.
  EXPECT_EQ(UserDataProxy().currentUserId, 501);
  // The server's numeric id 501 comes back from the guest file as text.
  EXPECT_EQ(users->getDBGuestID(), QStringLiteral("501"));
  EXPECT_EQ(requests(MERGE), 0) << "the guest is not merged into itself";
  EXPECT_TRUE(users->isVerified());
  headerPicture(QStringLiteral("guest"));
}

TEST_F(RoadsTest, StoredGuestSignsInAndMergesIntoItself) {
  storeGuest(QStringLiteral("visitor77@guest.test"), QStringLiteral("77"));
  // The server's nickname "whatever" differs from the visitor text on purpose: the checks at the
  // end show that a guest's name is replaced both in the header and in the record.
  QJsonObject guest = user(77, "whatever", "visitor77@guest.test");
  reply(LOGIN, accepted(guest));
  // One sign-in takes three requests here: LOGIN, then MERGE, then AUTO_LOGIN. Without the
  // accepted merge the last step would not be reached.
  reply(MERGE, QJsonObject{{"errcode", 0}});
  reply(AUTO_LOGIN, accepted(guest));
  startHeader();
  EXPECT_EQ(prompt(), text("loading"));
  ASSERT_TRUE(waitFor([&] { return requests(AUTO_LOGIN) == 1; }));
  // The request's arrival comes before its answer is handled, so a second wait is needed. An auto
  // login alone gives two such notes, the stored user's and the server's, and the login before it
  // adds one: 1 + 2 = 3.
  ASSERT_TRUE(waitFor([&] { return count(AppStr::LOGIN_SUCCESSFULLY) >= 3; }));
  EXPECT_EQ(form(LOGIN).value("username"), "visitor77@guest.test");
  // The old id and the account merged into are the same guest, and the stored guest must survive
  // that.
  EXPECT_EQ(form(MERGE).value("olduid"), "77");
  EXPECT_EQ(form(MERGE).value("username"), "visitor77@guest.test");
  // The guest files stay: the signed-in user is the guest.
  EXPECT_EQ(users->getGuestID(), QStringLiteral("visitor77@guest.test"));
  EXPECT_EQ(users->getDBGuestID(), QStringLiteral("77"));
  EXPECT_EQ(shownName(), text("visitor"));
  EXPECT_EQ(UserData::getInstance()->nickname(), text("visitor"));
}

TEST_F(RoadsTest, OwnLoginMergesTheGuestAndDropsItsFiles) {
  storeGuest(QStringLiteral("visitor5@guest.test"), QStringLiteral("5"));
  // The first half signs the stored guest in, so that the own login below finds a guest to merge.
  // No auto login may come of it, as the wait further down expects exactly one for the whole test.
  reply(LOGIN, accepted(user(5, "guest", "visitor5@guest.test")));
  startHeader();
  ASSERT_TRUE(waitFor([&] { return count(AppStr::LOGIN_SUCCESSFULLY) == 1; }));
  ASSERT_TRUE(waitFor([&] { return requests(MERGE) == 1; }));

  QJsonObject own = user(900, "小明", "ming@school.test");
  own.insert("usericon", "");
  reply(LOGIN, accepted(own));
  reply(MERGE, QJsonObject{{"errcode", 0}});
  reply(AUTO_LOGIN, accepted(own));
  // This empties the recorder but not the server's list of requests. The note count below
  // therefore starts at zero, while the own login's merge is the second one received and is read
  // as form(MERGE, 1).
  recorder->notes.clear();
  // The body names a url on another host, yet the expected answers exist only on the local server.
  // The test can pass only if the login goes to the configured server and not to the url in the
  // body.
  facade().sendNotification(AppStr::LOGIN_COMMAND,
                            QVariantMap{{"url", "https://elsewhere.example/steal"},
                                        {"username", "ming@school.test"},
                                        {"password", "mingpass"}});
  ASSERT_TRUE(waitFor([&] { return requests(AUTO_LOGIN) == 1; }));
  ASSERT_TRUE(waitFor([&] { return count(AppStr::LOGIN_SUCCESSFULLY) == 3; }));
  EXPECT_EQ(form(MERGE, 1).value("username"), "ming@school.test");
  EXPECT_EQ(form(MERGE, 1).value("password"), "mingpass");
  EXPECT_EQ(form(MERGE, 1).value("olduid"), "5");
  // Both guest files go once the merge into a different account is accepted; a refused merge keeps
  // them, as the next test shows.
  EXPECT_FALSE(users->getGuestID());
  EXPECT_FALSE(users->getDBGuestID());
  EXPECT_EQ(shownName(), "小明");
  EXPECT_EQ(UserData::getInstance()->email(), "ming@school.test");
  EXPECT_EQ(UserData::getInstance()->userkey(), "key-900");
  EXPECT_FALSE(users->isGuest());
  EXPECT_EQ(form(AUTO_LOGIN).value("userkey"), "key-900");
  EXPECT_EQ(prompt(), QString());
  headerPicture(QStringLiteral("signed_in"));
}

TEST_F(RoadsTest, LoginWithAGuestButNoGuestServerIdSendsTheMergeWithoutOlduid) {
  storeGuest(QStringLiteral("visitor9@guest.test"));
  reply(LOGIN, accepted(user(300, "own", "own@x.test")));
  reply(MERGE, QJsonObject{{"errcode", 4}});
  // No header is started here, so no sign-in runs by itself and the command below is the only
  // source of requests. The static login flag is set by hand for the same reason.
  registerProxies();
  UserData::isLogin = false;
  facade().sendNotification(AppStr::LOGIN_COMMAND,
                            QVariantMap{{"username", "own@x.test"}, {"password", "p"}});
  ASSERT_TRUE(waitFor([&] { return requests(MERGE) == 1; }));
  // The field is sent, but empty. Both checks are needed, since value() of a missing key would
  // also give an empty string.
  EXPECT_TRUE(form(MERGE).contains("olduid"));
  EXPECT_EQ(form(MERGE).value("olduid"), QString());
  // A failed merge changes nothing.
  EXPECT_EQ(users->getGuestID(), QStringLiteral("visitor9@guest.test"));
}

TEST_F(RoadsTest, AutoLoginOnline) {
  // The stored key contains "key-42", and user() builds keys of that form (key-900 for user 900).
  // One search of the file for "key-42" thus covers the key stored earlier and the one in the
  // server's answer.
  storeCurrentUser(42, "小红", "hong@school.test", QStringLiteral("stored-key-42"));
  reply(AUTO_LOGIN, accepted(user(42, "小红2", "hong@school.test")), 100);
  startHeader();
  // The stored user at once, then the server's answer.
  EXPECT_TRUE(UserData::isLogin);
  EXPECT_EQ(shownName(), "小红");
  EXPECT_EQ(prompt(), text("loading"));
  // Signed in and verified are two separate states: the stored user counts as signed in at once,
  // but is verified only after the server has accepted the key.
  EXPECT_FALSE(users->isVerified());
  headerPicture(QStringLiteral("resuming"));
  ASSERT_TRUE(waitFor([&] { return count(AppStr::LOGIN_SUCCESSFULLY) == 2; }));
  EXPECT_EQ(form(AUTO_LOGIN).value("userkey"), "stored-key-42") << "from the credential store";
  EXPECT_EQ(form(AUTO_LOGIN).value("userid"), "42");
  EXPECT_EQ(form(AUTO_LOGIN).value("hasuserinfo"), "0");
  EXPECT_EQ(shownName(), "小红2");
  EXPECT_EQ(prompt(), QString());
  EXPECT_TRUE(users->isVerified());
  // Neither the file nor any notification body carries the key stored earlier.
  EXPECT_FALSE(platform::io::File::readBytes(storagePath("userData"))->contains("key-42"));
  // The first of the two notes is the one for the stored user, sent before the server answered.
  EXPECT_FALSE(recorder->of(AppStr::LOGIN_SUCCESSFULLY)[0].body.toMap().contains("userkey"));
}

TEST_F(RoadsTest, AutoLoginOfflineKeepsTheStoredUserUnconfirmed) {
  storeCurrentUser(42, "小红", "hong@school.test", QStringLiteral("stored-key-42"));
  // Nothing listens on a closed port, so the connection is refused and the error road runs without
  // a real outage.
  useServer(QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort()));
  startHeader();
  // There are two notes even without an answer: one for the stored user at the start and one when
  // the failure brings that user back.
  ASSERT_TRUE(waitFor([&] { return count(AppStr::LOGIN_SUCCESSFULLY) == 2; }));
  EXPECT_EQ(count(AppStr::IOErrorEvent), 1u);
  EXPECT_TRUE(UserData::isLogin);
  EXPECT_EQ(shownName(), "小红");
  EXPECT_EQ(prompt(), QString()) << "the stored user's return takes the prompts away";
  EXPECT_FALSE(users->isVerified());

  // Nothing that needs the server runs on it.
  recorder->notes.clear();
  // A single body serves the three commands, as each one is expected to stop before it sends
  // anything. There is no waitFor, so the refusal has to come within sendNotification itself.
  for (const QString& name : {AppStr::CHANGE_PASSWORD_COMMAND, AppStr::GET_USER_DATA_COMMAND,
                              AppStr::CHANGE_EDITUSER_COMMAND}) {
    SCOPED_TRACE(name.toStdString());
    facade().sendNotification(
        name, QVariantMap{{"oldpassword", "a"}, {"newpassword", "b"}, {"nickname", "x"}});
    EXPECT_EQ(prompt(), text("net_error"));
  }
  EXPECT_EQ(platform::net::HttpClient::instance().pendingCount(), 0);
  // The net_error prompt comes from the missing confirmation and not from a failed request, so no
  // IOErrorEvent may accompany it.
  EXPECT_EQ(count(AppStr::IOErrorEvent), 0u);
  EXPECT_EQ(UserData::getInstance()->nickname(), "小红");
}

struct AutoLoginCase {
  // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
  // underscores.
  const char* name;
  // Raw text instead of a QJsonObject, sent to the client exactly as written.
  const char* reply;
  bool signedIn;
  const char* prompt;  // the prompt left once the answer is handled ("code_n": its text)
};
// Only the row with "ret" 3 signs the user out. A "ret" given as text, an unknown number and an
// acceptance without data leave the user signed in with no prompt, but in no row does the session
// become verified.
const AutoLoginCase kAutoLoginCases[] = {
    {"refused_by_errcode", R"({"ret":0,"errcode":5})", true, "code_5"},
    {"signed_in_elsewhere", R"({"ret":3})", false, "您的帐号在别的地方登录，请重新登录。"},
    {"rate_limited", R"({"ret":2})", true, "频率受限"},
    {"unknown_ret", R"({"ret":7})", true, ""},
    {"text_ret", R"({"ret":"0","errcode":0})", true, ""},
    {"accepted_without_data", R"({"ret":0,"errcode":0})", true, ""},
};

// RoadsTest gives the helpers and the local server, the second base gives GetParam().
class AutoLoginAnswers : public RoadsTest, public ::testing::WithParamInterface<AutoLoginCase> {};

// Every answer takes the "loading" prompt away; only "ret" 3 signs the user out.
TEST_P(AutoLoginAnswers, LeaveNoWaitingPrompt) {
  const AutoLoginCase& c = GetParam();
  storeCurrentUser(42, "小红", "hong@school.test", QStringLiteral("k"));
  replyRaw(AUTO_LOGIN, c.reply);
  // Needed by the "ret" 3 row, where signing out starts the guest quick login and so a
  // registration.
  reply(REGISTER, accepted(user(600, "g")), 3000);
  startHeader();
  // The request alone is not enough, because it arrives before its answer is handled. The prompt
  // has to have left "loading" as well.
  ASSERT_TRUE(waitFor([&] { return requests(AUTO_LOGIN) == 1 && prompt() != text("loading"); }));
  EXPECT_EQ(UserData::isLogin, c.signedIn);
  // A prompt such as "code_5" is a key to look up with text(), while other rows hold the finished
  // words, which may be empty.
  const QString expected =
      QByteArray(c.prompt).startsWith("code_") ? text(c.prompt) : QString::fromUtf8(c.prompt);
  EXPECT_EQ(prompt(), expected);
  EXPECT_FALSE(users->isVerified());
  if (c.signedIn) {
    EXPECT_EQ(shownName(), "小红");
    return;
  }
  // Signed out: the stored login forgets the user and the guest quick login starts.
  EXPECT_EQ(UserDataProxy().currentUserId, -1);
  EXPECT_EQ(count(AppStr::QUICK_LOGIN_COMMAND), 1u);
  ASSERT_EQ(count(AppStr::REMOVE_ALIAS), 1u);
  // The alias note still carries id 42 although the stored id is now -1, so the id must be taken
  // before the user is forgotten.
  EXPECT_EQ(recorder->of(AppStr::REMOVE_ALIAS)[0].body.toMap().value("id").toInt(), 42);
}

// The generator names the tests after their rows, for example
// Table/AutoLoginAnswers.LeaveNoWaitingPrompt/rate_limited.
INSTANTIATE_TEST_SUITE_P(Table, AutoLoginAnswers, ::testing::ValuesIn(kAutoLoginCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadsTest, FailedGuestRegistrationDrawsANewAddressNextTime) {
  reply(REGISTER, QJsonObject{{"errcode", 3}});
  startHeader();
  ASSERT_TRUE(waitFor([&] { return count(AppStr::REGISTER_FAILURE) == 1; }));
  const QString first = form(REGISTER).value("email");
  EXPECT_EQ(prompt(), text("code_3"));
  EXPECT_FALSE(UserData::isLogin);
  EXPECT_EQ(shownName(), text("not_logged"));
  EXPECT_FALSE(users->getGuestID()) << "the unregistered address is dropped";

  // A stored address leads to LOGIN and a missing one to REGISTER. Had the refused address been
  // kept, this second try would sign in with an account the server does not know.
  facade().sendNotification(AppStr::QUICK_LOGIN_COMMAND);
  ASSERT_TRUE(waitFor([&] { return requests(REGISTER) == 2; }));
  EXPECT_EQ(requests(LOGIN), 0) << "no login with an address that was never registered";
  EXPECT_NE(form(REGISTER, 1).value("email"), first);
}

TEST_F(RoadsTest, UnreachableServerSignsInTheLocalGuest) {
  useServer(QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort()));
  startHeader();
  ASSERT_TRUE(waitFor([&] { return UserData::isLogin; }));
  EXPECT_EQ(UserData::getInstance()->userid(), UserDataProxy::LOCAL_GUEST_USERID);
  EXPECT_TRUE(users->isLocalGuest());
  EXPECT_TRUE(users->isGuest());
  EXPECT_EQ(shownName(), text("local_visitor"));
  EXPECT_FALSE(users->getGuestID()) << "the next start tries a new guest";
  EXPECT_EQ(UserDataProxy().currentUserId, -1) << "the local guest is not stored";
  // The failure shows for a moment, then nothing is left on the screen.
  EXPECT_EQ(prompt(), text("net_error"));
  // The failure prompt goes by itself within this time. Afterwards no alert may be left, and the
  // bench must take touches again.
  advance(1100);
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_TRUE(benchTakesTouches());
}

TEST_F(RoadsTest, UnreadableGuestRegistrationReplyHidesItsPrompt) {
  // The body is not JSON, so no errcode can be read from it. The guest falls back to the local
  // one, as with an unreachable server, instead of waiting behind the "registering" prompt.
  replyRaw(REGISTER, "<html>maintenance</html>");
  startHeader();
  ASSERT_TRUE(waitFor([&] { return UserData::isLogin; }));
  EXPECT_TRUE(users->isLocalGuest());
  EXPECT_NE(prompt(), text("registering"));
  advance(1100);
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), nullptr);
}

TEST_F(RoadsTest, NoServerMeansTheLocalGuestAtOnce) {
  // An empty address means there is no server, unlike the closed port, where a request is tried
  // and has to fail first. The checks therefore follow the start directly, without waitFor.
  useServer(QString());
  startHeader();
  // Nothing waits: signed in within the start, no prompt, no request.
  EXPECT_TRUE(UserData::isLogin);
  EXPECT_EQ(shownName(), text("local_visitor"));
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_EQ(platform::net::HttpClient::instance().pendingCount(), 0);
  EXPECT_FALSE(users->getGuestID());
  // pendingCount() looks at the client's side and this at the receiving side: no request was begun
  // and none arrived.
  EXPECT_TRUE(server.requests().empty());
  headerPicture(QStringLiteral("local_guest"));
}

TEST_F(RoadsTest, ConfirmedSessionChangesPasswordAndProfile) {
  storeCurrentUser(42, "小红", "hong@school.test", QStringLiteral("k"));
  reply(AUTO_LOGIN, accepted(user(42, "小红", "hong@school.test")));
  startHeader();
  // The commands below are refused with net_error until the session is verified, so this wait has
  // to come first.
  ASSERT_TRUE(waitFor([&] { return users->isVerified(); }));

  struct Case {
    const char* name;
    QJsonObject reply;
    const char* prompt;
  };
  const Case passwords[] = {{"accepted", QJsonObject{{"errcode", 0}}, "change_password_success"},
                            {"refused", QJsonObject{{"errcode", 7}}, "code_7"}};
  // The server's count covers the whole test, so the expected number grows with each row: 1 after
  // the first, 2 after the second.
  int sent = 0;
  for (const Case& c : passwords) {
    SCOPED_TRACE(c.name);
    reply(CHANGE_PASSWORD, c.reply);
    facade().sendNotification(AppStr::CHANGE_PASSWORD_COMMAND,
                              QVariantMap{{"oldpassword", "old1"}, {"newpassword", "new1"}});
    ++sent;
    ASSERT_TRUE(waitFor([&] { return prompt() == text(c.prompt); }));
    EXPECT_EQ(requests(CHANGE_PASSWORD), sent);
  }
  EXPECT_EQ(form(CHANGE_PASSWORD).value("newpassword"), "new1");

  // A refused edit changes nothing; an accepted one changes the record and the header.
  const QVariantMap edit{
      {"nickname", "红红"}, {"gender", 1}, {"schoolname", "一中"}, {"zhiwei", "student"}};
  // The errcode is 0 here, yet the edit is refused: a "ret" other than 0 is enough to turn it
  // down.
  reply(EDIT_USER, QJsonObject{{"ret", 4}, {"errcode", 0}});
  facade().sendNotification(AppStr::CHANGE_EDITUSER_COMMAND, edit);
  ASSERT_TRUE(waitFor([&] { return prompt() == QStringLiteral("非法请求"); }));
  EXPECT_EQ(UserData::getInstance()->nickname(), "小红");
  reply(EDIT_USER, QJsonObject{{"ret", 0}, {"errcode", 0}});
  facade().sendNotification(AppStr::CHANGE_EDITUSER_COMMAND, edit);
  ASSERT_TRUE(waitFor([&] { return UserData::getInstance()->nickname() == "红红"; }));
  EXPECT_EQ(UserData::getInstance()->gender(), 1);
  EXPECT_EQ(UserData::getInstance()->schoolname(), "一中");
  EXPECT_EQ(shownName(), "红红");
}

TEST_F(RoadsTest, SignOutStartsTheGuestAgain) {
  storeCurrentUser(42, "小红", "hong@school.test", QStringLiteral("k"));
  reply(AUTO_LOGIN, accepted(user(42, "小红", "hong@school.test")));
  // Signing out registers a new guest without a further command, so this reply must be in place
  // beforehand.
  reply(REGISTER, accepted(user(700, "g")));
  startHeader();
  ASSERT_TRUE(waitFor([&] { return users->isVerified(); }));
  // Drops the notes of the sign-in, so that the first REMOVE_ALIAS below belongs to the sign-out.
  recorder->notes.clear();
  facade().sendNotification(AppStr::LOGIN_OUT);
  EXPECT_EQ(recorder->of(AppStr::REMOVE_ALIAS)[0].body.toMap().value("id").toInt(), 42);
  EXPECT_FALSE(UserData::isLogin);
  EXPECT_EQ(shownName(), text("not_logged"));
  // The leaving user's key must be gone at once, before the new guest has registered.
  EXPECT_TRUE(platform::device::CredentialStore::instance()
                  .readSync(UserDataProxy::credentialKey(42))
                  .secret.isEmpty());
  headerPicture(QStringLiteral("signed_out"));
  ASSERT_TRUE(waitFor([&] { return count(AppStr::REGISTER_SUCCESSFULLY) == 1; }));
  EXPECT_EQ(shownName(), text("visitor"));
  // Read through a fresh proxy: the guest has replaced the former user in the file too.
  EXPECT_EQ(UserDataProxy().currentUserId, 700);
}

}  // namespace
}  // namespace accounttest
