// The self-update of Windows builds against a local update feed: which platforms act, the
// version rule, and the checksum that decides whether a downloaded package is ever run.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>

#include "physics/OS.h"
#include "physics/Version.h"
#include "physics/account/AccountKit.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/command/CheckUpdateCommand.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/DeviceInfo.h"
#include "platform/io/File.h"
#include "platform/mvc/Notification.h"

namespace {

using physics::AppStr;
using physics::OS;
using physics::command::CheckUpdateCommand;
using physics::model::URLRequestProxy;
using testsupport::LocalHttpServer;

// The package lies in the feed's folder, so the bare file name in the feed must resolve to this
// path.
const QByteArray FEED = "/physics/update-win.xml";
const QByteArray PACKAGE = "/physics/lab-9.9.9.pkg";

// Gives 64 lower-case hex digits; tests change the case or cut the text to try the comparison.
QString sha256(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Runs the update check with its two final steps replaced: starting the installer and ending the
// program only leave entries in lists. A test serves a feed, calls check, answers the question if
// one is shown, and reads from installerRuns and exits what would have happened.
class SelfUpdateTest : public accounttest::AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    platform::io::AppSettings::setOverride(
        QString::fromLatin1(physics::model::UrlPathStr::kUpdateFeedKey),
        server.url(QString::fromLatin1(FEED)).toString());
    // Follows the override, so that the feed address is taken from the new setting.
    physics::model::UrlPathStr::resetForTests();
    // Reads installerStarts at the moment of the call, so a test may still set it to false after
    // SetUp.
    CheckUpdateCommand::setInstallerStarterForTests([this](const QString& path) {
      installerRuns << path;
      return installerStarts;
    });
    // Without this handler an accepted update would end the test program itself.
    platform::device::AppLifecycle::setExitHandler([this](int code) { exits << code; });
    packageBytes = QByteArray("new lab package ") + QByteArray(5000, 'p');
    LocalHttpServer::Response package;
    package.body = packageBytes;
    server.route(PACKAGE, package);
  }
  // Both replacements hold this, so they are taken out while the test object still exists.
  void TearDown() override {
    CheckUpdateCommand::setInstallerStarterForTests({});
    platform::device::AppLifecycle::resetExitHandler();
    AccountTest::TearDown();
  }

  // One arg call fills the three places together, so a percent sign in one value is not taken for
  // a place mark. A null checksum gives an empty sha256 attribute.
  void serveFeed(const QString& version, const QString& checksum,
                 const QString& file = QStringLiteral("lab-9.9.9.pkg")) {
    replyRaw(FEED, QStringLiteral("<update version=\"%1\" file=\"%2\" sha256=\"%3\"/>")
                       .arg(version, file, checksum)
                       .toUtf8());
  }
  // One start-up check on a platform, waited out.
  void check(const QString& os = OS::WINDOWS) {
    platform::device::DeviceInfo::setOsTypeOverride(os);
    CheckUpdateCommand().execute(platform::mvc::Notification(QStringLiteral("START_UP")));
    // The pending count is zero before a request starts as well as after it ends, so a short fixed
    // wait comes first to let the feed request get under way.
    waitFor([] { return false; }, 150);
    waitFor([] { return platform::net::HttpClient::instance().pendingCount() == 0; });
    // The feed's answer may lead to a second request, for the package, so the pause and the wait
    // are repeated.
    waitFor([] { return false; }, 50);
    waitFor([] { return platform::net::HttpClient::instance().pendingCount() == 0; });
  }

  QByteArray packageBytes;
  QStringList installerRuns;
  // What the replaced installer start reports back: true for started, false for failed.
  bool installerStarts = true;
  QList<int> exits;
};

class PlatformTest : public SelfUpdateTest,
                     public ::testing::WithParamInterface<std::pair<QString, bool>> {};

// Version 0.0.1 keeps the package out of play, so the number of feed requests alone shows whether
// the platform acts. WINDOWS8 is a value of its own and doesn't count as WINDOWS.
TEST_P(PlatformTest, OnlyWindowsReadsTheFeed) {
  const auto& [os, acts] = GetParam();
  serveFeed(QStringLiteral("0.0.1"), sha256(packageBytes));
  check(os);
  EXPECT_EQ(requests(FEED), acts ? 1 : 0);
  EXPECT_EQ(requests(PACKAGE), 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformTest,
                         ::testing::Values(std::pair{OS::WINDOWS, true},
                                           std::pair{OS::WINDOWS8, false},
                                           std::pair{OS::LINUX, false}, std::pair{OS::MAC, false},
                                           std::pair{OS::ANDROID, false},
                                           std::pair{OS::IOS, false}));

// The question asked before a verified package is installed, or none.
std::shared_ptr<physics::view::alert::AlertViewAbstract> updateQuestion() {
  const auto shown = physics::command::AlertViewCommand::alertViewAbstract();
  // Other alerts use the same slot, so the title decides. An alert without a title field is sorted
  // out before its text is read.
  if (!shown || !shown->titleTextField() ||
      shown->titleTextField()->text() != CheckUpdateCommand::UPDATE_TITLE) {
    return nullptr;
  }
  return shown;
}

TEST_F(SelfUpdateTest, VerifiedNewerPackageWaitsForTheUsersYesThenInstallsAndEnds) {
  // The checksum is served in capitals to show that the case of the hex digits doesn't matter.
  serveFeed(QStringLiteral("9.9.9"), sha256(packageBytes).toUpper());
  check();
  EXPECT_EQ(requests(FEED), 1);
  ASSERT_EQ(requests(PACKAGE), 1) << "a bare file name is fetched from the feed's own folder";
  const QString path = CheckUpdateCommand::packagePath();
  EXPECT_EQ(QFileInfo(path).dir().absolutePath(),
            QDir(platform::io::AppPaths::storageDir()).absolutePath());
  // The package is already complete on disk while the question is still open.
  EXPECT_EQ(platform::io::File::readBytes(path), packageBytes);
  // Ending the program would lose the bench's unsaved work: nothing runs before the answer.
  const auto question = updateQuestion();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->bodyTextField()->text(), CheckUpdateCommand::UPDATE_QUESTION);
  EXPECT_TRUE(installerRuns.isEmpty());
  EXPECT_TRUE(exits.isEmpty());

  tapCentreOf(*question->okButtonView());
  // The installer gets the path with the platform's own separators, exactly once, and the program
  // then ends with code 0.
  EXPECT_EQ(installerRuns, QStringList{QDir::toNativeSeparators(path)});
  EXPECT_EQ(exits, QList<int>{0});
}

TEST_F(SelfUpdateTest, CancelledUpdateKeepsTheProgramAndItsBench) {
  serveFeed(QStringLiteral("9.9.9"), sha256(packageBytes));
  check();
  const auto question = updateQuestion();
  ASSERT_NE(question, nullptr);
  tapCentreOf(*question->cancelButtonView());
  EXPECT_EQ(physics::command::AlertViewCommand::alertViewAbstract(), nullptr);
  EXPECT_TRUE(benchTakesTouches());
  EXPECT_TRUE(installerRuns.isEmpty());
  EXPECT_TRUE(exits.isEmpty());
  // Cancelling gives up the installation only; the downloaded file stays where it was.
  EXPECT_EQ(platform::io::File::readBytes(CheckUpdateCommand::packagePath()), packageBytes);
}

struct Unverified {
  const char* name;
  QString checksum;
};

class UnverifiedPackageTest : public SelfUpdateTest,
                              public ::testing::WithParamInterface<Unverified> {};

// A package that fails the check is downloaded and kept, but there is no installer start and no
// exit. The prompt must name the file's full path in the platform's own form.
TEST_P(UnverifiedPackageTest, IsKeptNeverRunAndTheUserIsToldWhereItIs) {
  serveFeed(QStringLiteral("9.9.9"), GetParam().checksum);
  check();
  ASSERT_EQ(requests(PACKAGE), 1);
  EXPECT_TRUE(installerRuns.isEmpty());
  EXPECT_TRUE(exits.isEmpty());
  const QString path = CheckUpdateCommand::packagePath();
  EXPECT_EQ(platform::io::File::readBytes(path), packageBytes);
  EXPECT_TRUE(prompt().contains(QDir::toNativeSeparators(path))) << prompt().toStdString();
}

// Each row fails differently: no checksum, a well-formed one of other bytes, one of 63 digits
// instead of 64, and one of the right length that isn't hex.
INSTANTIATE_TEST_SUITE_P(Checksums, UnverifiedPackageTest,
                         ::testing::Values(Unverified{"Missing", QString()},
                                           Unverified{"OfOtherBytes", sha256("other bytes")},
                                           Unverified{"Truncated", sha256("x").left(63)},
                                           Unverified{"NotHex", QString(64, QLatin1Char('z'))}),
                         [](const ::testing::TestParamInfo<Unverified>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(SelfUpdateTest, InstallerThatCannotStartLeavesTheProgramRunning) {
  installerStarts = false;
  serveFeed(QStringLiteral("9.9.9"), sha256(packageBytes));
  check();
  const auto question = updateQuestion();
  ASSERT_NE(question, nullptr);
  tapCentreOf(*question->okButtonView());
  // One attempt was made, so the missing exit comes from the reported failure and not from a
  // skipped start. The prompt then tells where the package is.
  EXPECT_EQ(installerRuns.size(), 1);
  EXPECT_TRUE(exits.isEmpty());
  EXPECT_TRUE(prompt().contains(QDir::toNativeSeparators(CheckUpdateCommand::packagePath())));
}

// The first feed carries the running version itself, so the test holds whatever that version is.
// The others have no version, broken XML, no XML or no content, and a 404 follows the loop. The
// package count is never reset, so it must stay zero through all of them.
TEST_F(SelfUpdateTest, NoNewerVersionOrNoFeedDownloadsNothing) {
  for (const QByteArray& feed :
       {QStringLiteral("<update version=\"%1\" file=\"lab-9.9.9.pkg\"/>")
            .arg(physics::Version::getVersion())
            .toUtf8(),
        QByteArray("<update file=\"lab-9.9.9.pkg\"/>"), QByteArray("<update version="),
        QByteArray("not xml at all"), QByteArray()}) {
    SCOPED_TRACE(feed.toStdString());
    replyRaw(FEED, feed);
    check();
    EXPECT_EQ(requests(PACKAGE), 0);
  }
  replyRaw(FEED, {}, 404);
  check();
  EXPECT_EQ(requests(PACKAGE), 0);
  EXPECT_TRUE(installerRuns.isEmpty());
  EXPECT_TRUE(exits.isEmpty());
}

TEST_F(SelfUpdateTest, FeedOutsideHttpsIsNeverAsked) {
  for (const char* address : {"http://updates.example.org/physics/update-win.xml",
                              "ftp://127.0.0.1/physics/update-win.xml"}) {
    platform::io::AppSettings::setOverride(
        QString::fromLatin1(physics::model::UrlPathStr::kUpdateFeedKey),
        QString::fromLatin1(address));
    physics::model::UrlPathStr::resetForTests();
    platform::device::DeviceInfo::setOsTypeOverride(OS::WINDOWS);
    CheckUpdateCommand().execute(platform::mvc::Notification(QStringLiteral("START_UP")));
    // Looked at straight after the command, without check() and its waits: a refused address must
    // not even leave a request pending. The ftp row shows that a loopback host doesn't excuse
    // another scheme.
    EXPECT_EQ(platform::net::HttpClient::instance().pendingCount(), 0) << address;
  }
}

// Number parts compare as numbers: 1.0.10 is newer than 1.0.9 and 10.0 newer than 2.0, though
// plain text order says the opposite. When all shared parts are equal the longer version wins, as
// 1.2.1 over 1.2. An empty feed version is never newer, and parts such as 0b and 0c go by text
// order.
TEST(UpdateRules, VersionsArePartByPartNumbersAndOtherTextsCompareAsText) {
  struct Case {
    const char* running;
    const char* feed;
    bool newer;
  } cases[] = {
      {"1.0.3", "1.0.3", false}, {"1.0.3", "1.0.4", true},   {"1.0.4", "1.0.3", false},
      {"1.0.9", "1.0.10", true}, {"1.0.10", "1.0.9", false}, {"1.2", "1.2.1", true},
      {"1.2.1", "1.2", false},   {"2.0", "10.0", true},      {"1.0.3", "", false},
      {"1.0b", "1.0c", true},    {"1.0c", "1.0b", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        CheckUpdateCommand::isNewer(QString::fromLatin1(c.running), QString::fromLatin1(c.feed)),
        c.newer)
        << c.running << " -> " << c.feed;
  }
}

// The file name replaces the last part of the feed's address, and a name with a folder in it leads
// below the feed's folder.
TEST(UpdateRules, PackageLiesInTheFeedsFolder) {
  const QUrl feed(QStringLiteral("https://example.org/physics/update-win.xml"));
  EXPECT_EQ(CheckUpdateCommand::packageUrl(feed, QStringLiteral("lab.pkg")).toString(),
            QStringLiteral("https://example.org/physics/lab.pkg"));
  EXPECT_EQ(CheckUpdateCommand::packageUrl(feed, QStringLiteral("win/lab.pkg")).toString(),
            QStringLiteral("https://example.org/physics/win/lab.pkg"));
}

TEST(UpdateRules, ChecksumMustBeTheWholeSha256OfTheBytes) {
  const QByteArray bytes("package");
  const QString hex =
      QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
  EXPECT_TRUE(CheckUpdateCommand::checksumMatches(bytes, hex));
  EXPECT_TRUE(CheckUpdateCommand::checksumMatches(bytes, hex.toUpper()));
  EXPECT_FALSE(CheckUpdateCommand::checksumMatches(bytes + "x", hex));
  // The first half of the right digest must not pass, so a comparison by prefix would be wrong.
  EXPECT_FALSE(CheckUpdateCommand::checksumMatches(bytes, hex.left(32)));
  EXPECT_FALSE(CheckUpdateCommand::checksumMatches(bytes, QString()));
  const QString md5 =
      QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
  // A true digest of the same bytes, but by MD5 and so only 32 digits long; it must not stand in
  // for SHA-256.
  EXPECT_FALSE(CheckUpdateCommand::checksumMatches(bytes, md5));
}

}  // namespace
