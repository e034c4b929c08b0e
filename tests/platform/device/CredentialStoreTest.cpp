/*
 * Exercises the credential store through its synchronous and asynchronous calls, mostly with the
 * in-memory backend forced on. The store is a single shared instance, so the fixture empties it
 * around each test and points application storage at a temporary folder. That folder is then
 * searched to show that a secret was not written to disk in readable form.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "platform/device/CredentialStore.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AppSettings.h"
#include "support/WaitUntil.h"

using platform::device::CredentialStore;
using platform::io::AppPaths;
using platform::io::AppSettings;
using testsupport::waitUntil;

namespace {

class CredentialStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppPaths::setStorageDir(storage_.path());
    store().setForceMemory(true);
    store().resetMemory();
  }
  // The store, settings and paths are shared across the process, so what a test forced must be
  // undone here or it would leak into the next one.
  void TearDown() override {
    store().setForceMemory(false);
    store().resetMemory();
    AppSettings::clearOverrides();
    AppPaths::resetOverrides();
  }
  static CredentialStore& store() { return CredentialStore::instance(); }

  // Looks for the secret as raw bytes, in hidden files and subfolders too. A file that cannot be
  // opened is skipped, and an encoded copy would not be found.
  bool anyFileHolds(const QString& folder, const QByteArray& secret) const {
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (f.open(QIODevice::ReadOnly) && f.readAll().contains(secret)) return true;
    }
    return false;
  }

  QTemporaryDir storage_;
};

TEST_F(CredentialStoreTest, MemoryStoreRoundTripsAndNeverWritesAFile) {
  const QString secret = QStringLiteral("k3y-é-密钥");
  EXPECT_TRUE(store().usesMemory());
  EXPECT_EQ(store().readSync("userkey").status, CredentialStore::Status::NotFound);
  EXPECT_TRUE(store().writeSync("userkey", secret).ok());
  const auto read = store().readSync("userkey");
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.secret, secret);
  // Writing an existing key replaces its value instead of failing.
  EXPECT_TRUE(store().writeSync("userkey", "second").ok());
  EXPECT_EQ(store().readSync("userkey").secret, "second");
  EXPECT_TRUE(store().removeSync("userkey").ok());
  EXPECT_EQ(store().readSync("userkey").status, CredentialStore::Status::NotFound);
  // Removing a missing key is reported as NotFound, so callers can tell it from a successful
  // removal.
  EXPECT_EQ(store().removeSync("userkey").status, CredentialStore::Status::NotFound);
  EXPECT_FALSE(anyFileHolds(storage_.path(), secret.toUtf8()));
}

TEST_F(CredentialStoreTest, AsyncAnswersComeLaterAndOnlyToLiveOwners) {
  // The shared pointer is only a lifetime token: an answer is delivered while it lives.
  auto owner = std::make_shared<int>(0);
  std::optional<CredentialStore::Result> written;
  store().write("k", "v", owner, [&](const CredentialStore::Result& r) { written = r; });
  EXPECT_FALSE(written.has_value()) << "never inside the call";
  ASSERT_TRUE(waitUntil([&] { return written.has_value(); }));
  EXPECT_TRUE(written->ok());

  bool heard = false;
  auto gone = std::make_shared<int>(0);
  store().read("k", gone, [&](const CredentialStore::Result&) { heard = true; });
  // Dropped after the request but before the event loop runs, so the answer is due when its owner
  // is already gone.
  gone.reset();
  std::optional<CredentialStore::Result> read;
  store().read("k", owner, [&](const CredentialStore::Result& r) { read = r; });
  // The second read has a live owner and gives the wait something to end on; the first was
  // requested earlier and must still be silent by then.
  ASSERT_TRUE(waitUntil([&] { return read.has_value(); }));
  EXPECT_EQ(read->secret, "v");
  EXPECT_FALSE(heard);
}

TEST_F(CredentialStoreTest, SettingForcesTheMemoryStore) {
  // Undoes the fixture's forcing; otherwise usesMemory would be true whatever the setting says.
  store().setForceMemory(false);
  AppSettings::setOverride(CredentialStore::kModeKey, "memory");
  EXPECT_TRUE(store().usesMemory());
}

#ifdef LAB_HAVE_KEYCHAIN
// Without a session bus no keychain service can answer: the store must notice and keep the
// secret in memory instead of failing or writing it anywhere.
TEST_F(CredentialStoreTest, FallsBackToMemoryWhereNoKeychainRuns) {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
    GTEST_SKIP() << "a session bus runs here; the real keychain must not be touched";
  }
  store().setForceMemory(false);
  AppSettings::setOverride(CredentialStore::kServiceKey, "physicslab-test");
  // Before the first operation the store still expects a keychain; the write below is what makes
  // it switch, and it still succeeds.
  EXPECT_FALSE(store().usesMemory());
  EXPECT_TRUE(store().writeSync("userkey", "fallback-secret", 6000).ok());
  EXPECT_TRUE(store().usesMemory());
  EXPECT_EQ(store().readSync("userkey").secret, "fallback-secret");
  EXPECT_FALSE(anyFileHolds(storage_.path(), "fallback-secret"));
}
#endif

}  // namespace
