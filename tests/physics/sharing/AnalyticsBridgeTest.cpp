/*
 * Runs UMengMediator within the application's facade while fakes stand in for the two phone
 * extensions, then reads back the calls that reached them. A test makes the Bridge, sets the
 * edition and the operating system, and only then registers the mediator, because its opening
 * calls go out during registration. After that, notifications, activity changes and faked status
 * events drive it. The facade, the main juggler and the system type are shared by the process, so
 * each test or row has to undo its registrations.
 */
#include <gtest/gtest.h>

#include "BridgeKit.h"
#include "physics/AppStr.h"
#include "physics/core/MagCore.h"
#include "physics/mediator/UMengMediator.h"
#include "physics/model/ThridPartyProxy.h"
#include "physics/model/vo/UMengEventVO.h"
#include "physics/startup/StartUpFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/device/DeviceInfo.h"
#include "platform/mvc/Facade.h"
#include "support/NotificationRecorder.h"

namespace {

using bridgekit::actions;
using bridgekit::Bridge;
using bridgekit::callsOf;
using physics::AppStr;
using physics::mediator::UMengMediator;

class AnalyticsBridgeTest : public startuptest::StartUpTest {
 protected:
  void TearDown() override {
    // The main juggler outlives the test, so timers left by a mediator are removed before the
    // fixture is taken apart; otherwise the next test's seconds() could run them.
    platform::anim::Juggler::main().purge();
    startuptest::StartUpTest::TearDown();
  }
  static platform::mvc::Facade& facade() { return platform::mvc::Facade::getInstance(); }
  static void os(const char* type) { platform::device::DeviceInfo::setOsTypeOverride(type); }
  // Registering is what starts the mediator, so the Bridge, edition and system type must be set up
  // before this is called.
  std::shared_ptr<UMengMediator> start() {
    auto mediator = std::make_shared<UMengMediator>();
    facade().registerMediator(mediator);
    return mediator;
  }
  // Moves time on in steps of 0.1 s, much as frames would, instead of one jump. For 3.5 that is 35
  // steps.
  static void seconds(double s) {
    for (int i = 0; i < int(s * 10); ++i) platform::anim::Juggler::main().advanceTime(0.1);
  }
};

// Edition and platform decide separately. Searching depends on the edition alone and happens for
// "6" on both systems, while powerInit needs Android as well as edition "6" or "1".
TEST_F(AnalyticsBridgeTest, StartFollowsTheEditionAndThePlatform) {
  struct Case {
    const char* cateid;
    const char* os;
    QStringList sent;
    bool searching;
  };
  // These three calls open each session; the lists are compared in order, so initUMeng has to come
  // first.
  const QStringList base{"initUMeng", "update", "resume"};
  const Case cases[] = {
      {"6", "android", base + QStringList{"powerInit"}, true},
      {"1", "android", base + QStringList{"powerInit"}, false},
      {"2", "android", base, false},
      {"6", "ISO", base, true},
      {"1", "ISO", base, false},
  };
  for (const Case& c : cases) {
    // A new Bridge for each row starts with an empty call list, and its destructor removes the
    // activity listeners of the row's mediator.
    Bridge bridge;
    useCategory(c.cateid);
    os(c.os);
    const auto mediator = start();
    EXPECT_EQ(actions(*bridge.analytics), c.sent) << c.cateid << " " << c.os;
    EXPECT_EQ(mediator->isSearching(), c.searching) << c.cateid << " " << c.os;
    EXPECT_TRUE(mediator->isStart());
    // No display root here: the search goes on, and no magnetometer is started.
    seconds(3.5);
    EXPECT_TRUE(callsOf(*bridge.analytics, "magInit").empty());
    EXPECT_TRUE(callsOf(*bridge.analytics, "magStart").empty());
    EXPECT_EQ(mediator->isSearching(), c.searching);
    // Also frees the name in the facade, so that the next row can register a new mediator under
    // it.
    facade().removeMediator(UMengMediator::NAME);
    EXPECT_FALSE(mediator->isSearching()) << "the search ends with the mediator";
  }
}

TEST_F(AnalyticsBridgeTest, TrackingFollowsTheApplicationsActivity) {
  Bridge bridge;
  useCategory("2");
  os("android");
  const auto mediator = start();
  // Discards the opening calls, which include a "resume" that would disturb the comparison below.
  bridge.analytics->clearCalls();
  using platform::device::AppActivity;
  AppActivity::notifyActivity(true);  // right after the start: already running
  AppActivity::notifyActivity(false);
  AppActivity::notifyActivity(false);
  AppActivity::notifyActivity(true);
  // Four notices make two calls, since only a change of state is passed on: the first true finds
  // tracking already running, the first false pauses, the second false changes nothing, and the
  // last true resumes.
  EXPECT_EQ(actions(*bridge.analytics), (QStringList{"pause", "resume"}));
  EXPECT_TRUE(mediator->isStart());
}

TEST_F(AnalyticsBridgeTest, NotificationsBecomeExtensionCalls) {
  Bridge bridge;
  useCategory("2");
  os("android");
  start();
  bridge.analytics->clearCalls();
  // The body travels as a map. The first event is built through UMengEventVO, the second by hand
  // with no label, to cover both forms.
  facade().sendNotification(AppStr::SEND_UMENG,
                            physics::model::vo::UMengEventVO{"btnclick_elec2", "分享"}.toMap());
  facade().sendNotification(AppStr::SEND_UMENG, QVariantMap{{"command", "drag_elec"}});
  // The id is given as a number here but must reach the extension as the text "1042", which is
  // checked below.
  facade().sendNotification(AppStr::ADD_ALIAS, QVariantMap{{"id", 1042}});
  facade().sendNotification(AppStr::REMOVE_ALIAS, QVariantMap{{"id", 1042}});
  facade().sendNotification(AppStr::REPORT_ERROR, QVariantMap{{"error", "trace"}});
  const auto events = callsOf(*bridge.analytics, "onGroupEvent");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].params.toObject(),
            (QJsonObject{{"event_id", "btnclick_elec2"}, {"label", "分享"}}));
  EXPECT_EQ(events[1].params.toObject(),
            (QJsonObject{{"event_id", "drag_elec"}, {"label", QJsonValue::Null}}))
      << "a missing label travels as null, and the default count sends no acc";
  // Compares the whole list, so an extra call or a changed order fails as well.
  EXPECT_EQ(actions(*bridge.analytics), (QStringList{"onGroupEvent", "onGroupEvent", "addAlias",
                                                     "removeAlias", "reportError"}));
  EXPECT_EQ(callsOf(*bridge.analytics, "addAlias")[0].params.toObject(),
            (QJsonObject{{"userid", "1042"}}));

  // Error reports go out on Android only.
  os("ISO");
  bridge.analytics->clearCalls();
  facade().sendNotification(AppStr::REPORT_ERROR, QVariantMap{{"error", "trace"}});
  EXPECT_TRUE(bridge.analytics->calls().empty());
}

TEST_F(AnalyticsBridgeTest, ThePowerAccessoryStateIsPassedOnUnchanged) {
  Bridge bridge;
  useCategory("1");
  os("android");
  // Listens for the battery notification next to the mediator, to catch what the mediator sends
  // out through the facade.
  auto recorder = std::make_shared<testsupport::NotificationRecorder>(
      QStringList{physics::core::MagCore::ON_BATTERY_CHANGED});
  facade().registerMediator(recorder);
  start();
  for (const char* state : {"2", "0", "1"}) {
    // The state sits in the JSON as text under "lian", and it must arrive as that same text, not
    // as a number.
    bridge.analytics->emitStatus("UMENG_BATTERY", QStringLiteral(R"({"lian":"%1"})").arg(state));
  }
  ASSERT_EQ(recorder->notes.size(), 3u);
  EXPECT_EQ(recorder->notes[0].body, QVariant(QStringLiteral("2")));
  EXPECT_EQ(recorder->notes[1].body, QVariant(QStringLiteral("0")));
  // A compass reading before the engine is known goes nowhere, and nothing breaks.
  bridge.analytics->emitStatus("UMENG_MAG", QStringLiteral(R"({"x":-30})"));
}

TEST_F(AnalyticsBridgeTest, JoiningTheGroupShowsTheAnswerAsAToast) {
  Bridge bridge;
  useCategory("2");
  // The link is read from the settings; the same text is expected further down as the url of
  // joinQQGroup.
  platform::io::AppSettings::setOverride(UMengMediator::kGroupLinkKey, "chat://join?key=k");
  facade().registerProxy(std::make_shared<physics::model::ThridPartyProxy>());
  struct Case {
    const char* os;
    // No value means that the extension gave no answer, and then no toast is shown. "ok" turns
    // into the message for a successful join, and other text is shown word for word.
    std::optional<QString> reply;
    QStringList toasts;
  };
  const Case cases[] = {
      {"android", QStringLiteral("ok"), {"加群成功"}},
      {"android", QStringLiteral("未安装QQ"), {"未安装QQ"}},
      {"android", std::nullopt, {}},
      {"ISO", QStringLiteral("ok"), {}},
  };
  // The mediator is started once, as Android. The rows then change the system under it, so the
  // last row shows that joining checks the system at the time of the request.
  os("android");
  start();
  for (const Case& c : cases) {
    os(c.os);
    bridge.sharing->clearCalls();
    bridge.sharing->setReply("ShareSDKUtils", c.reply);
    facade().sendNotification(AppStr::JOIN_QQ_GROUP);
    QStringList toasts;
    for (const auto& e : callsOf(*bridge.sharing, "toast")) {
      toasts << e.params.toObject().value("message").toString();
    }
    EXPECT_EQ(toasts, c.toasts) << c.os;
    if (QLatin1String(c.os) == QLatin1String("android")) {
      ASSERT_EQ(callsOf(*bridge.sharing, "joinQQGroup").size(), 1u);
      EXPECT_EQ(callsOf(*bridge.sharing, "joinQQGroup")[0].params.toObject().value("url"),
                "chat://join?key=k");
    }
  }
}

TEST_F(AnalyticsBridgeTest, WithoutTheExtensionNothingLeavesTheMachine) {
  // The settings still name both extensions, but neither is installed, so looking them up finds
  // nothing.
  Bridge bridge(false, false);
  useCategory("6");
  os("android");
  facade().registerProxy(std::make_shared<physics::model::ThridPartyProxy>());
  const auto mediator = start();
  EXPECT_EQ(mediator->um(), nullptr);
  // With the extension present, this same edition and system does search, so the difference comes
  // from the extension alone.
  EXPECT_FALSE(mediator->isSearching());
  // There is no fake to inspect from here on; these lines pass if each request is dropped quietly
  // without an extension object.
  facade().sendNotification(AppStr::SEND_UMENG, QVariantMap{{"command", "x"}, {"label", "y"}});
  facade().sendNotification(AppStr::ADD_ALIAS, QVariantMap{{"id", 1}});
  facade().sendNotification(AppStr::JOIN_QQ_GROUP);
  UMengMediator::log("a line");
  platform::device::AppActivity::notifyActivity(false);
  EXPECT_FALSE(mediator->isStart());
}

}  // namespace
