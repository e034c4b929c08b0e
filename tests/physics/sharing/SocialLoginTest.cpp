/*
 * Follows a sign-in through another platform from the button's notification to the form posted to
 * the account server. The mediator first asks the fake extension whether the user is authorised,
 * then requests authorisation or the profile; the test plays the extension's answers, and an
 * accepted profile becomes the uinfo field of the login request. The state lies in the mediator's
 * shareSDK_str and isStartAuthor and in the static AppStr::threeLoginObj. Other tests cover
 * profiles that cannot sign in, cancels, errors and a return to the app without an answer.
 */
#include <gtest/gtest.h>

#include "ShareKit.h"
#include "physics/account/AccountKit.h"

namespace {

using bridgekit::actions;
using bridgekit::Bridge;
using bridgekit::callsOf;
using physics::AppStr;
using physics::mediator::ShareMediator;
using sharekit::shownPrompt;

class SocialLoginTest : public accounttest::AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    bridge = std::make_unique<Bridge>();
    // The system type must be set before startSharing, whose start-up calls depend on it; those
    // calls are then cleared so that tests see only the ones a sign-in makes.
    os("android");
    registerProxies();
    share = sharekit::startSharing();
    bridge->sharing->clearCalls();
  }
  void TearDown() override {
    share.reset();
    bridge.reset();
    // These flags are static and outlive the mediator, so a sign-in left open would otherwise
    // reach into the next test.
    AppStr::threeLoginObj = {};
    AccountTest::TearDown();
  }
  static void os(const char* type) { platform::device::DeviceInfo::setOsTypeOverride(type); }
  void authorised(bool yes) {
    bridge->sharing->setHandler(
        [yes](const QString&, const QString& json) -> std::optional<QString> {
          // Matches the action name in its odd spelling with the quotes around it, while the reply
          // uses isValid. For every other action the handler gives no reply, and the test sends
          // the answer itself through bridge->answer.
          if (json.contains("\"isVAlid\""))
            return yes ? R"({"isValid":true})" : R"({"isValid":false})";
          return std::nullopt;
        });
  }
  // The platform each call of an action was made for.
  QList<int> platformsOf(const QString& action) const {
    QList<int> out;
    for (const auto& e : callsOf(*bridge->sharing, action)) {
      out << e.params.toObject().value("platform").toInt();
    }
    return out;
  }
  QJsonObject sentUinfo(int n = 0) const {
    // uinfo is JSON text inside a form field and needs parsing of its own. The index n counts the
    // login requests from 0; text that is not JSON gives an empty object.
    return QJsonDocument::fromJson(form(accounttest::APP_LOGIN, n).value("uinfo").toUtf8())
        .object();
  }

  std::unique_ptr<Bridge> bridge;
  std::shared_ptr<ShareMediator> share;
};

TEST_F(SocialLoginTest, EachButtonAsksItsPlatformTheRightWay) {
  struct Case {
    const char* os;
    QString notification;
    bool alreadyAuthorised;
    int platform;
    QStringList calls;
  };
  // QQ is asked as platform 24 on Android but as 6 on iOS. Without a valid authorisation, QQ on
  // Android, Weibo and WeChat call authorize, while QQ on iOS, Facebook and Twitter go straight to
  // getUserInfo.
  const Case cases[] = {
      {"android", AppStr::LOGIN_BY_QQ, false, 24, {"isVAlid", "authorize"}},
      {"android", AppStr::LOGIN_BY_QQ, true, 24, {"isVAlid", "getUserInfo"}},
      {"ISO", AppStr::LOGIN_BY_QQ, false, 6, {"isVAlid", "getUserInfo"}},
      {"ISO", AppStr::LOGIN_BY_QQ, true, 6, {"isVAlid", "getUserInfo"}},
      {"android", AppStr::LOGIN_BY_SINA, false, 1, {"isVAlid", "authorize"}},
      {"android", AppStr::LOGIN_BY_WEIXIN, false, 22, {"isVAlid", "authorize"}},
      {"android", AppStr::LOGIN_BY_FACEBOOK, false, 10, {"isVAlid", "getUserInfo"}},
      {"android", AppStr::LOGIN_BY_TWITTER, false, 11, {"isVAlid", "getUserInfo"}},
  };
  for (const Case& c : cases) {
    // The system changes while the same mediator stays registered, so the platform must be chosen
    // when the button's notification arrives, not at start-up.
    os(c.os);
    authorised(c.alreadyAuthorised);
    bridge->sharing->clearCalls();
    AppStr::threeLoginObj = {};
    facade().sendNotification(c.notification);
    const std::string what = (c.notification + " " + c.os).toStdString();
    EXPECT_EQ(actions(*bridge->sharing), c.calls) << what;
    EXPECT_EQ(share->shareSDK_str, c.platform) << what;
    // The last call must have been made exactly once and for the expected platform.
    EXPECT_EQ(platformsOf(c.calls.back()), QList<int>{c.platform}) << what;
    EXPECT_TRUE(share->isStartAuthor);
    EXPECT_TRUE(AppStr::threeLoginObj.isLogin && AppStr::threeLoginObj.showLoading);
    EXPECT_EQ(shownPrompt(), text("is_authorizing"));
  }
  // Leaving withdraws the last platform's authorisation.
  bridge->sharing->clearCalls();
  facade().sendNotification(AppStr::LOGIN_OUT_BY_OTHER);
  EXPECT_EQ(actions(*bridge->sharing), QStringList{"removeAuthorization"});
  // 11 is Twitter, the last case of the loop: the sign-out uses the platform the mediator
  // remembered.
  EXPECT_EQ(platformsOf("removeAuthorization"), QList<int>{11});
}

TEST_F(SocialLoginTest, AProfileBecomesTheUserInformationOfThePlatformLogin) {
  struct Case {
    QString notification;
    int platform;
    QJsonObject profile;
    // The expected token is left out here and added in the loop, since its source depends on the
    // platform.
    QJsonObject uinfo;
    QString platformName;
  };
  const QString token = QStringLiteral("platform-access-token-7f3a");
  // QQ's profile has no id field, so the id is cut from the picture address:
  // ".../1044/AB12cd_9F/100" gives AB12cd_9F. Facebook's user name comes from bio, not from name,
  // and its picture lies nested under picture, data, url. Twitter and Facebook bring their token
  // in the profile, as token and access_token; the other three get it with the authorisation
  // answer.
  const Case cases[] = {
      {AppStr::LOGIN_BY_QQ,
       24,
       {{"nickname", "小明"}, {"figureurl_qq_2", "http://qzapp.example/qzapp/1044/AB12cd_9F/100"}},
       {{"userId", "AB12cd_9F"},
        {"userIcon", "http://qzapp.example/qzapp/1044/AB12cd_9F/100"},
        {"userName", "小明"},
        {"nickname", "小明"}},
       "qq"},
      {AppStr::LOGIN_BY_SINA,
       1,
       {{"id", "5512"}, {"avatar_hd", "http://wb/a.jpg"}, {"name", "微博名"}},
       {{"userId", "5512"},
        {"userIcon", "http://wb/a.jpg"},
        {"userName", "微博名"},
        {"nickname", "微博名"}},
       "weibo"},
      {AppStr::LOGIN_BY_WEIXIN,
       22,
       {{"openid", "oWx1"}, {"headimgurl", "http://wx/h.png"}, {"nickname", "微信名"}},
       {{"userId", "oWx1"},
        {"userIcon", "http://wx/h.png"},
        {"userName", "微信名"},
        {"nickname", "微信名"}},
       "weixin"},
      {AppStr::LOGIN_BY_TWITTER,
       11,
       {{"id", "99"},
        {"profile_image_url", "http://tw/p.png"},
        {"name", "tw name"},
        {"token", "tw-token"}},
       {{"userId", "99"},
        {"userIcon", "http://tw/p.png"},
        {"userName", "tw name"},
        {"nickname", "tw name"}},
       "twitter"},
      {AppStr::LOGIN_BY_FACEBOOK,
       10,
       {{"id", "fb1"},
        {"name", "Not this"},
        {"bio", "Physics fan"},
        {"picture", QJsonObject{{"data", QJsonObject{{"url", "http://fb/p.jpg"}}}}},
        {"access_token", "fb-token"}},
       {{"userId", "fb1"},
        {"userIcon", "http://fb/p.jpg"},
        {"userName", "Physics fan"},
        {"nickname", "Physics fan"}},
       "facebook"},
  };
  reply(accounttest::APP_LOGIN, accepted(user(77, "p")));
  // The index of the login request the current case will make; the wait below ends when more than
  // n have arrived.
  int n = 0;
  for (const Case& c : cases) {
    authorised(false);
    bridge->sharing->clearCalls();
    facade().sendNotification(c.notification);
    // Facebook (10) and Twitter (11) have already asked for the profile at this point and get no
    // authorisation answer.
    if (c.platform != 10 && c.platform != 11) {
      // Authorised first: the platform's token comes with that answer.
      bridge->answer(c.platform, 1, 1, QJsonObject{{"token", token}});
      EXPECT_EQ(shownPrompt(), "正在登录，请勿操作...");
      // The successful authorisation must itself trigger the one request for the profile.
      EXPECT_EQ(platformsOf("getUserInfo"), QList<int>{c.platform});
    }
    bridge->answer(c.platform, 8, 1, c.profile);
    ASSERT_TRUE(waitFor([&] { return requests(accounttest::APP_LOGIN) > n; }))
        << c.platformName.toStdString();
    QJsonObject expected = c.uinfo;
    expected.insert("token", c.platform == 11 ? "tw-token" : c.platform == 10 ? "fb-token" : token);
    // Whole objects are compared, so a field too many fails just like a missing one.
    EXPECT_EQ(sentUinfo(n), expected) << c.platformName.toStdString();
    EXPECT_NE(sentUinfo(n).value("token"), sentUinfo(n).value("userId"))
        << "the server checks the platform's token, not a copy of the id";
    EXPECT_EQ(form(accounttest::APP_LOGIN, n).value("platform"), c.platformName);
    EXPECT_EQ(form(accounttest::APP_LOGIN, n).value("softid"), "6");
    EXPECT_FALSE(share->isStartAuthor);
    ++n;
  }
}

TEST_F(SocialLoginTest, ProfilesThatCannotSignIn) {
  // Records the command that comes before the network request, so the test can tell that no login
  // was started without waiting on the server.
  auto appLogins = std::make_shared<testsupport::NotificationRecorder>(
      QStringList{AppStr::APP_LOGIN_COMMAND}, QStringLiteral("appLogins"));
  facade().registerMediator(appLogins);
  struct Case {
    QJsonObject profile;
    QJsonValue authorisation;  // the res of the authorisation answer
    QString prompt;
  };
  // In the first address "abcdef" is the last segment with no number after it, and the second
  // profile has no address, so neither yields an id; both leave the prompt as it was. The third
  // yields the id AB but no token, and shows the failure prompt.
  const Case cases[] = {
      // The QQ id must be the next-to-last segment before a number.
      {{{"figureurl_qq_2", "http://q/qzapp/abcdef"}},
       QJsonObject{{"token", "t"}},
       "is_authorizing"},
      {{{"nickname", "n"}}, QJsonObject{{"token", "t"}}, "is_authorizing"},
      // No access token anywhere: nothing the server could check.
      {{{"figureurl_qq_2", "http://q/qzapp/1/AB/100"}}, QJsonObject{}, "login_failed"},
  };
  for (const Case& c : cases) {
    authorised(false);
    facade().sendNotification(AppStr::LOGIN_BY_QQ);
    bridge->answer(24, 1, 1, c.authorisation);
    // Puts up a known, long-lasting prompt after the authorisation answer, so an unchanged text
    // afterwards means the profile answer showed nothing.
    physics::command::AlertViewCommand::popUpPrompts(text("is_authorizing"), 99999);
    bridge->answer(24, 8, 1, c.profile);
    EXPECT_EQ(shownPrompt(), text(c.prompt.toLatin1().constData()));
  }
  EXPECT_TRUE(appLogins->notes.empty());
  // A profile answer for a platform outside the table sends nothing either.
  share->shareSDK_str = 37;
  // The profile has an id and a token, so only the unknown platform number can be what stops it.
  bridge->answer(37, 8, 1, QJsonObject{{"id", "1"}, {"token", "t"}});
  EXPECT_TRUE(appLogins->notes.empty());
}

TEST_F(SocialLoginTest, CancelsAndErrorsEndTheSignIn) {
  struct Case {
    const char* os;
    QString notification;
    int status;
    QJsonValue res;
    QString prompt;  // key or text; "(kept)" when the authorising prompt stays
  };
  // Only WeChat on Android treats error messages specially: one like "errcode 40029: invalid code"
  // keeps the prompt, another reports the client as unavailable. The same number from Weibo, or
  // from WeChat on iOS, ends in the general failure prompt.
  const Case cases[] = {
      {"android", AppStr::LOGIN_BY_QQ, 3, QJsonValue::Undefined, "登录取消"},
      {"android", AppStr::LOGIN_BY_WEIXIN, 2, QJsonObject{{"msg", "errcode 40029: invalid code"}},
       "(kept)"},
      {"android", AppStr::LOGIN_BY_WEIXIN, 2, QJsonObject{{"msg", "no client"}},
       "wechat_client_inavailable"},
      {"android", AppStr::LOGIN_BY_SINA, 2, QJsonObject{{"msg", "40029"}}, "login_failed"},
      {"ISO", AppStr::LOGIN_BY_WEIXIN, 2, QJsonObject{{"msg", "40029"}}, "login_failed"},
  };
  for (const Case& c : cases) {
    os(c.os);
    authorised(false);
    AppStr::threeLoginObj = {};
    facade().sendNotification(c.notification);
    // Answers for the platform the notification has just stored in the mediator, so the table
    // needs no number.
    bridge->answer(share->shareSDK_str, 1, c.status, c.res);
    EXPECT_FALSE(share->isStartAuthor);
    // The underscore tells the locale keys from literal text: "login_failed" is looked up, the
    // Chinese cancel text is compared as it stands. "(kept)" is tested first.
    const QString expected = c.prompt == "(kept)"     ? text("is_authorizing")
                             : c.prompt.contains('_') ? text(c.prompt.toLatin1().constData())
                                                      : c.prompt;
    EXPECT_EQ(shownPrompt(), expected) << c.notification.toStdString() << " " << c.os;
    if (c.status == 3) {
      EXPECT_FALSE(AppStr::threeLoginObj.isLogin) << "a cancel takes the login flags away";
    }
  }
}

TEST_F(SocialLoginTest, ComingBackWithoutAnAnswerShowsAShortWait) {
  using platform::device::AppActivity;
  authorised(false);
  facade().sendNotification(AppStr::LOGIN_BY_WEIXIN);
  AppActivity::notifyActivity(true);
  // An empty text means a prompt without words is up, unlike "(none)", which means there is no
  // prompt.
  EXPECT_EQ(shownPrompt(), "");
  EXPECT_TRUE(share->isStartAuthor);
  advance(1900);
  EXPECT_TRUE(share->isStartAuthor);
  // 1900 + 200 = 2100 ms: the sign-in is given up between 1.9 and 2.1 s after the return, and the
  // prompt goes with it.
  advance(200);
  EXPECT_FALSE(share->isStartAuthor);
  EXPECT_EQ(shownPrompt(), "(none)");
  // Without a sign-in under way, coming back shows nothing.
  AppActivity::notifyActivity(true);
  EXPECT_EQ(shownPrompt(), "(none)");
}

TEST_F(SocialLoginTest, HideLoadingOnlyWhileASignInShowsItsPrompt) {
  physics::command::AlertViewCommand::popUpPrompts("x", 99999);
  share->hideLoading();
  EXPECT_EQ(shownPrompt(), "x") << "no sign-in: the prompt is someone else's";
  // Sets isLogin and showLoading by hand, the state a started sign-in leaves; hideLoading must
  // then close the prompt and clear both.
  AppStr::threeLoginObj = {true, true};
  share->hideLoading();
  EXPECT_EQ(shownPrompt(), "(none)");
  EXPECT_FALSE(AppStr::threeLoginObj.isLogin || AppStr::threeLoginObj.showLoading);
}

}  // namespace
