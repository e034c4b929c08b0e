// The stored login through its files: current user, two sign-ins, sign-out, the guest files,
// the guest test, damaged files and rewrites that never leave half a file; login keys stay out
// of the users file.

#include <QFile>
#include <QImage>

#include "AccountKit.h"
#include "platform/data/Amf3Writer.h"
#include "platform/device/CredentialStore.h"
#include "platform/io/File.h"

namespace accounttest {
namespace {

using platform::data::AmfObjectPtr;
using platform::device::CredentialStore;

// Drives UserDataProxy directly, without the header. The helpers write and read the users file and
// the credential store past the proxy, so a test can prepare content the proxy would not write
// itself and see what really lies on disk.
class StoredLoginTest : public AccountTest {
 protected:
  // The nickname follows from the id, for example "n22" for 22, which lets a test tell the records
  // apart. An empty key stands for an account with none.
  static std::shared_ptr<UserData> account(int id, const QString& email, const QString& key) {
    auto record = std::make_shared<UserData>();
    record->setUserid(id);
    record->setEmail(email);
    record->setNickname(QStringLiteral("n") + QString::number(id));
    record->setUserkey(key);
    return record;
  }
  // The file is a map in AMF3 with one record per user under the id as text, such as "7", and the
  // current id beside them under "currentUserId".
  void writeUsers(const QVariantMap& record) {
    const auto bytes = platform::data::Amf3Writer().write(record);
    ASSERT_TRUE(bytes.ok());
    ASSERT_TRUE(platform::io::File::writeAtomic(storagePath("userData"), bytes.bytes));
  }
  // A missing file reads as empty bytes, so a test that relies on content has to check for it
  // first.
  QByteArray usersFile() const {
    return platform::io::File::readBytes(storagePath("userData")).value_or(QByteArray());
  }
  // A failed read and an empty secret both give an empty string, so isEmpty() means that no usable
  // key is stored.
  QString storedKey(int id) {
    const auto result = CredentialStore::instance().readSync(UserDataProxy::credentialKey(id));
    return result.ok() ? result.secret : QString();
  }
};

TEST_F(StoredLoginTest, CurrentUserIdAtStart) {
  struct Case {
    const char* name;
    QVariant current;  // invalid: no key
    int expected;
  };
  // An id of 0 counts as nobody, just like a missing entry: both give -1, although the record of
  // user 7 is in the file.
  const Case cases[] = {{"none", QVariant(), -1}, {"zero", 0, -1}, {"seven", 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QVariantMap record{{"7", QVariant::fromValue(AmfObjectPtr(account(7, "a@b.test", {})))}};
    // The invalid QVariant leaves the entry out altogether, which differs from storing an empty
    // value.
    if (c.current.isValid()) record.insert("currentUserId", c.current);
    writeUsers(record);
    EXPECT_EQ(UserDataProxy().currentUserId, c.expected);
  }
  QFile::remove(storagePath("userData"));
  // With the file gone the proxy starts the same way as with a file that names no current user.
  EXPECT_EQ(UserDataProxy().currentUserId, -1);
}

TEST_F(StoredLoginTest, TwoSignInsThenSignOut) {
  registerProxies();
  users->setUserData(account(11, "one@x.test", QStringLiteral("secret-key-11")));
  // The second sign-in takes over as current user, but the first record stays in the file beside
  // it.
  users->setUserData(account(22, "two@x.test", QStringLiteral("secret-key-22")));
  EXPECT_EQ(users->currentUserId, 22);
  const auto stored = users->getData();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->value("currentUserId").toInt(), 22);
  ASSERT_NE(users->getUserData(11), nullptr);
  EXPECT_EQ(users->getUserData(11)->email(), "one@x.test");
  EXPECT_EQ(users->getUserData(22)->nickname(), "n22");
  // The keys live in the credential store, not in the file.
  EXPECT_FALSE(usersFile().contains("secret-key"));
  // The file's record comes back without its key; whoever needs the key has to ask the credential
  // store.
  EXPECT_TRUE(users->getUserData(22)->userkey().isEmpty());
  EXPECT_EQ(storedKey(22), "secret-key-22");
  // A fresh proxy (the next start) names the second user.
  EXPECT_EQ(UserDataProxy().currentUserId, 22);

  // Signing out also drops the record in memory, so user 22 is put there first; the later check
  // for id 0 would otherwise prove nothing.
  UserData::setInstance(users->getUserData(22));
  users->loginOutCurrentUser();
  EXPECT_EQ(users->currentUserId, -1);
  EXPECT_FALSE(users->getData()->contains("currentUserId"));
  ASSERT_NE(users->getUserData(22), nullptr) << "the records stay";
  EXPECT_EQ(users->getUserData(22)->email(), "two@x.test");
  EXPECT_EQ(UserData::getInstance()->userid(), 0) << "the record in memory is dropped";
  EXPECT_TRUE(storedKey(22).isEmpty()) << "the leaving user's key goes";
  // Only the key of the user who leaves is removed.
  EXPECT_EQ(storedKey(11), "secret-key-11");
  EXPECT_EQ(UserDataProxy().currentUserId, -1);
}

TEST_F(StoredLoginTest, SignOutWithoutAFileChangesNothing) {
  registerProxies();
  // The id is set in memory alone, so there is no users file. Signing out then has to stop before
  // it touches the id or the record, and must not create the file.
  users->currentUserId = 5;
  auto record = account(5, "a@b.test", {});
  UserData::setInstance(record);
  users->loginOutCurrentUser();
  EXPECT_EQ(users->currentUserId, 5);
  EXPECT_EQ(UserData::getInstance(), record);
  EXPECT_FALSE(QFile::exists(storagePath("userData")));
}

TEST_F(StoredLoginTest, GuestFilesAreWrittenOnce) {
  registerProxies();
  users->saveGuestID(QStringLiteral("visitor1@g.test"));
  // The first address wins: saving over an existing guest file does nothing until
  // removeGuestInfo() has deleted it. The server id follows the same rule and is read back as
  // text.
  users->saveGuestID(QStringLiteral("visitor2@g.test"));
  EXPECT_EQ(users->getGuestID(), QStringLiteral("visitor1@g.test"));
  users->saveDBGuestID(901);
  users->saveDBGuestID(902);
  EXPECT_EQ(users->getDBGuestID(), QStringLiteral("901"));
  users->removeGuestInfo();
  EXPECT_FALSE(users->getGuestID());
  EXPECT_FALSE(users->getDBGuestID());
  users->saveGuestID(QStringLiteral("visitor3@g.test"));
  EXPECT_EQ(users->getGuestID(), QStringLiteral("visitor3@g.test"));
}

TEST_F(StoredLoginTest, IsGuestTruthTable) {
  registerProxies();
  struct Case {
    const char* name;
    const char* guestId;  // null: no file
    const char* email;    // null: none
    bool isLogin;
    int userid;
    bool localGuest;
    bool expected;
  };
  // Two missing values are not a match: with no e-mail and no stored guest, a signed-in user is no
  // guest, while the same state with nobody signed in counts as one. The local guest is known by
  // its flag, not by an address.
  const Case cases[] = {
      {"stored guest signed in", "v1@g.test", "v1@g.test", true, 9, false, true},
      {"another account", "v1@g.test", "me@x.test", true, 10, false, false},
      {"account without e-mail, guest stored", "v1@g.test", nullptr, true, 10, false, false},
      {"nobody, no guest stored", nullptr, nullptr, false, 0, false, true},
      {"account with e-mail, no guest stored", nullptr, "me@x.test", true, 10, false, false},
      {"account without e-mail, no guest stored", nullptr, nullptr, true, 10, false, false},
      {"the local guest", nullptr, nullptr, true, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // saveGuestID() does not overwrite, so without this the address of an earlier row would stay
    // and spoil the rows after it.
    users->removeGuestInfo();
    if (c.guestId) users->saveGuestID(QString::fromLatin1(c.guestId));
    auto record = std::make_shared<UserData>();
    record->setUserid(c.userid);
    if (c.email) record->setEmail(QString::fromLatin1(c.email));
    UserData::setInstance(record);
    UserData::isLogin = c.isLogin;
    // Set in every row, since the proxy is shared and would carry the flag over.
    users->setLocalGuest(c.localGuest);
    EXPECT_EQ(users->isGuest(), c.expected);
  }
}

TEST_F(StoredLoginTest, DamagedFilesReadAsNothingStored) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool isText;  // a fine guest address, but no users record
  };
  // The last row is left empty here and gets its bytes in the loop, from the real file cut below.
  const Case cases[] = {{"garbage", "\x0a\x0b\x01\xff\xff\xff\xff", false},
                        {"empty", "", false},
                        {"a text",
                         QByteArray("\x06\x07"
                                    "abc",
                                    5),
                         true},
                        {"cut short", QByteArray(), false}};
  // A real file cut in the middle.
  QVariantMap whole{{"7", QVariant::fromValue(AmfObjectPtr(account(7, "a@b.test", {})))},
                    {"currentUserId", 7}};
  QByteArray cut = platform::data::Amf3Writer().write(whole).bytes;
  cut.chop(cut.size() / 2);
  // A copy, because the array is const and the "cut short" row has its bytes replaced. Its name is
  // checked as well, since the "empty" row has no bytes either and must keep it so.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    if (c.bytes.isEmpty() && QByteArray(c.name) == "cut short") c.bytes = cut;
    ASSERT_TRUE(platform::io::File::writeAtomic(storagePath("userData"), c.bytes));
    // Both files get the same bytes, so each row tests the users record and the guest address
    // together. The text row is good for the second and useless for the first.
    ASSERT_TRUE(platform::io::File::writeAtomic(storagePath("guestID"), c.bytes));
    UserDataProxy proxy;
    EXPECT_EQ(proxy.currentUserId, -1);
    EXPECT_FALSE(proxy.getData());
    EXPECT_EQ(proxy.getUserData(7), nullptr);
    EXPECT_EQ(proxy.getGuestID(),
              c.isText ? std::optional<QString>(QStringLiteral("abc")) : std::nullopt);
    // Storing over it starts a new record.
    proxy.setUserData(account(8, "b@b.test", {}));
    // A damaged file must not block the next sign-in: user 8 is stored over it and found by a
    // fresh proxy.
    EXPECT_EQ(UserDataProxy().currentUserId, 8);
  }
}

TEST_F(StoredLoginTest, AFailedRewriteLeavesTheOldFileWhole) {
  registerProxies();
  users->setUserData(account(11, "one@x.test", {}));
  const QByteArray before = usersFile();
  ASSERT_FALSE(before.isEmpty());
  // A record that cannot be written: the old file stays as it was, not emptied or cut.
  auto broken = account(22, "two@x.test", {});
  // The image is what makes the record impossible to write. Its failure has to show before the old
  // file is replaced, so the bytes stay equal and user 11 remains the current one on disk.
  broken->setValue(QStringLiteral("picture"), QImage(4, 4, QImage::Format_ARGB32));
  users->setUserData(broken);
  EXPECT_EQ(usersFile(), before);
  EXPECT_EQ(UserDataProxy().currentUserId, 11);
  // And no temporary file is left beside it.
  EXPECT_EQ(platform::io::File::listFiles(platform::io::AppPaths::storageDir()),
            QStringList{"userData"});
}

TEST_F(StoredLoginTest, KeysInAnOlderFileMoveToTheCredentialStore) {
  auto old = account(31, "old@x.test", {});
  // Put in as a plain value, so that the writer places it in the file with the rest of the record.
  old->setValue(UserData::USERKEY, QStringLiteral("clear-key-31"));  // as an older build wrote it
  writeUsers({{"31", QVariant::fromValue(AmfObjectPtr(old))}, {"currentUserId", 31}});
  // Makes sure the key really is in the file first; without this the check for its absence below
  // could pass for no reason.
  ASSERT_TRUE(usersFile().contains("clear-key-31"));
  registerProxies();
  EXPECT_EQ(users->currentUserId, 31);
  EXPECT_FALSE(usersFile().contains("clear-key-31"));
  // The file is clear of the key as soon as the proxies exist, while its arrival in the credential
  // store may take longer and is waited for.
  ASSERT_TRUE(waitFor([&] { return storedKey(31) == "clear-key-31"; }));
  ASSERT_NE(users->getUserData(31), nullptr);
  EXPECT_EQ(users->getUserData(31)->email(), "old@x.test");
}

}  // namespace
}  // namespace accounttest
