/*
 * Checks the device helpers: system type, screen values, back key, exit handling, connectivity and
 * the search for a runtime folder. Most of them answer from the machine unless an override or a
 * setting is present, so the tests force values and compare the answers with the native ones. The
 * expected native values assume a Linux desktop. The runtime search takes its system description
 * and folder check as arguments, which lets Mac and Windows layouts be tried without those
 * systems.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>
#include <limits>

#include "platform/device/AppLifecycle.h"
#include "platform/device/BackKey.h"
#include "platform/device/Connectivity.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/RuntimeInfo.h"
#include "platform/io/AppSettings.h"

using platform::device::AppLifecycle;
using platform::device::BackKey;
using platform::device::Connectivity;
using platform::device::DeviceInfo;
using platform::device::RuntimeInfo;
using platform::io::AppSettings;

namespace {

class DeviceInfoTest : public ::testing::Test {
 protected:
  // Overrides and handlers are process-wide. Removing the handlers also matters because their
  // callbacks capture local variables of a test that has ended.
  void TearDown() override {
    DeviceInfo::setOsTypeOverride({});
    AppSettings::clearOverrides();
    BackKey::clearHandler();
    AppLifecycle::resetExitHandler();
  }
};

TEST_F(DeviceInfoTest, OsTypeIsLinuxOnThisDesktopAndCanBeForced) {
  EXPECT_EQ(DeviceInfo::nativeOsType(), "linux");
  EXPECT_EQ(DeviceInfo::osType(), "linux");
  // A recognised override wins over the setting, and a recognised setting wins over the native
  // type. Unknown names are passed over: "mac" with override "bogus" gives "mac", while setting
  // "bogus" ends at "linux". Names are matched exactly, so "ISO" is accepted but "ios" and
  // "Android" are not.
  struct Case {
    const char* setting;
    const char* override;
    const char* expected;
  } cases[] = {
      {"", "android", "android"},    {"", "ISO", "ISO"},      {"", "windows", "windows"},
      {"", "windows8", "windows8"},  {"", "mac", "mac"},      {"", "ios", "linux"},
      {"", "Android", "linux"},      {"mac", "", "mac"},      {"bogus", "", "linux"},
      {"mac", "android", "android"}, {"mac", "bogus", "mac"},
  };
  for (const auto& c : cases) {
    AppSettings::setOverride(DeviceInfo::kOsTypeKey, c.setting);
    DeviceInfo::setOsTypeOverride(c.override);
    EXPECT_EQ(DeviceInfo::osType(), c.expected) << c.setting << " / " << c.override;
  }
  DeviceInfo::setOsTypeOverride({});
  AppSettings::clearOverrides();
  EXPECT_EQ(DeviceInfo::osType(), "linux");
}

TEST_F(DeviceInfoTest, ScreenBoundsAreNeverEmpty) {
  const QRect bounds = DeviceInfo::screenBounds();
  EXPECT_GT(bounds.width(), 0);
  EXPECT_GT(bounds.height(), 0);
}

TEST_F(DeviceInfoTest, ScreenDpiIsAlwaysAUsableDivisorAndAPositiveOverrideWins) {
  // Read before any override is set here, as the reference for the rejected values below.
  const double reported = DeviceInfo::screenDpi();
  EXPECT_TRUE(std::isfinite(reported));
  EXPECT_GT(reported, 0.0);
  DeviceInfo::setScreenDpiOverride(200);
  EXPECT_EQ(DeviceInfo::screenDpi(), 200);
  // Nothing unusable replaces the screen's own value.
  for (const double bad : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    // A rejected value also cancels the earlier override: after 200, setting 0.0 brings back the
    // reported value and does not keep 200.
    DeviceInfo::setScreenDpiOverride(bad);
    EXPECT_EQ(DeviceInfo::screenDpi(), reported) << bad;
  }
}

TEST_F(DeviceInfoTest, BackKeyReachesItsHandlerOnlyOnAndroidAndWhileTheOwnerLives) {
  int presses = 0;
  auto owner = std::make_shared<int>(0);
  BackKey::setHandler(owner, [&] { ++presses; });
  EXPECT_FALSE(BackKey::isAvailable());
  // With a handler installed and its owner alive, the press is still refused, so the system type
  // alone decides here.
  EXPECT_FALSE(BackKey::press()) << "a desktop has no back key";
  EXPECT_EQ(presses, 0);

  DeviceInfo::setOsTypeOverride("android");
  // The result says whether the press was handled, which lets a caller fall back to something else
  // when it is false.
  EXPECT_TRUE(BackKey::press());
  EXPECT_EQ(presses, 1);
  // The handler is still registered, but its owner has gone, so the press counts as unhandled and
  // the count stays at 1.
  owner.reset();
  EXPECT_FALSE(BackKey::press());
  EXPECT_EQ(presses, 1);
}

TEST_F(DeviceInfoTest, ExitGoesToTheInstalledHandler) {
  // Starts at a value the test never passes to exit, so a handler that was not called would be
  // noticed.
  int code = -1;
  AppLifecycle::setExitHandler([&](int c) { code = c; });
  AppLifecycle::exit(3);
  EXPECT_EQ(code, 3);
}

TEST_F(DeviceInfoTest, ConnectivityCanBeForcedAndOtherwiseAnswers) {
  AppSettings::setOverride(Connectivity::kOnlineKey, false);
  EXPECT_FALSE(Connectivity::isOnline());
  // The setting works as a boolean and as text.
  AppSettings::setOverride(Connectivity::kOnlineKey, "true");
  EXPECT_TRUE(Connectivity::isOnline());
  AppSettings::clearOverrides();
  (void)Connectivity::isOnline();  // whatever this machine says, it answers without hanging
}

TEST(RuntimeInfoTest, SearchesTheBasesInOrderForTheVersionFolder) {
  struct Case {
    const char* description;
    // The folders that exist in this case; the lambda below answers from this list and the disk is
    // not touched.
    QStringList existing;
    // The base folder is expected, not the version folder found under it.
    std::optional<QString> expected;
  } cases[] = {
      {"Mac OS 13.1",
       {"/Library/Frameworks/LabRuntime.framework/Versions/1.0"},
       QString("/Library/Frameworks")},
      {"Mac OS 13.1", {"/Library/Frameworks/LabRuntime.framework"}, std::nullopt},
      {"Windows 10",
       {"C:/Program Files/Common Files/LabRuntime/Versions/1.0",
        "C:/Program Files (x86)/Common Files/LabRuntime/Versions/1.0"},
       QDir::toNativeSeparators("C:/Program Files (x86)/Common Files")},
      {"Windows 10",
       {"C:/Program Files/Common Files/LabRuntime/Versions/1.0"},
       QDir::toNativeSeparators("C:/Program Files/Common Files")},
      {"Windows 10", {"D:/Lab/LabRuntime/Versions/1.0"}, QDir::toNativeSeparators("D:/Lab")},
      {"Windows 10", {}, std::nullopt},
      {"Debian GNU/Linux 12",
       {"/Library/Frameworks/LabRuntime.framework/Versions/1.0"},
       std::nullopt},
  };
  for (const auto& c : cases) {
    // On a Mac the version folder sits inside a .framework bundle, and the bundle alone is not
    // enough. On Windows the x86 common folder is preferred when both common folders match, and
    // the folder passed as the third argument is also searched. A Linux description finds nothing
    // even if a Mac folder exists.
    const auto found = RuntimeInfo::findRuntimeDir(
        c.description, "LabRuntime", "D:/Lab",
        [&](const QString& folder) { return c.existing.contains(folder); });
    EXPECT_EQ(found, c.expected) << c.description << " " << c.existing.join(",").toStdString();
  }
  // The check accepts whatever folder it is asked about, so only the missing name can lead to a
  // refusal.
  EXPECT_FALSE(
      RuntimeInfo::findRuntimeDir("Windows 10", "", "D:/Lab", [](const QString&) { return true; })
          .has_value())
      << "no runtime name, no runtime";
  EXPECT_FALSE(RuntimeInfo::runtimeDir().has_value()) << "none on a Linux desktop";
}

}  // namespace
