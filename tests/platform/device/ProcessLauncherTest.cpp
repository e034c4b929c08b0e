/*
 * Runs real system programs through the launcher and checks the output, error text and exit that
 * its callbacks report. exec returns null when nothing could be started; otherwise the callbacks
 * arrive later, so the tests wait for a condition before they look at the results. Capture gathers
 * the callbacks of one process. The count of running processes is checked as well, since a
 * finished process must leave it even when nobody listens.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "platform/device/ProcessLauncher.h"
#include "support/WaitUntil.h"

using platform::device::NativeProcess;
using platform::device::ProcessLauncher;
using testsupport::waitUntil;

namespace {

// The callbacks hold this object's address, so it has to stay in place, uncopied, for as long as
// the process may still report.
struct Capture {
  QStringList output;
  QStringList errors;
  std::optional<NativeProcess::Exit> exit;
  // Counted apart from the optional, which would hide a second exit report by overwriting the
  // first.
  int exits = 0;

  NativeProcess::Callbacks callbacks() {
    // The three lambdas are matched by position: exit, output, errors.
    return {[this](const NativeProcess::Exit& e) {
              exit = e;
              ++exits;
            },
            [this](const QString& text) { output << text; },
            [this](const QString& text) { errors << text; }};
  }
};

TEST(ProcessLauncherTest, CapturesOutputAndExitCode) {
  auto owner = std::make_shared<int>(0);
  Capture echo;
  // No shell stands in between, so $HOME arrives as plain text instead of being expanded.
  auto process =
      ProcessLauncher::exec("/bin/echo", {"hello", "世界", "$HOME"}, owner, echo.callbacks());
  ASSERT_TRUE(process);
  ASSERT_TRUE(waitUntil([&] { return echo.exit.has_value(); }));
  EXPECT_EQ(echo.output.join(""), "hello 世界 $HOME\n") << "arguments go through unchanged";
  EXPECT_EQ(echo.exit->exitCode, 0);
  EXPECT_FALSE(echo.exit->crashed);
  EXPECT_EQ(echo.exits, 1);
  EXPECT_FALSE(process->isRunning());

  Capture failing;
  // The returned pointer is dropped at once and the exit still arrives, so a caller need not hold
  // the process to hear from it.
  ASSERT_TRUE(ProcessLauncher::exec("/bin/sh", {"-c", "echo oops >&2; exit 3"}, owner,
                                    failing.callbacks()));
  ASSERT_TRUE(waitUntil([&] { return failing.exit.has_value(); }));
  EXPECT_EQ(failing.exit->exitCode, 3);
  EXPECT_EQ(failing.errors.join(""), "oops\n");
  EXPECT_TRUE(failing.output.isEmpty());
  EXPECT_EQ(ProcessLauncher::runningCount(), 0);
}

TEST(ProcessLauncherTest, EachArrivalOfOutputIsOneCall) {
  // The program prints its second chunk only after the test has seen the first.
  QTemporaryDir dir;
  // With sh -c, the first argument after the script becomes $0, so the loop in the script waits
  // for this path to exist.
  const QString flag = dir.path() + "/go";
  Capture capture;
  ASSERT_TRUE(ProcessLauncher::exec(
      "/bin/sh",
      {"-c", "printf first; while [ ! -e \"$0\" ]; do sleep 0.01; done; printf second", flag}, {},
      capture.callbacks()));
  ASSERT_TRUE(waitUntil([&] { return !capture.output.isEmpty(); }));
  // Creating the file is enough to end the loop; the temporary QFile closes it at the end of the
  // statement.
  QFile(flag).open(QIODevice::WriteOnly);
  ASSERT_TRUE(waitUntil([&] { return capture.exit.has_value(); }));
  EXPECT_EQ(capture.output, (QStringList{"first", "second"}));
}

TEST(ProcessLauncherTest, MissingProgramStartsNothing) {
  Capture capture;
  EXPECT_EQ(ProcessLauncher::exec("/no/such/program", {}, {}, capture.callbacks()), nullptr);
  EXPECT_EQ(ProcessLauncher::exec("", {}, {}, capture.callbacks()), nullptr);
  EXPECT_FALSE(ProcessLauncher::startDetached("/no/such/program", {}));
  EXPECT_EQ(ProcessLauncher::runningCount(), 0);
  EXPECT_EQ(capture.exits, 0);
}

TEST(ProcessLauncherTest, GoneOwnerHearsNothingAndTheProcessIsStillReaped) {
  Capture capture;
  auto owner = std::make_shared<int>(0);
  auto process = ProcessLauncher::exec("/bin/echo", {"unheard"}, owner, capture.callbacks());
  ASSERT_TRUE(process);
  // The owner goes before the first wait, so neither the output nor the exit may reach the
  // capture, though the process still runs to its end.
  owner.reset();
  ASSERT_TRUE(waitUntil([&] { return !process->isRunning(); }));
  EXPECT_EQ(ProcessLauncher::runningCount(), 0);
  EXPECT_TRUE(capture.output.isEmpty());
  EXPECT_EQ(capture.exits, 0);
}

TEST(ProcessLauncherTest, KilledProcessReportsACrash) {
  Capture capture;
  auto process = ProcessLauncher::exec("/bin/sleep", {"30"}, {}, capture.callbacks());
  ASSERT_TRUE(process);
  // Waits for a process id so that there is a process to kill.
  ASSERT_TRUE(waitUntil([&] { return process->processId() > 0; }));
  process->kill();
  ASSERT_TRUE(waitUntil([&] { return capture.exit.has_value(); }));
  EXPECT_TRUE(capture.exit->crashed);
  EXPECT_EQ(capture.exits, 1);
}

}  // namespace
