#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "platform/io/Owner.h"
#include "platform/mvc/Proxy.h"

class QObject;

namespace physics::model {

// The account-server client. Each operation turns the caller's record into a form POST with
// its own address in the field "url" and, but for the social-platform login, the public
// parameters and the check code; the reply is parsed as one JSON object and handed to the
// completion with "obj", a copy of what was sent. An input/output failure (no connection, an
// HTTP error, a time-out) is broadcast as AppStr::IOErrorEvent before the error callback runs;
// a reply that is no JSON object reaches the error callback only.
//
// Passwords and login keys leave only over https (plain http to the loopback host aside, for a
// local test server): any other address fails on the failure road without being sent. The login
// key never appears in "obj" nor in the failure notification's body, which carries no password
// either.
class URLRequestProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("URLRequestProxy");
  // Replies of the account server are small records.
  static constexpr qint64 MAX_REPLY_BYTES = 1024 * 1024;
  // No request waits longer than this in all, however slowly its bytes trickle.
  static constexpr int TOTAL_TIMEOUT_MS = 30000;

  struct Failure {
    enum class Kind { IoError, ParseError };
    Kind kind = Kind::IoError;
    QString message;
  };
  using Complete = std::function<void(const QVariantMap& reply)>;
  using IoError = std::function<void(const Failure& failure)>;

  URLRequestProxy();
  ~URLRequestProxy() override;

  void login(const QVariantMap& requestData, Complete callbackComplete,
             IoError callbackIoError = {});
  // "register" is a word of the language.
  void register_(const QVariantMap& requestData, Complete callbackComplete,
                 IoError callbackIoError = {});
  void mergeUser(const QVariantMap& requestData, Complete callbackComplete,
                 IoError callbackIoError = {});
  void autoLogin(const QVariantMap& requestData, Complete callbackComplete,
                 IoError callbackIoError = {});
  void appLogin(const QVariantMap& requestData, Complete callbackComplete,
                IoError callbackIoError = {});
  void getInfo(const QVariantMap& requestData, Complete callbackComplete,
               IoError callbackIoError = {});
  void changePassword(const QVariantMap& requestData, Complete callbackComplete,
                      IoError callbackIoError = {});
  void changeEdituser(const QVariantMap& requestData, Complete callbackComplete,
                      IoError callbackIoError = {});
  void adPicReq(const QVariantMap& requestData, Complete callbackComplete,
                IoError callbackIoError = {});

  // The shared completion of the login and auto-login replies: "LOGIN_SUCCESSFULLY" with
  // "data" when "errcode" is 0 and a user record came, "LOGIN_FAILURE" with the reply when
  // "errcode" is not 0.
  void userLoginCompleteFunc(const QVariantMap& reply);

  // The check code: lower-case hex MD5 of time, user key ("null" for none) and user id.
  static QString checkcode(qint64 time, const QString& userkey, int userid);
  // Adds userid, userkey, time, checkcode, softid, cat and version from the signed-in user.
  static void addPublicParameters(QVariantMap& record);
  // Where a password or a login key may go.
  static bool isSecureAddress(const QUrl& url);

  // Helpers for reading replies.
  static bool isZero(const QVariant& code);
  // "data" of a reply when it is a record, else none.
  static std::optional<QVariantMap> userRecordOf(const QVariantMap& reply);

  // Callbacks tied to this owner run only while the proxy lives.
  platform::io::Owner lifetime() const { return life_; }

  // The seconds clock of "time" (tests set their own; none: the system clock).
  static void setClockForTests(std::function<qint64()> secondsSinceEpoch);

 private:
  void send(QVariantMap record, bool withPublicParameters, Complete callbackComplete,
            IoError callbackIoError);
  void fail(QVariantMap record, const QString& message, const IoError& callbackIoError);

  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
  std::unique_ptr<QObject> context_;
};

}  // namespace physics::model
