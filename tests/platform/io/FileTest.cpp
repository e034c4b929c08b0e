/*
 * Runs the file helpers against real files in a temporary folder and the address mapping against
 * folders chosen by the test. The FileTest cases build their input with File::writeAtomic and then
 * check both the returned value and what is left on disk, so most of them also depend on that
 * write working. The AppPaths overrides are set through static calls and would outlive a test, so
 * the second fixture clears them when a test ends. The write failures that need a size limit or
 * folder permissions are provoked on Linux only.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "platform/io/AppPaths.h"
#include "platform/io/File.h"

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

using platform::io::AppPaths;
using platform::io::File;

namespace {

// gtest builds a new fixture object for each test, so every case starts with an empty folder that
// QTemporaryDir deletes again with its contents.
class FileTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
  // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot would
  // still show up in the exact comparisons below.
  QStringList entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QTemporaryDir dir_;
};

TEST_F(FileTest, ReadsWhatWasWrittenAndNothingForMissingFiles) {
  // The explicit length is needed: without it the constructor stops at the NUL and keeps one byte
  // of the six. The 0xFF byte and the CR LF pair would show any text decoding or line-end
  // translation.
  const QByteArray bytes("a\0b\xff\r\n", 6);
  ASSERT_TRUE(File::writeAtomic(path("f.bin"), bytes));
  EXPECT_EQ(File::readBytes(path("f.bin")), bytes);
  EXPECT_FALSE(File::readBytes(path("missing.bin")).has_value());
  EXPECT_FALSE(File::readBytes(dir_.path()).has_value()) << "a folder is not a file";
  EXPECT_FALSE(File::readBytes(QString()).has_value());
  // Over the limit reads as nothing rather than a part.
  EXPECT_FALSE(File::readBytes(path("f.bin"), 5).has_value());
  // The limit is inclusive: six bytes pass a limit of 6 and fail one of 5.
  EXPECT_EQ(File::readBytes(path("f.bin"), 6), bytes);
}

TEST_F(FileTest, TextDropsByteOrderMarkAndDecodesUtf8) {
  // The first three bytes are the UTF-8 byte-order mark; E7 94 B5 is the single character 电, so
  // the result must have neither a leading mark nor three separate characters.
  ASSERT_TRUE(File::writeAtomic(path("t.xml"), "\xEF\xBB\xBF<root>\xE7\x94\xB5</root>"));
  EXPECT_EQ(File::readText(path("t.xml")), QStringLiteral("<root>电</root>"));
}

TEST_F(FileTest, WriteCreatesMissingFoldersAndReplacesWholly) {
  const QString target = path("a/b/c/exp.noteVO");
  ASSERT_TRUE(File::writeAtomic(target, "a much longer first content"));
  // The second content is shorter on purpose: writing over the old bytes in place would leave the
  // tail of the first text after "short".
  ASSERT_TRUE(File::writeAtomic(target, "short"));
  EXPECT_EQ(File::readBytes(target), QByteArray("short"));
  EXPECT_EQ(entries(path("a/b/c")), QStringList{"exp.noteVO"}) << "no temporary file is left";

  // With folder creation turned off the write must fail with a message, and it must not leave the
  // folder "x" behind as a side effect.
  const auto refused = File::writeAtomic(path("x/y.txt"), "z", /*createFolders=*/false);
  EXPECT_FALSE(refused.ok);
  EXPECT_FALSE(refused.error.isEmpty());
  EXPECT_FALSE(File::exists(path("x")));
}

// Each case makes a write fail; the file that was there must stay whole and no temporary file
// may be left beside it.
TEST_F(FileTest, FailedWriteLeavesOldFileWhole) {
  const QByteArray old = "old content that must survive";
  // 1 << 20 is 1 MiB, sixteen times the 64 KiB limit set below, so the write cannot finish under
  // it.
  const QByteArray big(1 << 20, 'n');

  {  // A folder stands where the file would go.
    // The inner folder makes "folder" non-empty and shows afterwards that its contents were not
    // touched.
    ASSERT_TRUE(QDir().mkpath(path("folder/inner")));
    EXPECT_FALSE(File::writeAtomic(path("folder"), "x").ok);
    EXPECT_TRUE(File::isFolder(path("folder/inner")));
  }
#ifdef Q_OS_LINUX
  {  // The disk fills during the write (a file-size limit gives the same error as a full disk).
    const QString target = path("limited/data.bin");
    // The old file is written before the limit is lowered.
    ASSERT_TRUE(File::writeAtomic(target, old));
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Past the limit the system sends SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write returns an error that File can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user may
    // raise the soft one again afterwards.
    limited.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    const auto result = File::writeAtomic(target, big);
    // The limit and the signal handler belong to the whole process, so both are restored before
    // the checks run and write their output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(File::readBytes(target), old);
    EXPECT_EQ(entries(path("limited")), QStringList{"data.bin"});
  }
  if (geteuid() != 0) {  // A read-only folder (root writes anyway, so only as a user).
    const QString folder = path("readonly");
    ASSERT_TRUE(File::writeAtomic(folder + "/data.bin", old));
    // Without write permission on the folder no new entry can be created or renamed in it. The
    // execute bit stays so that the path can still be entered.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(File::writeAtomic(folder + "/data.bin", big).ok);
    // Write permission has to come back, or the temporary folder could not be emptied when the
    // test ends.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(File::readBytes(folder + "/data.bin"), old);
    EXPECT_EQ(entries(folder), QStringList{"data.bin"});
  }
#endif
}

TEST_F(FileTest, RemoveDeletesFilesAndFoldersButRefusesUnsafePaths) {
  ASSERT_TRUE(File::writeAtomic(path("tree/a/1.txt"), "1"));
  ASSERT_TRUE(File::writeAtomic(path("tree/2.txt"), "2"));
  EXPECT_TRUE(File::remove(path("tree/2.txt")));
  EXPECT_FALSE(File::exists(path("tree/2.txt")));
  EXPECT_TRUE(File::remove(path("tree")));
  EXPECT_FALSE(File::exists(path("tree")));
  EXPECT_FALSE(File::remove(path("tree"))) << "nothing left to remove";

  // An empty path, a relative one, which would depend on the current folder, and the file system
  // root are all refused.
  EXPECT_FALSE(File::remove(QString()));
  EXPECT_FALSE(File::remove(QStringLiteral("relative/path")));
  EXPECT_FALSE(File::remove(QStringLiteral("/")));

  // A link goes; what it points to stays.
  ASSERT_TRUE(File::writeAtomic(path("kept/inside.txt"), "k"));
  // The link points to a folder: a recursive removal that followed it would delete inside.txt.
  ASSERT_TRUE(QFile::link(path("kept"), path("link")));
  EXPECT_TRUE(File::remove(path("link")));
  EXPECT_TRUE(File::isFile(path("kept/inside.txt")));
}

TEST_F(FileTest, ListsFilesByExtensionAndFoldersSorted) {
  // The first two names match whatever their case. "noteVO" has no dot and so no extension, and
  // "d.noteVO.tmp" ends in a different one.
  for (const char* name : {"b.noteVO", "a.NOTEVO", "c.txt", "noteVO", "d.noteVO.tmp"}) {
    ASSERT_TRUE(File::writeAtomic(path(name), "x"));
  }
  // A folder whose name carries the extension must appear among the folders and not among the
  // files.
  ASSERT_TRUE(File::makeFolders(path("z.noteVO")));
  ASSERT_TRUE(File::makeFolders(path("user2")));
  EXPECT_EQ(File::listFiles(dir_.path(), "noteVO"), (QStringList{"a.NOTEVO", "b.noteVO"}));
  // The extension may be given with or without its dot.
  EXPECT_EQ(File::listFiles(dir_.path(), ".noteVO"), (QStringList{"a.NOTEVO", "b.noteVO"}));
  EXPECT_EQ(File::listFiles(dir_.path()).size(), 5);
  EXPECT_EQ(File::listFolders(dir_.path()), (QStringList{"user2", "z.noteVO"}));
  EXPECT_TRUE(File::listFiles(path("missing"), "noteVO").isEmpty());
}

TEST_F(FileTest, HiddenFollowsTheDotRule) {
  // Neither file is created, so the name alone decides.
  EXPECT_TRUE(File::isHidden(path(".update.bin")));
  EXPECT_FALSE(File::isHidden(path("update.bin")));
  EXPECT_FALSE(File::isHidden(QString()));
}

class AppPathsTest : public ::testing::Test {
 protected:
  void TearDown() override { AppPaths::resetOverrides(); }
};

TEST_F(AppPathsTest, AppAddressesMapIntoTheApplicationFolderOnly) {
  AppPaths::setAppDir("/opt/lab");
  struct Case {
    const char* address;
    const char* expected;
  } cases[] = {
      {"app:///conf/conf-elec.xml", "/opt/lab/conf/conf-elec.xml"},
      {"app:///sounds/../conf/version.xml", "/opt/lab/conf/version.xml"},
      {"app:///../etc/passwd", ""},
      {"app:///conf/../../lab2/x", ""},
      {"/home/u/.local/share/lab/1/2.noteVO", "/home/u/.local/share/lab/1/2.noteVO"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppPaths::resolve(c.address), QString::fromUtf8(c.expected)) << c.address;
  }
  EXPECT_TRUE(AppPaths::isAppAddress("app:///x"));
  EXPECT_FALSE(AppPaths::isAppAddress("/x"));
}

TEST_F(AppPathsTest, FoldersDefaultToTheSystemsAndCanBeOverridden) {
  // No override is set yet, so this is the folder of the running test program.
  EXPECT_EQ(AppPaths::appDir(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
  EXPECT_FALSE(AppPaths::storageDir().isEmpty());
  // The trailing slash must be gone when the folder is read back.
  AppPaths::setStorageDir("/tmp/store/");
  AppPaths::setDocumentsDir("/tmp/docs");
  EXPECT_EQ(AppPaths::storageDir(), "/tmp/store");
  EXPECT_EQ(AppPaths::documentsDir(), "/tmp/docs");
}

}  // namespace
