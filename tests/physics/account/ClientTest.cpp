// The account-server client against a local server: the check code, the public parameters and
// "obj", the judgement of "ret", failures, unreadable replies, overlapping requests and the
// refusal to send secrets over plain http.

#include <QCryptographicHash>

#include "AccountKit.h"
#include "physics/command/url_request_command/URLRequestResultsTheJudgmentCommand.h"

namespace accounttest {
namespace {

using physics::command::url_request_command::URLRequestResultsTheJudgmentCommand;

// Registers the proxies but not the header's mediator, so no login starts by itself and the
// requests on the server are those the test sent.
class ClientTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    registerProxies();
  }
};

TEST_F(ClientTest, CheckCodeVector) {
  // md5 of "1700000000" "null" "0": no user yet.
  EXPECT_EQ(URLRequestProxy::checkcode(1700000000, {}, 0), "27af4adaed90e90fc8ccac5b7e7736c2");
  // md5 of "1700000123" "k3y-abc" "42".
  EXPECT_EQ(URLRequestProxy::checkcode(1700000123, QStringLiteral("k3y-abc"), 42),
            "7c4cf7248281a388e35d7775c7e2e896");
}

// The signed-in user is 42 while the reply names 12, so the id that was sent cannot be confused
// with the one that came back. The caller's "url" of "x" is there to be replaced. Clock, key and
// id match the second case of CheckCodeVector, hence the same check code.
TEST_F(ClientTest, LoginCarriesThePublicParametersAndObjHasWhatWasSent) {
  URLRequestProxy::setClockForTests([] { return qint64(1700000123); });
  auto signedIn = std::make_shared<UserData>();
  signedIn->setUserid(42);
  signedIn->setUserkey(QStringLiteral("k3y-abc"));
  UserData::setInstance(signedIn);
  reply(LOGIN, accepted(QJsonObject{{"userid", 12}}));

  std::optional<QVariantMap> got;
  client->login({{"username", "pupil@school.test"}, {"password", "secret1"}, {"url", "x"}},
                [&](const QVariantMap& r) { got = r; });
  ASSERT_TRUE(waitFor([&] { return got.has_value(); }));

  const auto sent = form(LOGIN);
  const QString url = server.url(QString::fromLatin1(LOGIN)).toString();
  EXPECT_EQ(sent.value("url"), url) << "the caller's address is not used";
  EXPECT_EQ(sent.value("ajax"), "ajax");
  EXPECT_EQ(sent.value("username"), "pupil@school.test");
  EXPECT_EQ(sent.value("password"), "secret1");
  EXPECT_EQ(sent.value("type"), "zh_CN");
  EXPECT_EQ(sent.value("userid"), "42");
  EXPECT_EQ(sent.value("userkey"), "k3y-abc");
  EXPECT_EQ(sent.value("time"), "1700000123");
  EXPECT_EQ(sent.value("checkcode"), "7c4cf7248281a388e35d7775c7e2e896");
  EXPECT_EQ(sent.value("softid"), "6");
  EXPECT_EQ(sent.value("cat"), "6");
  EXPECT_EQ(sent.value("version"), physics::Version::getVersion());
  // The twelve fields are those checked above, so an added public parameter makes this fail. "obj"
  // is expected to hold eleven of them, the login key being left out.
  EXPECT_EQ(sent.size(), 12);

  const QVariantMap obj = got->value("obj").toMap();
  for (const char* field : {"url", "username", "password", "ajax", "type", "userid", "time",
                            "checkcode", "softid", "cat", "version"}) {
    EXPECT_EQ(obj.value(field).toString(), sent.value(field)) << field;
  }
  EXPECT_FALSE(obj.contains("userkey")) << "the login key is not handed on";
  EXPECT_EQ(got->value("data").toMap().value("userid").toInt(), 12);
}

TEST_F(ClientTest, CheckCodeFollowsTheSecond) {
  qint64 now = 1700000000;
  // The lambda reads now by reference, so changing the variable moves the client's clock without
  // installing a new one.
  URLRequestProxy::setClockForTests([&] { return now; });
  reply(GET_INFO, accepted({}));
  int answers = 0;
  client->getInfo({}, [&](const QVariantMap&) { ++answers; });
  // The second request is sent only after the first is answered, which fixes their order on the
  // server and lets form() find them as 0 and 1.
  ASSERT_TRUE(waitFor([&] { return answers == 1; }));
  now = 1700000001;
  client->getInfo({}, [&](const QVariantMap&) { ++answers; });
  ASSERT_TRUE(waitFor([&] { return answers == 2; }));
  EXPECT_EQ(form(GET_INFO, 0).value("time"), "1700000000");
  // This is the CheckCodeVector value for no user, so the test relies on nobody being signed in.
  EXPECT_EQ(form(GET_INFO, 0).value("checkcode"), "27af4adaed90e90fc8ccac5b7e7736c2");
  EXPECT_EQ(form(GET_INFO, 1).value("time"), "1700000001");
  EXPECT_NE(form(GET_INFO, 1).value("checkcode"), form(GET_INFO, 0).value("checkcode"));
}

TEST_F(ClientTest, SocialLoginSendsOnlyItsOwnFields) {
  // The reply has no "ret", yet the callback is expected, so this call must not make its callback
  // depend on one.
  reply(APP_LOGIN, QJsonObject{{"data", user(5, "q")}});
  bool done = false;
  client->appLogin({{"softid", "6"}, {"platform", "qq"}, {"uinfo", "{\"id\":1}"}},
                   [&](const QVariantMap&) { done = true; });
  ASSERT_TRUE(waitFor([&] { return done; }));
  const auto sent = form(APP_LOGIN);
  // Three fields come from the caller and the client adds "url". The count of 4 rules out the
  // time, check code and user fields that a login carries.
  EXPECT_EQ(QStringList(sent.keys()).size(), 4);
  EXPECT_EQ(sent.value("softid"), "6");
  EXPECT_EQ(sent.value("platform"), "qq");
  EXPECT_EQ(sent.value("uinfo"), "{\"id\":1}");
  EXPECT_EQ(sent.value("url"), server.url(QString::fromLatin1(APP_LOGIN)).toString());
}

// The result is the code as an int, or -1 when it is missing, null, a fraction or too large for an
// int. The callback needs a number equal to 0: the text "0" also returns 0 but does not call it,
// so the result alone does not tell that a reply was accepted. Other negative codes pass through,
// as -3 does. Only code 3 signs the user out.
TEST_F(ClientTest, JudgeTable) {
  struct Case {
    const char* name;
    QVariant ret;  // invalid: no "ret"
    int result;
    bool callback;
    const char* prompt;
    bool signOut;
  };
  const Case cases[] = {
      {"0", 0, 0, true, "", false},
      {"1", 1, 1, false, "参数错误", false},
      {"2", 2.0, 2, false, "频率受限", false},
      {"3", 3, 3, false, "您的帐号在别的地方登录，请重新登录。", true},
      {"4", 4, 4, false, "非法请求", false},
      {"5", 5, 5, false, "服务器内部错误", false},
      {"6", 6, 6, false, "", false},
      {"7", 7, 7, false, "", false},
      {"text 0", QStringLiteral("0"), 0, false, "", false},
      {"no ret", QVariant(), -1, false, "", false},
      {"null ret", QVariant::fromValue(nullptr), -1, false, "", false},
      {"fraction", 0.5, -1, false, "", false},
      {"huge", 1e300, -1, false, "", false},
      {"negative", -3, -3, false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The prompt and notes of the row before must go first. Otherwise row "6", which expects no
    // prompt, would still find the text shown for row "5".
    physics::command::AlertViewCommand::hide();
    recorder->notes.clear();
    QVariantMap reply{{"errcode", 0}};
    // An invalid variant leaves the key out, while the one holding nullptr is valid and is
    // inserted. That keeps "no ret" and "null ret" apart as two inputs.
    if (c.ret.isValid()) reply.insert("ret", c.ret);
    bool called = false;
    const int result = URLRequestResultsTheJudgmentCommand().resultsTheJudgment(
        reply, [&](const QVariantMap&) { called = true; });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(called, c.callback);
    EXPECT_EQ(prompt(), QString::fromUtf8(c.prompt));
    EXPECT_EQ(recorder->of(AppStr::LOGIN_OUT).size(), c.signOut ? 1u : 0u);
  }
  // With no reply at all, and no callback given, the result is -1 as well.
  EXPECT_EQ(URLRequestResultsTheJudgmentCommand().resultsTheJudgment(std::nullopt), -1);
}

TEST_F(ClientTest, FailureNotificationComesFirstAndCarriesNoSecrets) {
  useServer(QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort()));
  auto signedIn = std::make_shared<UserData>();
  signedIn->setUserid(42);
  signedIn->setUserkey(QStringLiteral("k3y-abc"));
  UserData::setInstance(signedIn);
  std::vector<QString> order;
  bool completed = false;
  client->login(
      {{"username", "a"}, {"password", "secret1"}}, [&](const QVariantMap&) { completed = true; },
      [&](const URLRequestProxy::Failure& failure) {
        EXPECT_EQ(failure.kind, URLRequestProxy::Failure::Kind::IoError);
        order.push_back(QStringLiteral("callback"));
        // Finding the note already recorded inside the callback is what proves the order. Checked
        // after the wait, it would hold for either order.
        EXPECT_EQ(recorder->of(AppStr::IOErrorEvent).size(), 1u);
      });
  ASSERT_TRUE(waitFor([&] { return !order.empty(); }));
  EXPECT_FALSE(completed);
  const auto notes = recorder->of(AppStr::IOErrorEvent);
  ASSERT_EQ(notes.size(), 1u);
  const QVariantMap body = notes[0].body.toMap();
  EXPECT_EQ(body.value("url").toString(), physics::model::UrlPathStr::getInstance().LOGIN_URL);
  EXPECT_EQ(body.value("msg").toString(), text("net_error"));
  // The username stays in the body, so the secrets are taken out one by one and the request's
  // other fields are kept.
  EXPECT_EQ(body.value("username").toString(), "a");
  EXPECT_FALSE(body.contains("userkey"));
  EXPECT_FALSE(body.contains("password"));
}

// An array and null are valid JSON but still count as parse errors, because the client needs an
// object. The server did answer, so no IOErrorEvent is expected, unlike for a lost connection.
TEST_F(ClientTest, RepliesThatAreNoJsonObjectReachTheErrorCallbackOnly) {
  struct Case {
    const char* name;
    QByteArray body;
  };
  const Case cases[] = {{"html", "<html>busy</html>"},
                        {"cut short", "{\"ret\":0,"},
                        {"an array", "[1,2]"},
                        {"null", "null"},
                        {"empty", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->notes.clear();
    replyRaw(GET_INFO, c.body);
    bool completed = false;
    // The optional is both the sign that the wait is over and the place where the kind of failure
    // is kept.
    std::optional<URLRequestProxy::Failure> failed;
    client->getInfo(
        {}, [&](const QVariantMap&) { completed = true; },
        [&](const URLRequestProxy::Failure& f) { failed = f; });
    ASSERT_TRUE(waitFor([&] { return failed.has_value(); }));
    EXPECT_EQ(failed->kind, URLRequestProxy::Failure::Kind::ParseError);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(recorder->of(AppStr::IOErrorEvent).empty());
  }
}

TEST_F(ClientTest, ServerErrorsAndTimeOutsGoDownTheFailureRoad) {
  // The short limit lets the row without an answer time out well before waitFor gives up.
  platform::io::AppSettings::setOverride(
      QString::fromLatin1(platform::net::NetSettings::kTimeoutKey), 300);
  struct Case {
    const char* name;
    int status;
    LocalHttpServer::Mode mode;
  };
  const Case cases[] = {{"HTTP 500", 500, LocalHttpServer::Mode::Normal},
                        {"closed without a reply", 200, LocalHttpServer::Mode::CloseWithoutReply},
                        {"no answer at all", 200, LocalHttpServer::Mode::NeverReply}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->notes.clear();
    // The body would be accepted on its own, so a failure can come only from the status or the
    // connection. In the last two rows the status of 200 has no effect, as no reply is sent.
    replyRaw(AUTO_LOGIN, "{\"ret\":0}", c.status, c.mode);
    bool completed = false;
    bool failed = false;
    client->autoLogin(
        {}, [&](const QVariantMap&) { completed = true; },
        [&](const URLRequestProxy::Failure&) { failed = true; });
    ASSERT_TRUE(waitFor([&] { return failed; }));
    EXPECT_FALSE(completed);
    EXPECT_EQ(recorder->of(AppStr::IOErrorEvent).size(), 1u);
  }
}

// The login is sent first but answered 400 ms late, so the register reply overtakes it. If the
// client kept the sent fields in one shared place, the late login would be handed the register's
// fields. The missing "username" in the fast reply checks the same thing the other way round.
TEST_F(ClientTest, OverlappingRequestsEachGetTheirOwnObj) {
  reply(LOGIN, accepted(user(1, "slow")), 400);
  reply(REGISTER, accepted(user(2, "fast")));
  std::vector<QString> order;
  QVariantMap slow, fast;
  client->login({{"username", "first"}, {"password", "p1"}}, [&](const QVariantMap& r) {
    slow = r;
    order.push_back("login");
  });
  client->register_({{"email", "second@x.test"}, {"password", "p2"}}, [&](const QVariantMap& r) {
    fast = r;
    order.push_back("register");
  });
  ASSERT_TRUE(waitFor([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<QString>{"register", "login"}));
  EXPECT_EQ(slow.value("obj").toMap().value("username").toString(), "first");
  EXPECT_EQ(slow.value("data").toMap().value("nickname").toString(), "slow");
  EXPECT_EQ(fast.value("obj").toMap().value("email").toString(), "second@x.test");
  EXPECT_FALSE(fast.value("obj").toMap().contains("username"));
}

TEST_F(ClientTest, SecretsGoOnlyOverHttps) {
  struct Case {
    const char* url;
    bool secure;
  };
  const Case cases[] = {{"https://accounts.example.org/userapp/userv1/login", true},
                        {"http://accounts.example.org/userapp/userv1/login", false},
                        {"http://127.0.0.1:8080/x", true},
                        {"http://localhost/x", true},
                        {"http://[::1]:80/x", true},
                        {"http://10.0.0.1/x", false},
                        {"ftp://accounts.example.org/x", false},
                        {"/userapp/userv1/login", false},
                        {"", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(URLRequestProxy::isSecureAddress(QUrl(QString::fromLatin1(c.url))), c.secure)
        << c.url;
  }
  // A plain-http server is refused on the failure road, and nothing leaves.
  useServer(QStringLiteral("http://accounts.example.org"));
  bool failed = false;
  client->login({{"username", "a"}, {"password", "secret1"}}, {},
                [&](const URLRequestProxy::Failure&) { failed = true; });
  // The callback must not run inside login(), so a caller can finish its own setup before it has
  // to handle the failure.
  EXPECT_FALSE(failed) << "the failure arrives later, like any other";
  ASSERT_TRUE(waitFor([&] { return failed; }));
  ASSERT_EQ(recorder->of(AppStr::IOErrorEvent).size(), 1u);
  // No pending request means the refusal came before anything was handed to the HTTP client.
  EXPECT_EQ(platform::net::HttpClient::instance().pendingCount(), 0);
}

// This step goes by "errcode" and not "ret": a reply with only "ret" 0 counts as a failure. An
// accepted reply without data sends neither note, so a listener waiting for one of the two gets no
// answer in that case.
TEST_F(ClientTest, LoginCompletionTable) {
  struct Case {
    const char* name;
    QVariantMap reply;
    int successes;
    int failures;
  };
  const Case cases[] = {
      {"accepted", {{"errcode", 0}, {"data", QVariantMap{{"userid", 12}}}}, 1, 0},
      {"refused", {{"errcode", 5}, {"data", QVariantMap{{"userid", 12}}}}, 0, 1},
      {"accepted without data", {{"errcode", 0}}, 0, 0},
      {"no errcode", {{"ret", 0}}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->notes.clear();
    // The notes are expected as soon as the call returns, so no wait is needed here.
    client->userLoginCompleteFunc(c.reply);
    const auto ok = recorder->of(AppStr::LOGIN_SUCCESSFULLY);
    EXPECT_EQ(int(ok.size()), c.successes);
    EXPECT_EQ(int(recorder->of(AppStr::LOGIN_FAILURE).size()), c.failures);
    if (!ok.empty()) {
      // The note carries the "data" part and not the whole reply, so "userid" is found at its top
      // level.
      EXPECT_EQ(ok[0].body.toMap().value("userid").toInt(), 12);
    }
  }
}

}  // namespace
}  // namespace accounttest
