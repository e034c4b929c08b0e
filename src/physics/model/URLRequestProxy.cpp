/*
 * Sends the account requests to the server and hands the JSON replies to callbacks. Each request
 * method builds a record of fields, with the address under "url", and passes it to send, which
 * adds the common fields where wanted, checks the address and starts the loader. A reply that is a
 * JSON object goes to the completion callback together with the sent record, less the login key.
 * Refused addresses and network errors run through fail, which notifies the application and then
 * the caller; an unreadable reply is reported to the caller alone.
 */
#include "physics/model/URLRequestProxy.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QObject>
#include <QTimer>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/LogCategories.h"
#include "physics/Version.h"
#include "physics/VersionData.h"
#include "physics/data/UserData.h"
#include "physics/model/UrlPathStr.h"
#include "physics/utils/TURLLoader.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/net/NetSettings.h"

namespace physics::model {

namespace {

const QString kUrl = QStringLiteral("url");
const QString kPassword = QStringLiteral("password");

// An empty function means the system clock. The slot is shared by the whole process, so a test
// clock applies to every proxy.
std::function<qint64()>& clockSlot() {
  static std::function<qint64()> clock;
  return clock;
}

qint64 nowSeconds() {
  const auto& clock = clockSlot();
  return clock ? clock() : QDateTime::currentSecsSinceEpoch();
}

// A copy of the record with the login key taken out.
QVariantMap withoutKey(QVariantMap record) {
  record.remove(data::UserData::USERKEY);
  return record;
}

// Later inserts win: the fields in own replace equal names in the record, and url goes in last, so
// no field of that name can change the address.
QVariantMap withFields(QVariantMap record, const QString& url,
                       std::initializer_list<std::pair<const char*, QVariant>> own) {
  for (const auto& [name, value] : own) record.insert(QString::fromLatin1(name), value);
  record.insert(kUrl, url);
  return record;
}

// Copies only the named fields, so extra ones in the caller's map are not sent. A name the caller
// left out is still inserted, with an invalid value.
QVariantMap pick(const QVariantMap& from, const QStringList& names) {
  QVariantMap out;
  for (const QString& name : names) out.insert(name, from.value(name));
  return out;
}

}  // namespace

URLRequestProxy::URLRequestProxy() : Proxy(NAME), context_(std::make_unique<QObject>()) {}

URLRequestProxy::~URLRequestProxy() = default;

void URLRequestProxy::setClockForTests(std::function<qint64()> secondsSinceEpoch) {
  clockSlot() = std::move(secondsSinceEpoch);
}

// MD5 as 32 lowercase hex digits over time, key and user id, joined without separators; an empty
// key counts as the word null. Time 1700000000, no key and user id 5 hash the text
// "1700000000null5".
QString URLRequestProxy::checkcode(qint64 time, const QString& userkey, int userid) {
  const QString text = QString::number(time) +
                       (userkey.isEmpty() ? QStringLiteral("null") : userkey) +
                       QString::number(userid);
  return QString::fromLatin1(
      QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

void URLRequestProxy::addPublicParameters(QVariantMap& record) {
  const auto user = data::UserData::getInstance();
  // Read once and used for both the time field and the checkcode; two readings could fall into
  // different seconds and no longer match.
  const qint64 time = nowSeconds();
  const QString key = user->userkey();
  record.insert(QStringLiteral("userid"), user->userid());
  // An empty key is stored as a null value, the counterpart of the word null in checkcode.
  record.insert(data::UserData::USERKEY, key.isEmpty() ? QVariant() : QVariant(key));
  record.insert(QStringLiteral("time"), time);
  record.insert(QStringLiteral("checkcode"), checkcode(time, key, user->userid()));
  const QString softid = VersionData::getInstance().cateid();
  record.insert(QStringLiteral("softid"), softid);
  record.insert(QStringLiteral("cat"), softid);
  record.insert(QStringLiteral("version"), Version::getVersion());
}

// Accepts https to any host, and plain http only to this machine: the name localhost or a literal
// loopback IP address. QHostAddress parses without a name lookup, so another host name gives a
// null address and is refused even if it would resolve to loopback.
bool URLRequestProxy::isSecureAddress(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QString host = url.host().toLower();
  if (host == QLatin1String("localhost")) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

// True for 0, 0.0 and the text "0". A missing or null code, or a text that is no number, is not
// zero, so a reply without a code does not pass for a success.
bool URLRequestProxy::isZero(const QVariant& code) {
  if (!code.isValid() || code.isNull()) return false;
  bool ok = false;
  const double value = code.toDouble(&ok);
  return ok && value == 0;
}

std::optional<QVariantMap> URLRequestProxy::userRecordOf(const QVariantMap& reply) {
  const QVariant value = reply.value(QStringLiteral("data"));
  // A reply whose data is a list, a text or absent gives no record.
  if (value.typeId() != QMetaType::QVariantMap) return std::nullopt;
  return value.toMap();
}

void URLRequestProxy::login(const QVariantMap& requestData, Complete callbackComplete,
                            IoError callbackIoError) {
  // The true asks send for the public parameters, which are written after these fields and win
  // over equal names.
  send(withFields(pick(requestData, {QStringLiteral("username"), kPassword}),
                  UrlPathStr::getInstance().LOGIN_URL,
                  {{"ajax", QStringLiteral("ajax")}, {"type", Locale::TYPE}}),
       true, std::move(callbackComplete), std::move(callbackIoError));
}

void URLRequestProxy::register_(const QVariantMap& requestData, Complete callbackComplete,
                                IoError callbackIoError) {
  send(withFields(pick(requestData, {QStringLiteral("email"), kPassword}),
                  UrlPathStr::getInstance().REGISTER_URL, {{"ajax", QStringLiteral("ajax")}}),
       true, std::move(callbackComplete), std::move(callbackIoError));
}

void URLRequestProxy::mergeUser(const QVariantMap& requestData, Complete callbackComplete,
                                IoError callbackIoError) {
  send(withFields(
           pick(requestData, {QStringLiteral("username"), kPassword, QStringLiteral("olduid")}),
           UrlPathStr::getInstance().MERGE_UER_URL,
           {{"ajax", QStringLiteral("ajax")}, {"type", Locale::TYPE}}),
       true, std::move(callbackComplete), std::move(callbackIoError));
}

void URLRequestProxy::autoLogin(const QVariantMap&, Complete callbackComplete,
                                IoError callbackIoError) {
  // The caller's map is not used: the user is identified by the public parameters, which also
  // write softid again with the same value.
  send(withFields({}, UrlPathStr::getInstance().AUTO_LOGIN_URL,
                  {{"hasuserinfo", 0}, {"softid", VersionData::getInstance().cateid()}}),
       true, std::move(callbackComplete), std::move(callbackIoError));
}

void URLRequestProxy::appLogin(const QVariantMap& requestData, Complete callbackComplete,
                               IoError callbackIoError) {
  // Sends the caller's whole map without the public parameters, so no user id, key or checkcode is
  // added to it.
  QVariantMap record = requestData;
  record.insert(kUrl, UrlPathStr::getInstance().APP_LOGIN);
  send(std::move(record), false, std::move(callbackComplete), std::move(callbackIoError));
}

void URLRequestProxy::getInfo(const QVariantMap&, Complete callbackComplete,
                              IoError callbackIoError) {
  send(withFields({}, UrlPathStr::getInstance().GET_INFO_URL, {}), true,
       std::move(callbackComplete), std::move(callbackIoError));
}

void URLRequestProxy::changePassword(const QVariantMap& requestData, Complete callbackComplete,
                                     IoError callbackIoError) {
  send(withFields(pick(requestData, {QStringLiteral("oldpassword"), QStringLiteral("newpassword")}),
                  UrlPathStr::getInstance().CHANGE_PASSWORD_URL, {}),
       true, std::move(callbackComplete), std::move(callbackIoError));
}

void URLRequestProxy::changeEdituser(const QVariantMap& requestData, Complete callbackComplete,
                                     IoError callbackIoError) {
  // Only the fields the user changed: an absent one must not reach the server as empty.
  QVariantMap changed;
  // pick would insert the missing names too, hence the test with contains. With only gender given,
  // changed holds that one field.
  for (const char* name : {"nickname", "gender", "schoolname", "zhiwei"}) {
    const QString key = QString::fromLatin1(name);
    if (requestData.contains(key)) changed.insert(key, requestData.value(key));
  }
  send(withFields(changed,
                  UrlPathStr::getInstance().CHANGE_EDITUSER_URL, {}),
       true, std::move(callbackComplete), std::move(callbackIoError));
}

void URLRequestProxy::adPicReq(const QVariantMap&, Complete callbackComplete,
                               IoError callbackIoError) {
  send(withFields({}, UrlPathStr::getInstance().AD_PIC_URL,
                  {{"username", data::UserData::getInstance()->username()}}),
       true, std::move(callbackComplete), std::move(callbackIoError));
}

// An errcode of zero with a user record announces the login, and zero without a record sends
// nothing. Anything else, a missing errcode included, announces the failure with the full reply.
void URLRequestProxy::userLoginCompleteFunc(const QVariantMap& reply) {
  if (isZero(reply.value(QStringLiteral("errcode")))) {
    if (const auto record = userRecordOf(reply)) {
      sendNotification(AppStr::LOGIN_SUCCESSFULLY, *record);
    }
    return;
  }
  sendNotification(AppStr::LOGIN_FAILURE, reply);
}

// Works on its own copy of the record, so the removals below do not reach the caller's. Listeners
// get the translated net_error text, while the technical message goes to the callback only.
void URLRequestProxy::fail(QVariantMap record, const QString& message,
                           const IoError& callbackIoError) {
  record.insert(QStringLiteral("msg"),
                Locale::getInstance().getProperty(QStringLiteral("net_error")));
  // Every mediator hears this one: no secrets in it.
  record.remove(data::UserData::USERKEY);
  record.remove(kPassword);
  record.remove(QStringLiteral("oldpassword"));
  record.remove(QStringLiteral("newpassword"));
  sendNotification(AppStr::IOErrorEvent, record);
  if (callbackIoError) callbackIoError(Failure{Failure::Kind::IoError, message});
}

void URLRequestProxy::send(QVariantMap record, bool withPublicParameters, Complete callbackComplete,
                           IoError callbackIoError) {
  // Comes before the record is read or copied, so the request and both failure paths carry the
  // same fields.
  if (withPublicParameters) addPublicParameters(record);
  const QUrl url(record.value(kUrl).toString());
  platform::io::Owner owner = life_;
  if (!isSecureAddress(url)) {
    // A deployment whose server setting is not https (the address carries no secret); an
    // empty address is a server that is not configured.
    if (!url.isEmpty()) {
      qCWarning(lcAccount).noquote() << "request refused, not an https address:"
                                     << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    }
    // Refused like a failed connection, and like one it answers later, never inside the call.
    QTimer::singleShot(0, context_.get(),
                       [this, owner, record = std::move(record),
                        callbackIoError = std::move(callbackIoError)]() mutable {
                         // Tested before this is used. The timer is also bound to context_ and
                         // does not fire once that object is destroyed.
                         if (!platform::io::isOwnerAlive(owner)) return;
                         platform::device::UncaughtErrors::guard([&] {
                           fail(std::move(record), QStringLiteral("refused: not an https address"),
                                callbackIoError);
                         });
                       });
    return;
  }
  auto loader = std::make_shared<utils::TURLLoader>();
  // The completion handler hands this back as "obj", so the key is taken out here, while record
  // keeps it for the request itself.
  loader->obj = withoutKey(record);
  platform::net::HttpOptions options;
  options.totalTimeoutMs = TOTAL_TIMEOUT_MS;
  options.maxBytes = MAX_REPLY_BYTES;
  // The proxy lives for the run; `owner` keeps these from running after it.
  loader->load(
      url, record, owner,
      [callbackComplete = std::move(callbackComplete),
       callbackIoError](const utils::TURLLoader& done) {
        if (!callbackComplete) return;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(done.data.toUtf8(), &error);
        // Valid JSON can still be a list, which gives no parse error; the second test catches
        // that.
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
          // Unlike fail, this sends no IOErrorEvent: the connection worked, and only the caller is
          // told.
          if (callbackIoError) {
            callbackIoError(Failure{Failure::Kind::ParseError,
                                    error.error != QJsonParseError::NoError
                                        ? error.errorString()
                                        : QStringLiteral("the reply is not a JSON object")});
          }
          return;
        }
        QVariantMap reply = document.object().toVariantMap();
        // Inserted after the server's fields, so an "obj" in the reply is replaced by the sent
        // record.
        reply.insert(QStringLiteral("obj"), done.obj);
        callbackComplete(reply);
      },
      [this, record, callbackIoError](const utils::TURLLoader&, const QString& message) {
        // The captured record still holds the key and any password; fail removes them from its
        // copy before it notifies.
        fail(record, message, callbackIoError);
      },
      options);
}

}  // namespace physics::model
