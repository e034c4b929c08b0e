#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "platform/io/AppPaths.h"
#include "sysutils/FileLoadUtil.h"

namespace {

using platform::io::AppPaths;
using sysutils::FileLoadUtil;

// The marker text keeps a missing file apart from an empty one.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FileLoadUtilTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a folder.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  void TearDown() override { AppPaths::resetOverrides(); }
  QString path(const QString& relative) const { return dir_.path() + "/" + relative; }
  QTemporaryDir dir_;
};

TEST_F(FileLoadUtilTest, LoadReadsInstallFilesWholeAndGivesNoneWithoutAFile) {
  AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
  const auto bytes = FileLoadUtil::load(QStringLiteral("app:///conf/version.xml"));
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, readAll(QStringLiteral(LAB_APP_DIR "/conf/version.xml")));
  EXPECT_FALSE(FileLoadUtil::load(QStringLiteral("app:///conf/no-such-file.xml")).has_value());
  EXPECT_FALSE(FileLoadUtil::load(path("nothing/here.noteVO")).has_value());
  EXPECT_FALSE(FileLoadUtil::load(dir_.path()).has_value());  // a folder is no file
}

TEST_F(FileLoadUtilTest, WriteLeavesExactlyTheNewBytes) {
  struct Case {
    const char* label;
    const char* target;
    // The {} rows are null and write nothing first. The 5000 old bytes would leave a tail of 4990
    // behind the new 10 if the file were not cut.
    QByteArray before;  // written first when not null
  } cases[] = {
      {"new file", "a.noteVO", {}},
      {"over a longer file", "b.noteVO", QByteArray(5000, 'x')},
      {"into missing folders", "user1/sub/c.noteVO", {}},
  };
  // The length is given because the first byte is zero, which would end a plain C string at once.
  const QByteArray bytes("\x00\x01payload\xFF", 10);
  for (const Case& c : cases) {
    const QString target = path(QString::fromUtf8(c.target));
    if (!c.before.isNull()) {
      ASSERT_TRUE(FileLoadUtil::write(c.before, target)) << c.label;
    }
    const auto result = FileLoadUtil::write(bytes, target);
    EXPECT_TRUE(result.ok) << c.label << ": " << result.error.toStdString();
    EXPECT_EQ(readAll(target), bytes) << c.label;
    EXPECT_EQ(FileLoadUtil::load(target).value_or(QByteArray()), bytes) << c.label;
  }
}

TEST_F(FileLoadUtilTest, RefusedWritesReportFailureAndWriteNothing) {
  // Makes the test folder the install folder, so conf/x.xml can be looked for on disk.
  AppPaths::setAppDir(dir_.path());
  QFile::remove(path(".hidden"));
  struct Case {
    const char* label;
    QString address;
    QString checkPath;
  } cases[] = {
      {"hidden file", path(".hidden"), path(".hidden")},
      {"install folder", QStringLiteral("app:///conf/x.xml"), path("conf/x.xml")},
      {"empty address", QString(), QString()},
  };
  for (const Case& c : cases) {
    const auto result = FileLoadUtil::write("data", c.address);
    EXPECT_FALSE(result.ok) << c.label;
    EXPECT_FALSE(result.error.isEmpty()) << c.label;
    if (!c.checkPath.isEmpty()) {
      EXPECT_FALSE(QFile::exists(c.checkPath)) << c.label;
    }
  }
}

// The disk fills up in the middle of a write: simulated with a file-size limit, which holds for
// every user.
TEST_F(FileLoadUtilTest, AFailingWriteKeepsTheOldFileWholeAndReportsFailure) {
  const QString target = path("saved.noteVO");
  const QByteArray old("old content");
  ASSERT_TRUE(FileLoadUtil::write(old, target));

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process; ignored, the write past the limit returns an error
  // instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lowers just the soft limit, which can be raised again without privileges. The write of 1 MiB
  // passes 4096 bytes and fails midway.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto result = FileLoadUtil::write(QByteArray(1 << 20, 'n'), target);
  // Restored before the checks, so their own output is not limited.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(result.ok);
  EXPECT_EQ(readAll(target), old);
  // Nothing half-written is left beside it.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"saved.noteVO"});
}

}  // namespace
