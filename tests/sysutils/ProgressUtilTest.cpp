#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/device/NativeProcess.h"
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
  EXPECT_EQ(out, "a b $HOME *\n");
}

TEST(ProgressUtil, AMissingProgramStartsNothing) {
  bool finished = false;
  EXPECT_EQ(ProgressUtil::exec("/no/such/installer", {}, [&] { finished = true; }), nullptr);
  testsupport::waitUntil([] { return false; }, 50);
  EXPECT_FALSE(finished);
}

TEST(ProgressUtil, ARefusedStartIsReportedNotFinished) {
  // A file that exists but cannot be run.
  const QString notExecutable = QStringLiteral(LAB_SOURCE_DIR) + "/CMakeLists.txt";
  bool finished = false;
  QString error;
  bool failed = false;
  auto process = ProgressUtil::exec(
      notExecutable, {}, [&] { finished = true; }, {}, {},
      [&](const QString& e) {
        failed = true;
        error = e;
      });
  ASSERT_TRUE(testsupport::waitUntil([&] { return failed; }));
  EXPECT_FALSE(finished);
  EXPECT_FALSE(error.isEmpty());
  (void)process;
}

TEST(RuntimeUtil, NoRuntimeFolderOnThisSystem) {
  EXPECT_FALSE(sysutils::RuntimeUtil::getRuntimeDir().has_value());
}

}  // namespace
