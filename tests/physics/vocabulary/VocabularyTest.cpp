/*
 * Reads the XML text files under the conf directory and checks them, together with the program's
 * string constants, against fixed expectations. Each file goes through one loader that flattens it
 * into keys and texts and records irregularities instead of failing, so the tests decide what
 * counts as an error. A parameterised suite checks each language file alone, and later tests
 * compare the two languages, the version file and the keys mentioned in the sources. Tests share
 * no parsed data: each loads what it needs again, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <vector>

#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/mediator/EquipmentDeleteStr.h"

namespace {

using physics::AppStr;

// LAB_SOURCE_DIR must expand to a string literal, because it is joined to "/conf/" by literal
// concatenation. The trailing slash lets tests append a bare file name.
const QString kConfDir = QStringLiteral(LAB_SOURCE_DIR "/conf/");

// One flat XML text file: root element name and its child elements as key -> text.
struct FlatXml {
  // Tells only that the file could be opened. A malformed file leaves this true with a non-empty
  // error, while an unopenable one leaves it false with the error set.
  bool read = false;
  bool hasBom = false;
  QString error;
  QString rootName;
  // QMap keeps its keys sorted, so keys() comes out in the same order whatever the order in the
  // file. A repeated key keeps its last text.
  QMap<QString, QString> texts;
  // Gets one entry for each repetition, so a key that occurs three times is listed twice.
  QStringList duplicates;
  QStringList nested;  // keys holding elements instead of text
  QStringList comments;
};

// Walks the token stream with a depth counter: 1 is the root, 2 a key, and anything deeper is
// nesting. For <root><a>x<b>y</b>z</a></root> it stores a = "xz" and lists a in nested; y is
// dropped because it arrives at depth 3. On a parse error the entries gathered so far stay in the
// result beside the error text.
FlatXml loadFlatXml(const QString& path) {
  FlatXml out;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    out.error = QStringLiteral("cannot open ") + path;
    return out;
  }
  const QByteArray bytes = file.readAll();
  out.read = true;
  // Looked for in the raw bytes, since the XML reader treats the mark as encoding information and
  // does not report it as text.
  out.hasBom = bytes.startsWith("\xEF\xBB\xBF");

  QXmlStreamReader xml(bytes);
  int depth = 0;
  QString key;
  QString text;
  // atEnd() is also true after a parse error, so malformed input ends the loop as well.
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      if (depth == 1) {
        out.rootName = xml.name().toString();
      } else if (depth == 2) {
        key = xml.name().toString();
        // Text is gathered across tokens, so it must start empty for each key. An element such as
        // <a/> brings no characters and is stored as an empty string.
        text.clear();
      } else if (!out.nested.contains(key)) {
        out.nested << key;
      }
    } else if (xml.isCharacters() && depth == 2) {
      // One text can arrive in several pieces, for example around a comment, hence the append. The
      // depth test keeps out the line breaks and indentation between keys, which arrive at depth
      // 1.
      text += xml.text();
    } else if (xml.isComment()) {
      out.comments << xml.text().toString();
    } else if (xml.isEndElement()) {
      // The depth is lowered only after this test, so here it is still the depth of the element
      // being closed.
      if (depth == 2) {
        // Must come before the insert; afterwards the key would be found every time and each one
        // would look like a duplicate.
        if (out.texts.contains(key)) out.duplicates << key;
        out.texts.insert(key, text);
      }
      --depth;
    }
  }
  if (xml.hasError()) out.error = xml.errorString();
  return out;
}

// Every key that some view, popup, command or prompt looks up.
const QStringList kRequiredKeys = {
    "about_us", "about_us_content", "account", "android_not_link_net_tip", "blog", "cancel",
    "change_password_success", "close", "connect_error", "content_is_empty", "current_version",
    "delete", "editor", "equipment_assist", "equipment_basic", "equipment_senior", "exit",
    "exit_the_current_account", "feedback", "feedback_prompt", "follow_us", "forgot_password",
    "gender", "grade", "hide", "input_description", "is_authorizing", "lady", "loading", "login",
    "login_failed", "login_first", "logo", "man", "modify_password", "my_experiments", "net_error",
    "new", "new_password", "not_logged", "ok", "old_password", "other_login", "parents",
    "personal_center", "please_enter_the_title_of_the_experiment", "please_enter_your_email",
    "please_enter_your_password", "please_login_first", "prepare_share", "profession", "register",
    "registering", "repair", "save", "save_experiment", "school", "sending", "sending_failed",
    "sending_succeed", "settings", "share", "share_content", "share_failed", "shareconf_defaltstr",
    "shareconf_description", "shareconf_site", "shareconf_title", "show", "student", "submit",
    "teacher", "title_logo", "unnamed", "update_not_installed", "visitor", "warm_prompt", "wechat",
    "wechat_client_inavailable", "you_have_not_saved_experiments", "your_email_is_wrong",
    "your_password_is_wrong",
    // Error codes that the login and registration replies are known to carry.
    "code_3", "code_5"};

// Each test gets a new fixture and therefore its own freshly parsed copy; the parameter is a file
// name inside kConfDir.
class LanguageFileTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Loading asserts nothing, so with an unreadable file the test bodies still run, on an empty
  // map.
  void SetUp() override { file_ = loadFlatXml(kConfDir + GetParam()); }
  FlatXml file_;
};

TEST_P(LanguageFileTest, IsWellFormedFlatRootWithBom) {
  // Stops here if nothing was read, as the remaining checks would only add follow-on failures.
  // Those use EXPECT so that one run reports every irregularity of a readable file.
  ASSERT_TRUE(file_.read) << file_.error.toStdString();
  EXPECT_TRUE(file_.error.isEmpty()) << file_.error.toStdString();
  EXPECT_TRUE(file_.hasBom);
  EXPECT_EQ(file_.rootName, "root");
  EXPECT_TRUE(file_.duplicates.isEmpty()) << file_.duplicates.join(", ").toStdString();
  EXPECT_TRUE(file_.nested.isEmpty()) << file_.nested.join(", ").toStdString();
}

TEST_P(LanguageFileTest, EveryTextIsNonEmpty) {
  // Trimming makes a text of blanks or line breaks count as empty. The loop has nothing to check
  // when no texts were loaded; HoldsEveryRequiredKey is what fails then.
  for (auto it = file_.texts.cbegin(); it != file_.texts.cend(); ++it)
    EXPECT_FALSE(it.value().trimmed().isEmpty()) << it.key().toStdString();
}

TEST_P(LanguageFileTest, HoldsEveryRequiredKey) {
  // Turns an unreadable file into a single failure instead of one for each required key.
  ASSERT_FALSE(file_.texts.isEmpty());
  for (const QString& key : kRequiredKeys)
    EXPECT_TRUE(file_.texts.contains(key)) << key.toStdString();
}

// Checks that each code key carries a plain decimal number in its canonical form. code_12 passes,
// and code_0 fails the zero test. code_07 parses to 7 but fails the leading-zero test, since a key
// built from the number 7 would be code_7.
TEST_P(LanguageFileTest, ErrorCodeKeysAreNonZeroNumbers) {
  static const QRegularExpression codeKey(QStringLiteral("^code_([0-9]+)$"));
  int codes = 0;
  for (const QString& key : file_.texts.keys()) {
    // Filters by prefix alone, so a misspelt key such as code_x is not skipped but reaches the
    // assertion below and fails there.
    if (!key.startsWith(QStringLiteral("code_"))) continue;
    ++codes;
    const auto match = codeKey.match(key);
    ASSERT_TRUE(match.hasMatch()) << key.toStdString();
    // toInt() gives 0 for a number too large for int, so such a key fails here too.
    EXPECT_NE(match.captured(1).toInt(), 0) << "success is never shown: " << key.toStdString();
    EXPECT_FALSE(match.captured(1).startsWith('0')) << key.toStdString();
  }
  // The required keys already account for two codes, so this asks for at least one more.
  EXPECT_GT(codes, 2);
}

// These texts name atlas regions; a blank or a stray character would find no picture.
TEST_P(LanguageFileTest, PictureKeysHoldRegionNames) {
  // The plus sign demands at least one character. A missing key reads as an empty string and
  // therefore fails as well.
  static const QRegularExpression regionName(QStringLiteral("^[A-Za-z0-9_]+$"));
  for (const char* key : {"title_logo", "logo"})
    EXPECT_TRUE(regionName.match(file_.texts.value(key)).hasMatch())
        << key << " = " << file_.texts.value(key).toStdString();
}

// Every TEST_P above runs once per name listed here. Adding a file brings it into those checks
// only; the tests that compare languages name their two files themselves.
INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageFileTest,
                         ::testing::Values("ChineseLanguage.xml", "EnglishLanguage.xml"));

TEST(LanguageFiles, HaveIdenticalKeySets) {
  const FlatXml zh = loadFlatXml(kConfDir + "ChineseLanguage.xml");
  const FlatXml en = loadFlatXml(kConfDir + "EnglishLanguage.xml");
  const QStringList zhKeys = zh.texts.keys();
  const QStringList enKeys = en.texts.keys();
  // Two unreadable files would have equal, empty key sets and pass the comparison, so the Chinese
  // side must hold something. If only the English file is empty, every key shows up as only
  // Chinese.
  ASSERT_FALSE(zhKeys.isEmpty());
  QSet<QString> onlyZh(zhKeys.begin(), zhKeys.end());
  QSet<QString> onlyEn(enKeys.begin(), enKeys.end());
  // intersect() changes the set it is called on, so it works on a copy and onlyZh stays whole for
  // the subtraction. With keys {a, b, c} and {b, c, d}, both becomes {b, c}, leaving {a} and {d}
  // to report.
  const QSet<QString> both = QSet<QString>(onlyZh).intersect(onlyEn);
  onlyZh.subtract(both);
  onlyEn.subtract(both);
  EXPECT_TRUE(onlyZh.isEmpty()) << "only Chinese: "
                                << QStringList(onlyZh.values()).join(", ").toStdString();
  EXPECT_TRUE(onlyEn.isEmpty()) << "only English: "
                                << QStringList(onlyEn.values()).join(", ").toStdString();
  // Each language names its own logo pictures.
  EXPECT_NE(zh.texts.value("title_logo"), en.texts.value("title_logo"));
  // A key missing from both files gives two empty strings, which are equal and fail the test.
  EXPECT_NE(zh.texts.value("logo"), en.texts.value("logo"));
}

// The profession texts are stored on the account server and matched back to the options, and
// the tab labels come from the bench configuration: both must keep their exact wording.
TEST(LanguageFiles, DataTextsKeepTheirExactWording) {
  struct Case {
    const char* file;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"ChineseLanguage.xml", "student", "学生"},
      {"ChineseLanguage.xml", "teacher", "老师"},
      {"ChineseLanguage.xml", "parents", "家长"},
      {"ChineseLanguage.xml", "equipment_basic", "基本"},
      {"ChineseLanguage.xml", "equipment_senior", "高级"},
      {"ChineseLanguage.xml", "equipment_assist", "辅助"},
      {"EnglishLanguage.xml", "student", "Student"},
      {"EnglishLanguage.xml", "teacher", "Teacher"},
      {"EnglishLanguage.xml", "parents", "Parents"},
      {"EnglishLanguage.xml", "equipment_basic", "Basic"},
      {"EnglishLanguage.xml", "equipment_senior", "Super"},
      {"EnglishLanguage.xml", "equipment_assist", "Assist"},
  };
  // Holds each parsed file, so the twelve cases cause two loads instead of twelve.
  QMap<QString, FlatXml> files;
  for (const Case& c : cases) {
    if (!files.contains(c.file)) files.insert(c.file, loadFlatXml(kConfDir + c.file));
    EXPECT_EQ(files[c.file].texts.value(c.key), QString::fromUtf8(c.text))
        << c.file << " " << c.key;
  }
}

TEST(VersionFile, NamesTheElectromagnetismCategory) {
  const FlatXml version = loadFlatXml(kConfDir + "version.xml");
  ASSERT_TRUE(version.read) << version.error.toStdString();
  EXPECT_TRUE(version.error.isEmpty()) << version.error.toStdString();
  EXPECT_TRUE(version.hasBom);
  EXPECT_EQ(version.rootName, "root");
  // Comparing the whole key list demands that cateid is present and that no other key stands
  // beside it.
  EXPECT_EQ(version.texts.keys(), QStringList{"cateid"});
  EXPECT_EQ(version.texts.value("cateid"), "6");
  // The category table lives in XML comments, not in elements. Joining them lets the table be
  // spread over several comments, and the line break keeps a match from forming across two of
  // them.
  const QString comments = version.comments.join('\n');
  for (const char* category : {"1 electricity", "2 optics", "3 acoustics", "4 heat", "5 mechanics",
                               "6 electromagnetism", "7 biology"})
    EXPECT_TRUE(comments.contains(QLatin1String(category))) << category;
}

// Names whose odd forms other code and stored data rely on.
TEST(NotificationNames, KeepTheirUnusualForms) {
  // Holds a reference, so each row compares the program's own constant and not a copy of it.
  struct Case {
    const QString& constant;
    const char* expected;
  };
  const Case cases[] = {
      {AppStr::REGISTER_FAILURE, " registerFailure"},
      {AppStr::SHARE_TO_OTHERS, "shareToTthers"},
      {AppStr::DO_SOUND_CHANNEL_COMMAND, "doSoundChanelCommand"},
      {AppStr::IOErrorEvent, "当错误导致输入或输出操作失败时调度 IOErrorEvent 对象。"},
      {AppStr::CONTIANS_SHARE_INFO, "containsShareInfo"},
      {AppStr::REPORT_ERROR, "report_Error"},
      {AppStr::LOGIN_BY_FACEBOOK, "login_by_facebook"},
      {AppStr::EXPERIMENT_CREATE_POPUP_ADDED_TO_STAGE, "experiment_create_popup_added_to_stage"},
      {physics::TextureStr::INLAND_AMPERE_METER, "InlandAmpereMeter"},
      {physics::TextureStr::SUPPORT_HAVE_MAGNET, "SupportHaveMagnet"},
      {physics::mediator::EquipmentDeleteStr::SAVE_NONE, "saveNone"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.constant, QString::fromUtf8(c.expected)) << c.expected;
  // The two forms differ only in the leading space, which is part of the name and must survive any
  // tidying of the constants.
  EXPECT_NE(AppStr::REGISTER_FAILURE, QStringLiteral("registerFailure"));
}

// Two notifications sharing a name would reach each other's handlers.
TEST(NotificationNames, AreDistinct) {
  // A vector cannot hold plain references, so the wrapper lets it refer to the constants without
  // copying them. The list is kept by hand: a new notification is covered only once it is added
  // here.
  const std::vector<std::reference_wrapper<const QString>> names = {
      AppStr::START_UP,
      AppStr::DO_SOUND_CHANNEL_COMMAND,
      AppStr::ALERT_TOOL_OK_HANDLE,
      AppStr::SHOW_LOGIN_PANEL_NOTIFICATION,
      AppStr::SHOW_SELECT_LOGIN_NOTIFICATION,
      AppStr::NOT_LOGIN_NOTIFICATION,
      AppStr::LOGO_BUTTON_TRIGGERED,
      AppStr::SEND_UMENG,
      AppStr::CONTIANS_SHARE_INFO,
      AppStr::ADD_EQUIPMENT_TO_EQUIPMENT_SHELL,
      AppStr::DEL_ONE_EQUIPMENT,
      AppStr::EQUIPMENT_PROPERTY_CHANGE,
      AppStr::SHOW_PROPERTYSET,
      AppStr::SHOW_COMMON_PROPERTYSET,
      AppStr::UNDO_RESTORE_COMMAND,
      AppStr::REDO_UNDO_DATE_UPDATE,
      AppStr::NEW_PROJECT_NOTIFICATION,
      AppStr::CLEAR_PROJECT_NOTIFICATION,
      AppStr::UPDATE_EQUIPMENT_CONTAINER_NOTIFICATION,
      AppStr::OPEN_EXPERIMENT_COMMAND,
      AppStr::SAVE_EXPERIMENT_COMMAND,
      AppStr::EXPERIMENT_CREATE_POPUP_ADDED_TO_STAGE,
      AppStr::EQUIPMENT_TOOL_TAB_BAR_CHANGE_COMMAND,
      AppStr::SORT_EQUIPMENT_DEPTH,
      AppStr::CHANGE_PHYSICS_STATUS_COMMAND,
      AppStr::LOGIN_COMMAND,
      AppStr::APP_LOGIN_COMMAND,
      AppStr::REGISTER_COMMAND,
      AppStr::AUTO_LOGIN_COMMAND,
      AppStr::USER_DATA_MERGE_COMMAND,
      AppStr::GET_USER_DATA_COMMAND,
      AppStr::SYNCHRONOUS_DATA_COMMAND,
      AppStr::CHANGE_PASSWORD_COMMAND,
      AppStr::CHANGE_EDITUSER_COMMAND,
      AppStr::QUICK_LOGIN_COMMAND,
      AppStr::SHOW_AD_COMMAND,
      AppStr::LOGIN_SUCCESSFULLY,
      AppStr::REGISTER_SUCCESSFULLY,
      AppStr::LOGIN_FAILURE,
      AppStr::REGISTER_FAILURE,
      AppStr::LOGIN_OUT,
      AppStr::LOGIN_OUT_BY_OTHER,
      AppStr::LOGIN_BY_QQ,
      AppStr::LOGIN_BY_WEIXIN,
      AppStr::LOGIN_BY_SINA,
      AppStr::LOGIN_BY_FACEBOOK,
      AppStr::LOGIN_BY_TWITTER,
      AppStr::IOErrorEvent,
      AppStr::GET_USER_DATA_SUCCESSFULLY,
      AppStr::JOIN_QQ_GROUP,
      AppStr::SHARE_TO_OTHERS,
      AppStr::ADD_ALIAS,
      AppStr::REMOVE_ALIAS,
      AppStr::REPORT_ERROR};
  QSet<QString> seen;
  for (const QString& name : names) {
    // A single empty name would pass the duplicate check, so it needs a check of its own.
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(seen.contains(name)) << "duplicate name " << name.toStdString();
    seen.insert(name);
  }
}

}  // namespace

namespace {

// Every file below `folder` (recursively) whose name ends in one of `suffixes`.
QStringList filesBelow(const QString& folder, const QStringList& suffixes) {
  QStringList out;
  // A lambda cannot name itself through auto, so std::function gives the recursion something to
  // call. Capturing by reference is sound because walk runs only inside this function.
  std::function<void(const QString&)> walk = [&](const QString& dir) {
    const QDir d(dir);
    // Without NoDotAndDotDot the entry "." would lead the walk back into the same folder without
    // end. A folder that does not exist lists no entries and so adds nothing.
    for (const QFileInfo& info : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
      if (info.isDir()) {
        walk(info.filePath());
      } else if (std::any_of(suffixes.begin(), suffixes.end(),
                             [&](const QString& s) { return info.fileName().endsWith(s); })) {
        out << info.filePath();
      }
    }
  };
  walk(folder);
  return out;
}

}  // namespace

// The keys the program asks for by name — "${key}" references in its configuration and code,
// and literal keys handed to the language lookups — must stand in both language files.
TEST(LanguageFiles, EveryKeyUsedInCodeAndConfigurationExistsInBoth) {
  const FlatXml zh = loadFlatXml(kConfDir + "ChineseLanguage.xml");
  const FlatXml en = loadFlatXml(kConfDir + "EnglishLanguage.xml");
  ASSERT_TRUE(zh.read && en.read);

  const QRegularExpression reference(QStringLiteral(R"(\$\{([A-Za-z0-9_]+)\})"));
  // Finds keys written as literals in a lookup call, bare or wrapped: getProperty("ok") and
  // getLocaleString(QStringLiteral("ok") both capture ok. The literal must follow the bracket
  // directly; a key passed in a variable is not captured.
  const QRegularExpression literalLookup(QStringLiteral(
      R"((?:getLocaleString|getProperty|getPropertyAsNumber)\((?:QStringLiteral\()?"([A-Za-z0-9_]+)\")"));
  QSet<QString> used;
  QStringList files = filesBelow(QStringLiteral(LAB_SOURCE_DIR "/src"), {".cpp", ".h"});
  for (const QString& name : {QStringLiteral("conf-elec.xml"), QStringLiteral("version.xml")}) {
    files << kConfDir + name;
  }
  for (const QString& path : files) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // The files are searched as plain text, comments included, so a "${key}" written as an
    // explanation is matched too. That is why the word key is skipped below.
    const QString text = QString::fromUtf8(file.readAll());
    // Both patterns capture the key as group 1, which lets one loop body serve them.
    for (const auto* pattern : {&reference, &literalLookup}) {
      for (auto it = pattern->globalMatch(text); it.hasNext();) {
        const QString key = it.next().captured(1);
        // "code_" is the prefix of the server's error codes, completed at run time.
        if (key != QLatin1String("code_") && key != QLatin1String("key")) used << key;
      }
    }
  }
  // Proves that the scan found something. With an empty set the loop below would check nothing and
  // the test would pass.
  EXPECT_TRUE(used.contains("equipment_basic")) << "the toolbox tab keys should be found";
  for (const QString& key : used) {
    EXPECT_TRUE(zh.texts.contains(key)) << "missing in ChineseLanguage.xml: " << key.toStdString();
    EXPECT_TRUE(en.texts.contains(key)) << "missing in EnglishLanguage.xml: " << key.toStdString();
  }
}
