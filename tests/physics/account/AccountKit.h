/*
 * Provides the fixture for account tests, which run the real client and commands against a local
 * HTTP server. SetUp points the settings at that server and starts recording notifications, but
 * leaves out the proxies and the header's mediator, so a test can first write files and set up
 * replies. A test then calls registerProxies or startHeader, lets waitFor run until an answer has
 * come, and looks at the recorded notes, the prompt or the form fields the server received.
 */
#pragma once

// A display root with the header bar, the stored login in a folder of the test's own, the
// account-server client and the real command table, talking to a local HTTP server that plays
// the account server. The header's mediator starts when the test says, so files can be laid
// down first.

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/Version.h"
#include "physics/base/BaseButton.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/UserData.h"
#include "physics/mediator/HeaderMediator.h"
#include "physics/mediator/PopupViewMediator.h"
#include "physics/model/URLRequestProxy.h"
#include "physics/model/UrlPathStr.h"
#include "physics/model/UserDataProxy.h"
#include "physics/view/HeaderView.h"
#include "physics/view/alert/PromptsAlertView.h"
#include "platform/data/ClassAliasRegistry.h"
#include "platform/display/TextField.h"
#include "platform/io/AppSettings.h"
#include "platform/net/FormEncoder.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetSettings.h"
#include "support/LayeredScene.h"
#include "support/LocalHttpServer.h"
#include "support/NotificationRecorder.h"
#include "support/WaitUntil.h"

namespace accounttest {

using physics::AppStr;
using physics::data::UserData;
using physics::model::URLRequestProxy;
using physics::model::UserDataProxy;
using testsupport::LocalHttpServer;

// These paths serve both as routes for the replies and as keys for finding the requests received,
// so both sides must use the same constant.
inline const QByteArray LOGIN = "/userapp/userv1/login";
inline const QByteArray REGISTER = "/userapp/userv1/register";
inline const QByteArray MERGE = "/userapp/autohbuser/autotb";
inline const QByteArray AUTO_LOGIN = "/userapp/userv1/autologin";
inline const QByteArray GET_INFO = "/userapp/userv1/getinfo";
inline const QByteArray CHANGE_PASSWORD = "/userapp/userv1/changepwd";
inline const QByteArray EDIT_USER = "/userapp/userv1/edituser";
inline const QByteArray APP_LOGIN = "/userapp/api/applogin";

inline const QString GUEST_PASSWORD = QStringLiteral("pwguestx");
inline const QString GUEST_DOMAIN = QStringLiteral("guest.test");

class AccountTest : public testsupport::LayeredSceneTest {
 protected:
  void SetUp() override {
    LayeredSceneTest::SetUp();
    // A failed ASSERT leaves only this function. A derived SetUp that calls it goes on with its
    // own next line, though the test body is then skipped.
    ASSERT_TRUE(server.isListening());
    platform::data::ClassAliasRegistry::global().registerClassAlias<UserData>(UserData::ALIAS);
    // The base address goes in without its trailing slash, since the paths begin with one.
    useServer(server.url(QString()).toString(QUrl::StripTrailingSlash));
    platform::io::AppSettings::setOverride(QStringLiteral("account/guestPassword"), GUEST_PASSWORD);
    platform::io::AppSettings::setOverride(QStringLiteral("account/guestMailDomain"), GUEST_DOMAIN);
    // The recorder is registered before the proxies and the header's mediator, so notes sent while
    // those start are recorded too. A test that counts a further kind of note has to add it to
    // this list.
    recorder = std::make_shared<testsupport::NotificationRecorder>(QStringList{
        AppStr::LOGIN_SUCCESSFULLY, AppStr::LOGIN_FAILURE, AppStr::REGISTER_SUCCESSFULLY,
        AppStr::REGISTER_FAILURE, AppStr::LOGIN_OUT, AppStr::IOErrorEvent,
        AppStr::GET_USER_DATA_SUCCESSFULLY, AppStr::USER_DATA_MERGE_COMMAND,
        AppStr::AUTO_LOGIN_COMMAND, AppStr::QUICK_LOGIN_COMMAND, AppStr::ADD_ALIAS,
        AppStr::REMOVE_ALIAS, AppStr::SEND_UMENG});
    facade().registerMediator(recorder);
    header = physics::view::HeaderView::create();
    scene->underLevelContainer->addChild(header);
  }
  void TearDown() override {
    // The clock is set through a static function and would outlast the test. A test may install a
    // lambda that refers to its own local variables, so the clock must be cleared before the next
    // test runs.
    URLRequestProxy::setClockForTests({});
    header.reset();
    LayeredSceneTest::TearDown();
  }

  static platform::mvc::Facade& facade() { return platform::mvc::Facade::getInstance(); }

  // Points the client at a base address (empty: no server).
  void useServer(const QString& base) {
    platform::io::AppSettings::setOverride(
        QString::fromLatin1(platform::net::NetSettings::kAccountServerKey), base);
    // The reset follows the new setting, so that addresses made from the earlier base are not
    // kept. Tests may call useServer again after SetUp to move the client elsewhere.
    physics::model::UrlPathStr::resetForTests();
  }
  // The model step: the stored login reads its files now.
  void registerProxies() {
    users = std::make_shared<UserDataProxy>();
    facade().registerProxy(users);
    client = std::make_shared<URLRequestProxy>();
    facade().registerProxy(client);
  }
  // The view step's end: the router, then the header's mediator, which starts the login.
  void startHeader() {
    // A test that needs files in place calls registerProxies itself after writing them; for the
    // others it happens here. The router must be registered before the header's mediator, because
    // that one starts the login at once and a prompt may follow.
    if (!users) registerProxies();
    router = std::make_shared<physics::mediator::PopupViewMediator>();
    facade().registerMediator(router);
    facade().registerMediator(std::make_shared<physics::mediator::HeaderMediator>(header));
  }

  void reply(const QByteArray& path, const QJsonObject& body, int delayMs = 0) {
    LocalHttpServer::Response response;
    response.headers = {{"Content-Type", "application/json"}};
    response.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    response.delayMs = delayMs;
    server.route(path, response);
  }
  // The body goes out as given, with no JSON content type, so a test can send broken text, an
  // error status or no reply at all.
  void replyRaw(const QByteArray& path, const QByteArray& body, int status = 200,
                LocalHttpServer::Mode mode = LocalHttpServer::Mode::Normal) {
    LocalHttpServer::Response response;
    response.status = status;
    response.body = body;
    response.mode = mode;
    server.route(path, response);
  }
  // The key is made from the prefix and the id, so user(5, "q") has the userkey "key-5". An empty
  // email leaves the field out instead of sending an empty one.
  static QJsonObject user(int userid, const QString& nickname, const QString& email = {},
                          const QString& key = QStringLiteral("key-")) {
    QJsonObject record{{"userid", userid},
                       {"nickname", nickname},
                       {"userkey", key + QString::number(userid)},
                       {"gender", 1},
                       {"usericon", ""}};
    if (!email.isEmpty()) record.insert("email", email);
    return record;
  }
  // Both codes are needed: "ret" is what the general judgement reads, "errcode" is what the login
  // completion reads.
  static QJsonObject accepted(const QJsonObject& data) {
    return QJsonObject{{"ret", 0}, {"errcode", 0}, {"data", data}};
  }

  // The form fields of the n-th request to a path.
  QHash<QString, QString> form(const QByteArray& path, int n = 0) const {
    // Counting starts at 0 and takes in only requests to this path, so n = 1 is the second one.
    // With no such request the result is empty, and looking up a field then gives an empty string.
    // A name sent twice keeps its last value.
    QHash<QString, QString> out;
    int seen = 0;
    for (const auto& request : server.requests()) {
      if (request.path != path) continue;
      if (seen++ != n) continue;
      for (const auto& [name, value] : platform::net::FormEncoder::decode(request.body)) {
        out.insert(name, value);
      }
      return out;
    }
    return out;
  }
  int requests(const QByteArray& path) const { return server.requestCount(path); }

  // Returns false when the time runs out, so callers wrap it in an ASSERT to avoid reading results
  // that never came.
  bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    return testsupport::waitUntil(done, ms);
  }
  // The text is empty both when nothing is shown and when the alert on show is not the prompts
  // box.
  QString prompt() const {
    const auto shown = physics::command::AlertViewCommand::alertViewAbstract();
    const auto box = physics::command::AlertViewCommand::promptsAlertView();
    return shown && shown == box ? box->bodyTextField()->text() : QString();
  }
  static QString text(const char* key) {
    return physics::Locale::getInstance().getProperty(QString::fromLatin1(key));
  }
  QString shownName() const { return header->headButton->label(); }
  QString storagePath(const QString& file) const {
    return platform::io::AppPaths::storageDir() + QLatin1Char('/') + file;
  }

  // Declared first, the server is destroyed last, after the fixture has let go of the client and
  // mediators below.
  LocalHttpServer server;
  std::shared_ptr<testsupport::NotificationRecorder> recorder;
  std::shared_ptr<physics::view::HeaderView> header;
  // Stays null until registerProxies runs, which is how startHeader knows whether to call it.
  std::shared_ptr<UserDataProxy> users;
  std::shared_ptr<URLRequestProxy> client;
  std::shared_ptr<physics::mediator::PopupViewMediator> router;
};

}  // namespace accounttest
