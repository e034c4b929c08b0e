// The lab as a phone build runs it, with its two device extensions played by scriptable fakes:
// the analytics extension starts with the lab and starts the magnetometer once the bench's
// magnetic engine exists; the device compass turns a lone compass on the bench; a pupil shares
// the bench to a chat through the share popup and the usage event of the share reaches the
// analytics extension; the back key's first press shows its toast.

#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetNeedle.h"
#include "physics/base/BaseButton.h"
#include "physics/extension/sharesdk/ShareSDKExtension.h"
#include "physics/extension/umeng/UMengExtension.h"
#include "physics/mediator/ShareMediator.h"
#include "physics/view/SettingToolView.h"
#include "physics/view/popup_view/SharePopup.h"
#include "platform/controls/TextInput.h"
#include "platform/device/AppActivity.h"
#include "platform/device/BackKey.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeExtensions.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/io/AppSettings.h"
#include "support/FakeNativeExtension.h"
#include "support/PicturePath.h"

namespace {

using testsupport::FakeNativeExtension;

const QString kAnalytics = QStringLiteral("e2e.extension.analytics");
const QString kSharing = QStringLiteral("e2e.extension.sharing");

QStringList actionsOf(const FakeNativeExtension& fake, const QString& only = {}) {
  QStringList out;
  for (const auto& call : fake.calls()) {
    const QString action =
        QJsonDocument::fromJson(call.json.toUtf8()).object().value("action").toString();
    if (only.isEmpty() || action == only) out << action;
  }
  return out;
}

QJsonObject paramsOf(const FakeNativeExtension& fake, const QString& action) {
  QJsonObject last;
  for (const auto& call : fake.calls()) {
    const QJsonObject e = QJsonDocument::fromJson(call.json.toUtf8()).object();
    if (e.value("action").toString() == action) last = e.value("params").toObject();
  }
  return last;
}

class PhoneBridgeEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void beforeStart() override {
    platform::device::DeviceInfo::setOsTypeOverride(QStringLiteral("android"));
    platform::io::AppSettings::setOverride(physics::extension::UMengExtension::kIdentifierKey,
                                           kAnalytics);
    platform::io::AppSettings::setOverride(physics::extension::ShareSDKExtension::kIdentifierKey,
                                           kSharing);
    analytics = std::make_shared<FakeNativeExtension>(kAnalytics);
    sharing = std::make_shared<FakeNativeExtension>(kSharing);
    platform::device::NativeExtensions::install(kAnalytics, analytics);
    platform::device::NativeExtensions::install(kSharing, sharing);
  }
  void TearDown() override {
    platform::device::NativeExtensions::uninstall(kAnalytics);
    platform::device::NativeExtensions::uninstall(kSharing);
    LabEndToEndTest::TearDown();
    platform::device::AppActivity::clearListeners();
  }
  void picture(const char* name) {
    EXPECT_TRUE(stage_->drawToImage(0.5).save(
        testsupport::picturePath(QString::fromLatin1(name) + ".png")));
  }

  std::shared_ptr<FakeNativeExtension> analytics;
  std::shared_ptr<FakeNativeExtension> sharing;
};

TEST_F(PhoneBridgeEndToEndTest, CompassSharingAndUsageEventsThroughTheDeviceExtensions) {
  const int errorsBefore = platform::device::UncaughtErrors::reportedCount();
  // Started with the lab; the magnetometer once the engine was found, exactly once.
  const QStringList started = actionsOf(*analytics);
  ASSERT_GE(started.size(), 4);
  EXPECT_EQ(started.mid(0, 4), (QStringList{"initUMeng", "update", "resume", "powerInit"}));
  wait(2.5);
  EXPECT_EQ(actionsOf(*analytics, "magInit").size(), 1);
  EXPECT_EQ(actionsOf(*analytics, "magStart").size(), 1);
  EXPECT_EQ(actionsOf(*sharing, "initSDK").size(), 1);

  // A lone compass follows the device's heading: the sixth reading of -30 turns it to -60.
  const auto compass = dragOutQualified<experimentalApparatus::ElecMagnetTool::MagnetNeedle>(
      "experimentalApparatus.ElecMagnetTool::MagnetNeedle", {700, 900});
  ASSERT_TRUE(compass);
  wait(0.3);
  for (int i = 0; i < 6; ++i)
    analytics->emitStatus("UMENG_MAG", QStringLiteral(R"({"x":-30,"y":0,"z":0})"));
  EXPECT_NEAR(compass->needleRotation() * 180 / M_PI, -60, 1e-9);

  // Sharing to a chat: the share popup opens with the bench picture and the default text.
  const auto& bar = bench_->settingToolView;
  ASSERT_TRUE(bar);
  bar->showSharePopup(QStringLiteral("WeChatSession"));
  const auto popup = bar->sharePopup();
  ASSERT_TRUE(popup && popup->stage());
  wait(0.6);
  picture("phone-share-popup");
  const QImage snapshot = popup->record().value("bitmapData").value<QImage>();
  EXPECT_EQ(snapshot.size(), QSize(1024, 768));
  analytics->clearCalls();
  tap(popup->leftButton()->localToGlobal(QPointF(20, 20)));
  wait(0.1);
  EXPECT_EQ(popup->stage(), nullptr);
  ASSERT_EQ(actionsOf(*sharing, "share").size(), 1);
  const QJsonObject sent = paramsOf(*sharing, "share");
  EXPECT_EQ(sent.value("platform").toInt(), 22);
  const QJsonObject params = sent.value("shareParams").toObject();
  EXPECT_EQ(params.value("type").toInt(), 5);
  const QString path = physics::mediator::ShareMediator::shareFilePath();
  EXPECT_EQ(params.value("imagePath").toString(), path);
  EXPECT_EQ(params.value("text").toString(), popup->input()->text());
  QImageReader reader(path);
  EXPECT_EQ(reader.format(), "jpeg");
  EXPECT_EQ(reader.size(), QSize(1024, 768));
  EXPECT_EQ(actionsOf(*analytics, "log"), QStringList{"log"});
  const QString copy = testsupport::picturePath("phone-share-picture.jpg");
  QFile::remove(copy);
  QFile::copy(path, copy);

  // The chat reports the share: the usage event reaches the analytics extension.
  sharing->emitStatus("SSDK_PA", QStringLiteral(R"({"platform":22,"action":9,"status":1})"));
  const QJsonObject event = paramsOf(*analytics, "onGroupEvent");
  EXPECT_EQ(event, (QJsonObject{{"event_id", "share_elec"}, {"label", "微信好友"}}));
  picture("phone-share-done");
  wait(1.2);

  // The back key's first press shows its toast; the lab stays.
  EXPECT_TRUE(platform::device::BackKey::press());
  EXPECT_EQ(paramsOf(*sharing, "toast").value("message").toString(), "再按一次退出实验");

  EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore);
}

}  // namespace
