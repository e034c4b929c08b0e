#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "platform/io/Owner.h"
#include "platform/mvc/Proxy.h"

namespace physics::data {
class UserData;
}

namespace physics::model {

// The stored login: the accounts that signed in on this device ("userData": one typed user
// record per user id and "currentUserId"), and the device's guest account ("guestID": its
// address, "guestDBID": its server id). Every query reads its file again; every change rewrites
// the whole file, atomically. A file that cannot be read as what it should hold counts as
// missing.
//
// The login keys are credentials: they go to the credential store (the system keychain, or
// memory only where none runs), never into "userData". A file from an older build that still
// holds keys has them moved to the store when it is read.
//
// Besides the files it keeps the session's state: whether the signed-in user was confirmed by
// the server in this run, and whether the local guest (signed in without any server) is.
class UserDataProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("UserDataProxy");
  inline static const QString USER_DATA_FILE = QStringLiteral("userData");
  inline static const QString GUEST_ID_FILE = QStringLiteral("guestID");
  inline static const QString GUEST_DBID_FILE = QStringLiteral("guestDBID");
  inline static const QString CURRENT_USER_ID = QStringLiteral("currentUserId");
  // The number of the local guest account, and so the name of its experiments' folder.
  static constexpr int LOCAL_GUEST_USERID = 1;
  // Larger files are not a stored login.
  static constexpr qint64 MAX_FILE_BYTES = 4 * 1024 * 1024;

  UserDataProxy();
  ~UserDataProxy() override;

  // The current user's id; -1 for none.
  int currentUserId = -1;

  // The whole "userData" record (user records as data::UserData); none without a readable file.
  std::optional<QVariantMap> getData() const;
  // Writes the whole record; false (and logged) when it cannot be written.
  bool setData(const QVariantMap& record);
  // The stored record of a user, without its key; none when there is none.
  std::shared_ptr<data::UserData> getUserData(int userId) const;
  // Stores the record under its user id and makes it current; its key goes to the credential
  // store.
  void setUserData(const std::shared_ptr<data::UserData>& record);
  // Ends the current user's place in the store: the record stays, "currentUserId" goes, and
  // so does the user's key.
  void loginOutCurrentUser();

  // The signed-in user is the device's guest: the stored guest address is the user's e-mail;
  // with no guest stored, only while no account is signed in (an account without an e-mail is
  // no guest). The local guest is a guest.
  virtual bool isGuest() const;
  void saveGuestID(const QString& address);
  std::optional<QString> getGuestID() const;
  void saveDBGuestID(const QVariant& id);
  std::optional<QString> getDBGuestID() const;
  void removeGuestInfo();

  // The stored key of a user, read from the credential store; the callback runs later, with
  // an empty text when there is none, and only while `owner` lives.
  void readUserkey(int userId, platform::io::Owner owner,
                   std::function<void(const QString& key)> done) const;
  static QString credentialKey(int userId);

  // Puts in the local guest's record (no server is involved); isLocalGuest() then holds until
  // another record is taken in or the user signs out.
  void signInLocalGuest();
  bool isLocalGuest() const { return localGuest_; }
  void setLocalGuest(bool value) { localGuest_ = value; }
  // The server has confirmed the signed-in user in this run; false for a user resumed from the
  // store while the server could not be asked, and for the local guest.
  bool isVerified() const { return verified_; }
  void setVerified(bool value) { verified_ = value; }

 private:
  QString pathOf(const QString& file) const;
  std::optional<QString> readText(const QString& file) const;
  void writeText(const QString& file, const QString& text);
  void moveStoredKeys(QVariantMap& record);

  bool localGuest_ = false;
  bool verified_ = false;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace physics::model
