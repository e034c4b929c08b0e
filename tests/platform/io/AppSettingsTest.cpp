/*
 * Checks the order in which settings are looked up: an override set in code, then the file in the
 * storage directory, then the file shipped with the application. Paths and overrides are
 * process-wide, so the fixture points both directories at temporary ones and resets everything
 * after each test.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/io/AppPaths.h"
#include "platform/io/AppSettings.h"
#include "platform/io/File.h"

using platform::io::AppPaths;
using platform::io::AppSettings;
using platform::io::File;

namespace {

class AppSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppPaths::setAppDir(app_.path());
    AppPaths::setStorageDir(storage_.path());
  }
  void TearDown() override {
    AppSettings::clearOverrides();
    AppPaths::resetOverrides();
  }
  QTemporaryDir app_;
  QTemporaryDir storage_;
};

TEST_F(AppSettingsTest, OverrideBeatsStorageWhichBeatsShippedDefaults) {
  ASSERT_TRUE(File::writeText(app_.path() + "/conf/settings.ini",
                              "[net]\naccountServer=http://shipped\ntimeoutMs=900\n"));
  EXPECT_EQ(AppSettings::text("net/accountServer"), "http://shipped");

  // Written after the first lookup, so the new file has to be noticed without a restart.
  ASSERT_TRUE(
      File::writeText(storage_.path() + "/settings.ini", "[net]\naccountServer=http://deployed\n"));
  EXPECT_EQ(AppSettings::text("net/accountServer"), "http://deployed");
  // The layers are merged key by key: the storage file lacks this key, so the shipped 900 still
  // counts.
  EXPECT_EQ(AppSettings::value("net/timeoutMs").toInt(), 900) << "other keys still come through";

  AppSettings::setOverride("net/accountServer", "http://test");
  EXPECT_EQ(AppSettings::text("net/accountServer"), "http://test");
  // Dropping the override uncovers the stored value again, as setting it never changed the file.
  AppSettings::clearOverride("net/accountServer");
  EXPECT_EQ(AppSettings::text("net/accountServer"), "http://deployed");
}

TEST_F(AppSettingsTest, MissingKeysGiveTheDefault) {
  EXPECT_FALSE(AppSettings::contains("nothing/here"));
  EXPECT_EQ(AppSettings::text("nothing/here", "dflt"), "dflt");
  EXPECT_FALSE(AppSettings::value("nothing/here").isValid());
}

}  // namespace
