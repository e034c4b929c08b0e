/*
 * Reads language and version files through Locale, VersionData and XMLUtil, partly from small
 * files written for a test and partly from the installed ones under LAB_APP_DIR. Locale and
 * VersionData are shared instances, so language and folder are set first, then the instance is
 * reset, then asked for. Tests that skip the reset could see texts from an earlier file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "physics/Locale.h"
#include "physics/VersionData.h"
#include "physics/utils/XMLUtil.h"
#include "platform/io/AppPaths.h"

namespace {

using physics::Locale;
using physics::VersionData;
using physics::utils::XMLUtil;
using platform::io::AppPaths;

// Restores the language and the install folder after each test.
class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedType_ = Locale::TYPE;
    savedLanguage_ = Locale::language;
    ASSERT_TRUE(dir_.isValid());
    // write() does not create folders, so conf has to exist before a test puts a file there.
    QDir().mkpath(dir_.path() + "/conf");
  }
  void TearDown() override {
    Locale::TYPE = savedType_;
    Locale::language = savedLanguage_;
    // Both instances are dropped as well, because putting the settings back does not undo what was
    // read with them.
    Locale::resetForTests();
    VersionData::resetForTests();
    AppPaths::resetOverrides();
  }

  void write(const QString& relative, const QByteArray& bytes) {
    QFile file(dir_.path() + "/" + relative);
    // A failed assertion leaves this helper, not the calling test, which would go on without the
    // file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // The order matters: type and folder are in place before the reset, so the instance handed out
  // has read the file they point to. References from an earlier call should not be used
  // afterwards.
  Locale& readLanguage(const QString& type, const QString& appDir) {
    Locale::TYPE = type;
    AppPaths::setAppDir(appDir);
    Locale::resetForTests();
    return Locale::getInstance();
  }

  QTemporaryDir dir_;
  QString savedType_;
  int savedLanguage_ = 1;
};

TEST_F(LanguageTest, GetPropertyTakesTheKeyOrTheReferenceInsideTheText) {
  // Starts with a byte-order mark and holds blanks, line breaks and a CDATA block, to show what is
  // trimmed and what is kept.
  write("conf/ChineseLanguage.xml",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n"
        "  <equipment_basic>基本</equipment_basic>\n"
        "  <equipment_senior>\n    高级\n  </equipment_senior>\n"
        "  <about><![CDATA[a <b> line\nand another]]></about>\n"
        "  <num> 12.5 </num>\n"
        "  <code_5>账号或密码错误</code_5>\n"
        "</root>\n");
  Locale& locale = readLanguage(Locale::ZH_CN, dir_.path());
  EXPECT_EQ(Locale::language, 1);

  // With "${equipment_basic}${equipment_senior}" the key runs from the first "${" to the last "}",
  // giving "equipment_basic}${equipment_senior", which no element has, so the text is empty.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"equipment_basic", "基本"},
      {"${equipment_basic}", "基本"},
      {"tab: ${equipment_basic} (left)", "基本"},
      {"${equipment_senior}", "高级"},                // blanks around a text are not part of it
      {"${equipment_basic}${equipment_senior}", ""},  // one key from first "${" to last "}"
      {"about", "a <b> line\nand another"},
      {"no_such_key", ""},
      {"${}", ""},
      {"}${equipment_basic", ""},  // no "}" after "${": the whole text is the key
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(locale.getProperty(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
        << c.text;
  }
  EXPECT_DOUBLE_EQ(locale.getPropertyAsNumber(QStringLiteral("${num}")), 12.5);
  EXPECT_DOUBLE_EQ(locale.getPropertyAsNumber(QStringLiteral("no_such_key")), 0.0);
  // A missing key counts as 0, but a text that is no number gives NaN, so callers can tell the two
  // apart.
  EXPECT_TRUE(std::isnan(locale.getPropertyAsNumber(QStringLiteral("equipment_basic"))));
  // The code is appended to "code_": 5 reads the element code_5, whether passed as number or text.
  EXPECT_EQ(locale.getErrorCode(5), QStringLiteral("账号或密码错误"));
  EXPECT_EQ(locale.getErrorCode(QStringLiteral("5")), QStringLiteral("账号或密码错误"));
  EXPECT_EQ(locale.getErrorCode(99), QString());
  EXPECT_EQ(locale.languageXML().childText(u"equipment_basic"), QStringLiteral("基本"));
}

TEST_F(LanguageTest, TheShippedFilesHoldTheSameKeyInBothLanguages) {
  Locale& chinese = readLanguage(Locale::ZH_CN, QStringLiteral(LAB_APP_DIR));
  EXPECT_EQ(Locale::language, 1);
  // Copied out before the English file is read, as that resets the shared instance.
  const QString basicZh = chinese.getProperty(QStringLiteral("${equipment_basic}"));

  Locale& english = readLanguage(Locale::EN_US, QStringLiteral(LAB_APP_DIR));
  EXPECT_EQ(Locale::language, 2);
  const QString basicEn = english.getProperty(QStringLiteral("${equipment_basic}"));
  EXPECT_FALSE(basicZh.isEmpty());
  EXPECT_FALSE(basicEn.isEmpty());
  EXPECT_NE(basicZh, basicEn);
}

TEST_F(LanguageTest, AnUnknownLanguageReadsNoFile) {
  // The install folder does hold language files, so the empty result comes from the type.
  Locale& locale = readLanguage(QStringLiteral("fr_FR"), QStringLiteral(LAB_APP_DIR));
  EXPECT_TRUE(locale.languageXML().isNull());
  EXPECT_EQ(locale.getProperty(QStringLiteral("equipment_basic")), QString());
}

TEST_F(LanguageTest, AMissingOrBrokenLanguageFileGivesEmptyTexts) {
  EXPECT_EQ(readLanguage(Locale::ZH_CN, dir_.path()).getProperty("equipment_basic"), QString());
  // The entry itself is complete, but the root is not closed; the whole file is rejected, not just
  // its end.
  write("conf/ChineseLanguage.xml", "<root><equipment_basic>基本</equipment_basic>");
  EXPECT_EQ(readLanguage(Locale::ZH_CN, dir_.path()).getProperty("equipment_basic"), QString());
}

TEST_F(LanguageTest, TheShippedVersionFileWithItsByteOrderMarkReadsCategory6) {
  QFile file(QStringLiteral(LAB_APP_DIR "/conf/version.xml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Checks the premise of the test: without the mark the file would no longer show that reading
  // copes with it.
  ASSERT_TRUE(file.read(3) == "\xEF\xBB\xBF") << "the shipped file starts with a byte-order mark";
  AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
  VersionData::resetForTests();
  EXPECT_EQ(VersionData::getInstance().cateid(), QStringLiteral("6"));
}

TEST_F(LanguageTest, ReadXmlTakesInstallAddressesAndGivesNullForBadFiles) {
  AppPaths::setAppDir(dir_.path());
  write("conf/a.xml", "\xEF\xBB\xBF<root><cateid>1</cateid></root>");
  write("conf/broken.xml", "<root><cateid>1</root>");
  EXPECT_EQ(XMLUtil::readXML("conf/a.xml").childText(u"cateid"), QStringLiteral("1"));
  EXPECT_EQ(XMLUtil::readXML("app:///conf/a.xml").childText(u"cateid"), QStringLiteral("1"));
  EXPECT_TRUE(XMLUtil::readXML("conf/broken.xml").isNull());
  EXPECT_TRUE(XMLUtil::readXML("conf/missing.xml").isNull());
  EXPECT_TRUE(XMLUtil::readXML("../outside.xml").isNull());
}

}  // namespace
