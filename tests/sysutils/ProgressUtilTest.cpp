/*
 * Starts real child processes through ProgressUtil::exec and checks what its callbacks report: the
 * finish, output text, error text and a refused start. The callbacks only change locals of the
 * test, and the tests run the event loop through waitUntil before checking what comes later. A
 * wait whose condition is false throughout just runs the loop for its full time, so that a surplus
 * callback has the chance to show up. One short test at the end covers the runtime folder lookup.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/device/NativeProcess.h"
#include "platform/device/ProcessLauncher.h"
#include "support/WaitUntil.h"
#include "sysutils/ProgressUtil.h"
#include "sysutils/RuntimeUtil.h"

namespace {

using sysutils::ProgressUtil;

TEST(ProgressUtil, FinishAloneIsCalledOnceAtTheExit) {
  int finished = 0;
  auto process = ProgressUtil::exec("/bin/sh", {"-c", "exit 0"}, [&] { ++finished; });
  ASSERT_TRUE(process);
  ASSERT_TRUE(testsupport::waitUntil([&] { return finished > 0; }));
  testsupport::waitUntil([] { return false; }, 100);  // nothing more arrives
  EXPECT_EQ(finished, 1);
}

TEST(ProgressUtil, EachOutputChunkArrivesAsItsOwnText) {
  QStringList out;
  QStringList err;
  bool finished = false;
  // The program prints its second chunk only after the test has seen the first.
  QTemporaryDir dir;
  const QString flag = dir.path() + "/go";
  // The flag path follows the script, so the shell sees it as $0 and the folder name needs no
  // quoting. Until that file exists the script sleeps in steps of 10 ms, which keeps "one" and "二"
  // from arriving as a single chunk.
  auto process = ProgressUtil::exec(
      "/bin/sh",
      {"-c", "printf 'one'; while [ ! -e \"$0\" ]; do sleep 0.01; done; printf '二'; printf 'oops' >&2",
       flag},
      [&] { finished = true; }, [&](const QString& text) { out << text; },
      [&](const QString& text) { err << text; });
  ASSERT_TRUE(process);
  ASSERT_TRUE(testsupport::waitUntil([&] { return !out.isEmpty(); }));
  QFile(flag).open(QIODevice::WriteOnly);
  ASSERT_TRUE(testsupport::waitUntil([&] { return finished; }));
  EXPECT_EQ(out, (QStringList{"one", "二"}));
  EXPECT_EQ(err.join(QString()), "oops");
}

TEST(ProgressUtil, ArgumentsReachTheProgramUnchanged) {
  QString out;
  bool finished = false;
  ProgressUtil::exec(
      "/bin/echo", {"a b", "$HOME", "*"}, [&] { finished = true; },
      [&](const QString& text) { out += text; });
  ASSERT_TRUE(testsupport::waitUntil([&] { return finished; }));
  // A shell would have expanded $HOME and *. The joining spaces and the newline are echo's own.
  EXPECT_EQ(out, "a b $HOME *\n");
}

TEST(ProgressUtil, AMissingProgramStartsNothing) {
  bool finished = false;
  EXPECT_EQ(ProgressUtil::exec("/no/such/installer", {}, [&] { finished = true; }), nullptr);
  testsupport::waitUntil([] { return false; }, 50);
  EXPECT_FALSE(finished);
}

// A start the system refuses gives the caller no process: the self-update ends the program only
// after a successful start.
TEST(ProgressUtil, ARefusedStartGivesNoneAndNeverFinishes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Executable bits on bytes the system cannot run.
  const QString garbage = dir.filePath("garbage");
  {
    // The inner block closes the file, so its bytes are written out before the start is tried, and
    // the start cannot be refused merely because the file is still open for writing.
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x01\x02 not a program\n");
  }
  QFile::setPermissions(garbage, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ExeOwner);
  // Readable, not executable.
  const QString plain = dir.filePath("plain.sh");
  {
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
  }
  QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  struct Case {
    const char* what;
    QString path;
    bool reported;  // the system was asked and said no (a missing file is never tried)
  };
  const Case cases[] = {
      {"not executable", plain, true},
      {"not a program", garbage, true},
      {"missing", dir.filePath("absent"), false},
      {"a folder", dir.path(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int finished = 0;
    int failed = 0;
    auto process = ProgressUtil::exec(
        c.path, {}, [&] { ++finished; }, {}, {}, [&](const QString& error) {
          ++failed;
          EXPECT_FALSE(error.isEmpty());
        });
    EXPECT_EQ(process, nullptr);
    // Told before exec returned.
    EXPECT_EQ(failed, c.reported ? 1 : 0);
    testsupport::waitUntil([] { return false; }, 100);  // nothing more arrives
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(failed, c.reported ? 1 : 0);
    // The count is shared by all cases, so a refused start that stayed registered would also show
    // up in the next one.
    EXPECT_EQ(platform::device::ProcessLauncher::runningCount(), 0);
  }
}

// Every process the caller gets ends with exactly one finish, however it ends.
TEST(ProgressUtil, EveryStartedProcessFinishesExactlyOnce) {
  struct Case {
    const char* what;
    QString program;
    QStringList arguments;
    bool kill;
  };
  const Case cases[] = {
      {"exits", "/bin/sh", {"-c", "exit 0"}, false},
      {"fails", "/bin/sh", {"-c", "exit 7"}, false},
      {"crashes", "/bin/sh", {"-c", "kill -SEGV $$"}, false},
      {"is killed", "/bin/sleep", {"30"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int finished = 0;
    int failed = 0;
    auto process = ProgressUtil::exec(
        c.program, c.arguments, [&] { ++finished; }, {}, {}, [&](const QString&) { ++failed; });
    ASSERT_TRUE(process);
    // The sleep lasts 30 s and waitUntil gives up after 20 s, so this case can pass only through
    // the kill, not by a natural exit.
    if (c.kill) process->kill();
    ASSERT_TRUE(testsupport::waitUntil([&] { return finished > 0; }));
    testsupport::waitUntil([] { return false; }, 100);  // nothing more arrives
    EXPECT_EQ(finished, 1);
    // A non-zero exit code or a death by signal is still a finish; the failure callback is for
    // starts that were refused.
    EXPECT_EQ(failed, 0);
  }
}

TEST(RuntimeUtil, NoRuntimeFolderOnThisSystem) {
  EXPECT_FALSE(sysutils::RuntimeUtil::getRuntimeDir().has_value());
}

}  // namespace
