/*
 * Tests the wrappers UMengExtension and ShareSDKExtension directly, with no mediator between, in
 * both directions. Going out, each operation must become one call with an action and its params;
 * coming in, status events and replies must reach the right callback or return value. A Bridge is
 * always made before create(), which gives null if the extension cannot be found. Most tests walk
 * a table of rows and clear the recorded calls or texts before each one, so a row sees only its
 * own effects.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BridgeKit.h"

namespace {

using bridgekit::Bridge;
using bridgekit::callsOf;
using bridgekit::envelope;
using physics::extension::ShareSDKExtension;
using physics::extension::UMengExtension;

// Text that is not an object becomes null, so a mistyped expectation fails against an operation
// that sends an object instead of passing unnoticed.
QJsonValue json(const char* text) {
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text));
  return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(QJsonValue::Null);
}

class ExtensionWrapperTest : public ::testing::Test {
 protected:
  // The Bridge leaves its settings overrides in place, so they are cleared here, after the test
  // body and its Bridge have ended.
  void TearDown() override { platform::io::AppSettings::clearOverrides(); }
};

TEST_F(ExtensionWrapperTest, EachAnalyticsOperationIsOneEnvelope) {
  Bridge bridge;
  const auto um = UMengExtension::create();
  ASSERT_TRUE(um);
  struct Case {
    std::function<void(UMengExtension&)> op;
    const char* action;
    const char* params;  // JSON object text, or nullptr for the JSON value null
  };
  // The onGroupEvent rows cover its optional parts: a count of 3 adds "acc":3, the default count
  // leaves the member out, and an invalid QVariant as label is sent as null. The params of resume
  // and pause are null, while update and the init calls send an empty object.
  const Case cases[] = {
      {[](UMengExtension& u) { u.initUMeng(); }, "initUMeng",
       R"({"sessionContinueMillis":60000,"canAutoLocation":true,"isDebug":false})"},
      {[](UMengExtension& u) { u.update(); }, "update", "{}"},
      {[](UMengExtension& u) { u.resume(); }, "resume", nullptr},
      {[](UMengExtension& u) { u.pause(); }, "pause", nullptr},
      {[](UMengExtension& u) { u.onGroupEvent("drag_elec", QStringLiteral("灯泡")); },
       "onGroupEvent", R"({"event_id":"drag_elec","label":"灯泡"})"},
      {[](UMengExtension& u) { u.onGroupEvent("share_elec", QStringLiteral("QQ"), 3); },
       "onGroupEvent", R"({"event_id":"share_elec","label":"QQ","acc":3})"},
      {[](UMengExtension& u) { u.onGroupEvent("login_elec", QVariant()); }, "onGroupEvent",
       R"({"event_id":"login_elec","label":null})"},
      {[](UMengExtension& u) { u.addAlias("1042"); }, "addAlias", R"({"userid":"1042"})"},
      {[](UMengExtension& u) { u.removeAlias("1042"); }, "removeAlias", R"({"userid":"1042"})"},
      {[](UMengExtension& u) { u.reportError("boom"); }, "reportError", R"({"error":"boom"})"},
      {[](UMengExtension& u) { u.magInit(); }, "magInit", "{}"},
      {[](UMengExtension& u) { u.magStart(); }, "magStart", "{}"},
      {[](UMengExtension& u) { u.powerInit(); }, "powerInit", "{}"},
      {[](UMengExtension& u) { u.log("***path：/x"); }, "log", R"({"mess":"***path：/x"})"},
  };
  for (const Case& c : cases) {
    bridge.analytics->clearCalls();
    c.op(*um);
    // Exactly one call, and an ASSERT because the next line reads the first entry.
    ASSERT_EQ(bridge.analytics->calls().size(), 1u) << c.action;
    const auto e = envelope(bridge.analytics->calls()[0]);
    EXPECT_EQ(e.function, "UMengUtils");
    EXPECT_EQ(e.action, c.action);
    EXPECT_EQ(e.params, c.params ? json(c.params) : QJsonValue(QJsonValue::Null))
        << c.action << " " << bridge.analytics->calls()[0].json.toStdString();
    // Exactly two members, params present even when null.
    const QJsonObject whole =
        QJsonDocument::fromJson(bridge.analytics->calls()[0].json.toUtf8()).object();
    // keys() returns the names sorted, so this checks which members exist and not the order they
    // were written in.
    EXPECT_EQ(whole.keys(), (QStringList{"action", "params"})) << c.action;
  }
}

TEST_F(ExtensionWrapperTest, EachSharingOperationIsOneEnvelope) {
  Bridge bridge;
  const auto share = ShareSDKExtension::create();
  ASSERT_TRUE(share);
  struct Case {
    std::function<void(ShareSDKExtension&)> op;
    const char* action;
    const char* params;
  };
  // Method and action names often differ: open sends initSDK, cancelAuthorie sends
  // removeAuthorization and hasAuthorized sends isVAlid. The action strings are what the extension
  // sees, so their spelling and case must stay exactly as listed. Called without arguments, open
  // sends a null appkey and switches statistics on.
  const Case cases[] = {
      {[](ShareSDKExtension& s) { s.open(); }, "initSDK",
       R"({"appkey":null,"enableStatistics":true})"},
      {[](ShareSDKExtension& s) { s.open(QStringLiteral("0123456789ab"), false); }, "initSDK",
       R"({"appkey":"0123456789ab","enableStatistics":false})"},
      {[](ShareSDKExtension& s) {
         s.setPlatformConfig(24, {{"app_id", "1"}, {"app_key", "k"}});
       },
       "setPlatformConfig", R"({"platform":24,"config":{"app_id":"1","app_key":"k"}})"},
      {[](ShareSDKExtension& s) { s.authorize(24); }, "authorize", R"({"platform":24})"},
      {[](ShareSDKExtension& s) { s.cancelAuthorie(1); }, "removeAuthorization",
       R"({"platform":1})"},
      {[](ShareSDKExtension& s) { s.hasAuthorized(22); }, "isVAlid", R"({"platform":22})"},
      {[](ShareSDKExtension& s) { s.getUserInfo(10); }, "getUserInfo", R"({"platform":10})"},
      {[](ShareSDKExtension& s) {
         s.shareContent(23, {{"type", 5}, {"text", "t"}});
       },
       "share", R"({"platform":23,"shareParams":{"type":5,"text":"t"}})"},
      {[](ShareSDKExtension& s) { s.toast(QStringLiteral("再按一次退出实验")); }, "toast",
       R"({"message":"再按一次退出实验"})"},
      {[](ShareSDKExtension& s) { s.joinQQGroup("link://join"); }, "joinQQGroup",
       R"({"url":"link://join"})"},
      {[](ShareSDKExtension& s) { s.getAnyInstalled(6); }, "getAnyInstalled", R"({"platform":6})"},
  };
  for (const Case& c : cases) {
    bridge.sharing->clearCalls();
    c.op(*share);
    ASSERT_EQ(bridge.sharing->calls().size(), 1u) << c.action;
    const auto e = envelope(bridge.sharing->calls()[0]);
    EXPECT_EQ(e.function, "ShareSDKUtils");
    EXPECT_EQ(e.action, c.action);
    EXPECT_EQ(e.params, json(c.params))
        << c.action << " " << bridge.sharing->calls()[0].json.toStdString();
  }
}

TEST_F(ExtensionWrapperTest, RepliesAreHandedBack) {
  Bridge bridge;
  const auto share = ShareSDKExtension::create();
  ASSERT_TRUE(share);
  struct Case {
    std::optional<QString> reply;
    bool authorised;
  };
  // Only the JSON boolean true counts as authorised. The text "true", broken JSON and a missing
  // reply all give false and raise nothing.
  for (const Case& c :
       {Case{std::nullopt, false}, Case{QStringLiteral(R"({"isValid":true})"), true},
        Case{QStringLiteral(R"({"isValid":false})"), false},
        Case{QStringLiteral(R"({"isValid":"true"})"), false},
        Case{QStringLiteral("not json"), false}}) {
    // A reply belongs to the function name, and the sharing operations all go through
    // "ShareSDKUtils", so it stays in force until the next setReply.
    bridge.sharing->setReply("ShareSDKUtils", c.reply);
    EXPECT_EQ(share->hasAuthorized(24), c.authorised) << c.reply.value_or("(none)").toStdString();
  }
  // joinQQGroup hands the reply back unparsed, and no reply stays std::nullopt, which lets the
  // caller tell silence from an answer.
  bridge.sharing->setReply("ShareSDKUtils", QStringLiteral("ok"));
  EXPECT_EQ(share->joinQQGroup("x"), QString("ok"));
  bridge.sharing->setReply("ShareSDKUtils", std::nullopt);
  EXPECT_EQ(share->joinQQGroup("x"), std::nullopt);
}

TEST_F(ExtensionWrapperTest, SharingAnswersReachTheCallbackOfTheirStatus) {
  Bridge bridge;
  const auto share = ShareSDKExtension::create();
  ASSERT_TRUE(share);
  QStringList heard;
  share->setPlatformActionListener(
      [&](int p, const QString& a, const QVariant& res) {
        // The two-argument arg fills both places in one pass, so a percent sign within the action
        // is not taken for a placeholder. QJsonDocument's compact form gives one fixed text to
        // compare.
        heard << QStringLiteral("complete %1 %2 %3")
                     .arg(p)
                     .arg(a, QString::fromUtf8(
                                 QJsonDocument::fromVariant(res).toJson(QJsonDocument::Compact)));
      },
      [&](int p, const QString& a, const QVariant& err) {
        heard << QStringLiteral("error %1 %2 %3")
                     .arg(p)
                     .arg(a, QString::fromUtf8(
                                 QJsonDocument::fromVariant(err).toJson(QJsonDocument::Compact)));
      },
      [&](int p, const QString& a) { heard << QStringLiteral("cancel %1 %2").arg(p).arg(a); });
  struct Case {
    QString code;
    std::optional<QString> level;
    QString expected;  // empty: no callback
  };
  // The status picks the callback: 1 is complete, 2 is error and 3 is cancel, while 0 and 7 call
  // nothing. The action reaches the callback as text whether it was sent as 9 or as "8". The last
  // row has a valid body, so it is the foreign code alone that makes the wrapper ignore it.
  const Case cases[] = {
      {"SSDK_PA", R"({"platform":22,"action":9,"status":1,"res":{"a":1}})",
       R"(complete 22 9 {"a":1})"},
      {"SSDK_PA", R"({"platform":24,"action":"8","status":1,"res":{"nickname":"n"}})",
       R"(complete 24 8 {"nickname":"n"})"},
      {"SSDK_PA", R"({"platform":1,"action":9,"status":2,"res":{"error_code":40029}})",
       R"(error 1 9 {"error_code":40029})"},
      {"SSDK_PA", R"({"platform":1,"action":1,"status":3})", "cancel 1 1"},
      {"SSDK_PA", R"({"platform":1,"action":1,"status":0})", ""},
      {"SSDK_PA", R"({"platform":1,"action":1,"status":7})", ""},
      {"SSDK_PA", std::nullopt, ""},
      {"SSDK_PA", "not json", ""},
      {"UMENG_MAG", R"({"platform":1,"action":1,"status":1})", ""},
  };
  for (const Case& c : cases) {
    // The callbacks write into this list by reference, so it must be emptied or the last row's
    // text would count again.
    heard.clear();
    bridge.sharing->emitStatus(c.code, c.level);
    EXPECT_EQ(heard, c.expected.isEmpty() ? QStringList{} : QStringList{c.expected})
        << c.level.value_or("(no level)").toStdString();
  }
}

TEST_F(ExtensionWrapperTest, DeviceReadingsReachTheCompleteCallbackAsTexts) {
  Bridge bridge;
  const auto um = UMengExtension::create();
  ASSERT_TRUE(um);
  QStringList heard;
  // QVariantMap iterates in key order, which is why the expected texts always read x, y, z.
  um->setPlatformActionListener([&](const QString& type, const QVariantMap& record) {
    QStringList parts{type};
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
      parts << it.key() + "=" + (it->isValid() ? it->toString() : QStringLiteral("(none)"));
      // A value that is present must be a string even if the JSON held a number: -30 arrives as
      // "-30". A missing one is an invalid QVariant.
      EXPECT_TRUE(!it->isValid() || it->typeId() == QMetaType::QString) << it.key().toStdString();
    }
    heard << parts.join(' ');
  });
  struct Case {
    QString code;
    std::optional<QString> level;
    QString expected;
  };
  // For a reading with x alone, y and z must still be keys of the record, though without a value,
  // so a receiver can always look up all three.
  const Case cases[] = {
      {"UMENG_MAG", R"({"x":-30,"y":1.5,"z":"2"})", "onSensorChanged x=-30 y=1.5 z=2"},
      {"UMENG_MAG", R"({"x":12})", "onSensorChanged x=12 y=(none) z=(none)"},
      {"UMENG_BATTERY", R"({"lian":"2"})", "onBatteryChanged lian=2"},
      {"UMENG_BATTERY", R"({"lian":1})", "onBatteryChanged lian=1"},
      {"UMENG_MAG", std::nullopt, ""},
      {"SSDK_PA", R"({"x":1})", ""},
  };
  for (const Case& c : cases) {
    heard.clear();
    bridge.analytics->emitStatus(c.code, c.level);
    EXPECT_EQ(heard, c.expected.isEmpty() ? QStringList{} : QStringList{c.expected})
        << c.level.value_or("(no level)").toStdString();
  }
}

TEST_F(ExtensionWrapperTest, InvocationsReachBothExtensions) {
  Bridge bridge;
  const auto um = UMengExtension::create();
  const auto share = ShareSDKExtension::create();
  // Both wrappers must stay alive during the loop, because they hear of invocations only while
  // they exist.
  ASSERT_TRUE(um && share);
  struct Case {
    QStringList arguments;
    const char* params;  // nullptr: nothing sent
  };
  // The arguments are taken by position as url, source_app and annotation. Missing ones are sent
  // as null, those after the third are dropped, and an empty list sends nothing at all.
  const Case cases[] = {
      {{}, nullptr},
      {{"wx123://oauth?code=1"},
       R"({"url":"wx123://oauth?code=1","source_app":null,"annotation":null})"},
      {{"u", "com.tencent.mm", "a", "extra"},
       R"({"url":"u","source_app":"com.tencent.mm","annotation":"a"})"},
  };
  for (const Case& c : cases) {
    bridge.analytics->clearCalls();
    bridge.sharing->clearCalls();
    platform::device::AppActivity::notifyInvocation(c.arguments);
    for (const auto& fake : {bridge.analytics, bridge.sharing}) {
      const auto sent = callsOf(*fake, "handleOpenURL");
      if (!c.params) {
        // Checks the full call list and not just handleOpenURL, so that no other call slips
        // through either.
        EXPECT_TRUE(fake->calls().empty());
        continue;
      }
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].params, json(c.params));
    }
  }
}

TEST_F(ExtensionWrapperTest, MissingExtensionsLeaveNoWrapper) {
  {
    Bridge bridge(false, false);  // named by the settings, not installed: the desktop
    EXPECT_EQ(UMengExtension::create(), nullptr);
    EXPECT_EQ(ShareSDKExtension::create(), nullptr);
  }
  {
    Bridge bridge;
    // Comes after the Bridge, whose constructor sets the same key and would otherwise overwrite
    // the empty value.
    platform::io::AppSettings::setOverride(QString::fromLatin1(ShareSDKExtension::kIdentifierKey),
                                           QString());
    EXPECT_EQ(ShareSDKExtension::create(), nullptr) << "an empty setting names no extension";
    // The analytics identifier is untouched, so one unnamed extension must not affect the other.
    EXPECT_NE(UMengExtension::create(), nullptr);
  }
}

TEST_F(ExtensionWrapperTest, AGoneWrapperHearsNothingMore) {
  Bridge bridge;
  int heard = 0;
  {
    const auto share = ShareSDKExtension::create();
    // The error and cancel callbacks are left empty, which is enough because the answers here have
    // status 1 and lead to the complete callback.
    share->setPlatformActionListener([&](int, const QString&, const QVariant&) { ++heard; }, {},
                                     {});
    bridge.answer(1, 9, 1);
    // Shows that the listener worked while the wrapper lived; without this, the silence afterwards
    // would prove nothing.
    EXPECT_EQ(heard, 1);
  }
  // The same answer again, now that the wrapper is gone: a handler left behind would raise the
  // count to 2 or touch a destroyed object.
  bridge.answer(1, 9, 1);
  platform::device::AppActivity::notifyInvocation({"u"});
  EXPECT_EQ(heard, 1);
  // The wrapper has two ties to undo when it goes. This line checks the one to the extension, and
  // the next checks the one to AppActivity.
  EXPECT_EQ(bridge.sharing->listenerCount(), 0);
  EXPECT_TRUE(callsOf(*bridge.sharing, "handleOpenURL").empty());
}

}  // namespace
