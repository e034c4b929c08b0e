#include "physics/model/UserDataProxy.h"

#include <QDebug>

#include "physics/Locale.h"
#include "physics/LogCategories.h"
#include "physics/data/UserData.h"
#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/device/CredentialStore.h"
#include "platform/io/AppPaths.h"
#include "platform/io/File.h"

namespace physics::model {

using data::UserData;
using platform::data::AmfObjectPtr;
using platform::io::File;

namespace {

std::optional<QVariant> readValue(const QString& path) {
  if (!File::isFile(path)) return std::nullopt;
  const auto bytes = File::readBytes(path, UserDataProxy::MAX_FILE_BYTES);
  if (!bytes) {
    qCWarning(lcAccount).noquote() << "stored login unreadable:" << path;
    return std::nullopt;
  }
  const auto result = platform::data::Amf3Reader().read(*bytes);
  if (!result.ok()) {
    qCWarning(lcAccount).noquote() << "stored login damaged:" << path << result.error;
    return std::nullopt;
  }
  return result.value;
}

bool writeValue(const QString& path, const QVariant& value) {
  const auto bytes = platform::data::Amf3Writer().write(value);
  if (!bytes.ok()) {
    qCWarning(lcAccount).noquote() << "stored login not written:" << path << bytes.error;
    return false;
  }
  const auto written = File::writeAtomic(path, bytes.bytes);
  if (!written) {
    qCWarning(lcAccount).noquote() << "stored login not written:" << path << written.error;
  }
  return written.ok;
}

std::shared_ptr<UserData> userOf(const QVariant& value) {
  if (!value.canConvert<AmfObjectPtr>()) return nullptr;
  return std::dynamic_pointer_cast<UserData>(value.value<AmfObjectPtr>());
}

int currentIdOf(const QVariantMap& record) {
  const QVariant id = record.value(UserDataProxy::CURRENT_USER_ID);
  bool ok = false;
  const int value = id.toInt(&ok);
  return ok && value != 0 ? value : -1;
}

void logStoreFailure(const platform::device::CredentialStore::Result& result) {
  // The key itself is never written out.
  if (result.status == platform::device::CredentialStore::Status::Failed) {
    qCWarning(lcAccount).noquote() << "credential store:" << result.error;
  }
}

}  // namespace

UserDataProxy::UserDataProxy() : Proxy(NAME) {
  auto record = getData();
  if (!record) return;
  moveStoredKeys(*record);
  currentUserId = currentIdOf(*record);
}

UserDataProxy::~UserDataProxy() = default;

QString UserDataProxy::pathOf(const QString& file) const {
  return platform::io::AppPaths::storageDir() + QLatin1Char('/') + file;
}

QString UserDataProxy::credentialKey(int userId) {
  return QStringLiteral("userkey/") + QString::number(userId);
}

void UserDataProxy::moveStoredKeys(QVariantMap& record) {
  bool moved = false;
  for (auto it = record.begin(); it != record.end(); ++it) {
    const auto user = userOf(it.value());
    if (!user) continue;
    // A typed read puts the key among the members; takeIn moves it beside them.
    if (!user->contains(UserData::USERKEY)) continue;
    user->takeIn();
    if (!user->userkey().isEmpty()) {
      platform::device::CredentialStore::instance().write(credentialKey(user->userid()),
                                                          user->userkey(), life_, logStoreFailure);
    }
    moved = true;
  }
  if (moved) setData(record);
}

std::optional<QVariantMap> UserDataProxy::getData() const {
  const auto value = readValue(pathOf(USER_DATA_FILE));
  if (!value) return std::nullopt;
  if (value->typeId() != QMetaType::QVariantMap) {
    qCWarning(lcAccount).noquote() << "stored login is no record";
    return std::nullopt;
  }
  return value->toMap();
}

bool UserDataProxy::setData(const QVariantMap& record) {
  return writeValue(pathOf(USER_DATA_FILE), record);
}

std::shared_ptr<UserData> UserDataProxy::getUserData(int userId) const {
  const auto record = getData();
  if (!record) return nullptr;
  const auto user = userOf(record->value(QString::number(userId)));
  if (user) user->takeIn();
  return user;
}

void UserDataProxy::setUserData(const std::shared_ptr<UserData>& record) {
  if (!record) return;
  QVariantMap stored = getData().value_or(QVariantMap());
  const int id = record->userid();
  // The file gets the typed members only; the key and the avatar picture stay out of it.
  auto copy = std::make_shared<UserData>();
  copy->members() = record->members();
  copy->remove(UserData::USERKEY);
  stored.insert(QString::number(id), QVariant::fromValue(AmfObjectPtr(copy)));
  currentUserId = id;
  stored.insert(CURRENT_USER_ID, id);
  setData(stored);
  if (!record->userkey().isEmpty()) {
    platform::device::CredentialStore::instance().write(credentialKey(id), record->userkey(), life_,
                                                        logStoreFailure);
  }
}

void UserDataProxy::loginOutCurrentUser() {
  auto record = getData();
  if (!record) return;
  const int leaving = currentIdOf(*record);
  if (leaving != -1) {
    record->remove(CURRENT_USER_ID);
    currentUserId = -1;
    UserData::setInstance(nullptr);
    platform::device::CredentialStore::instance().remove(credentialKey(leaving), life_,
                                                         logStoreFailure);
  }
  setData(*record);
}

bool UserDataProxy::isGuest() const {
  if (localGuest_) return true;
  const auto user = UserData::getInstance();
  if (const auto guest = getGuestID()) return *guest == user->email();
  return user->email().isEmpty() && !(UserData::isLogin && user->userid() != 0);
}

std::optional<QString> UserDataProxy::readText(const QString& file) const {
  const auto value = readValue(pathOf(file));
  if (!value) return std::nullopt;
  if (value->typeId() != QMetaType::QString) {
    qCWarning(lcAccount).noquote() << "stored login: no text in" << file;
    return std::nullopt;
  }
  return value->toString();
}

void UserDataProxy::writeText(const QString& file, const QString& text) {
  writeValue(pathOf(file), text);
}

void UserDataProxy::saveGuestID(const QString& address) {
  if (!File::exists(pathOf(GUEST_ID_FILE))) writeText(GUEST_ID_FILE, address);
}

std::optional<QString> UserDataProxy::getGuestID() const {
  return readText(GUEST_ID_FILE);
}

void UserDataProxy::saveDBGuestID(const QVariant& id) {
  if (File::exists(pathOf(GUEST_DBID_FILE))) return;
  const bool isNumber = id.typeId() == QMetaType::Int || id.typeId() == QMetaType::LongLong ||
                        id.typeId() == QMetaType::Double;
  writeText(GUEST_DBID_FILE, isNumber ? QString::number(id.toLongLong()) : id.toString());
}

std::optional<QString> UserDataProxy::getDBGuestID() const {
  return readText(GUEST_DBID_FILE);
}

void UserDataProxy::removeGuestInfo() {
  for (const QString& file : {GUEST_ID_FILE, GUEST_DBID_FILE}) {
    const QString path = pathOf(file);
    if (File::exists(path)) File::remove(path);
  }
}

void UserDataProxy::readUserkey(int userId, platform::io::Owner owner,
                                std::function<void(const QString& key)> done) const {
  platform::device::CredentialStore::instance().read(
      credentialKey(userId), std::move(owner),
      [done = std::move(done)](const platform::device::CredentialStore::Result& result) {
        logStoreFailure(result);
        if (done) done(result.ok() ? result.secret : QString());
      });
}

void UserDataProxy::signInLocalGuest() {
  auto record = std::make_shared<UserData>();
  record->setUserid(LOCAL_GUEST_USERID);
  // The header shows who is signed in: a visitor of this computer only.
  record->setNickname(Locale::getInstance().getProperty(QStringLiteral("local_visitor")));
  UserData::setInstance(record);
  localGuest_ = true;
  verified_ = false;
}

}  // namespace physics::model
