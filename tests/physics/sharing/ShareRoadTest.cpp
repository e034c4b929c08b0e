/*
 * Follows a share from the popup's button to the parameters the fake sharing extension receives,
 * and from the extension's answer back to the prompts, log lines and usage notifications. SetUp
 * starts the mediators against a local upload server; a test then calls shareTo, lets the later
 * steps run with advance(), and reads the calls recorded on the bridge. Two routes are told apart:
 * some platforms get the path of a JPEG on the device, the others the address the server returned
 * for an uploaded copy. The upload passes through the HTTP client, so those tests also wait for
 * its answer. The remaining tests cover the popup's own state, the logo stamp and the start-up
 * calls.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "ShareKit.h"
#include "physics/extension/umeng/UMeng.h"
#include "physics/model/ShareSP.h"
#include "physics/view/popup_view/SharePopup.h"
#include "platform/controls/TextInput.h"
#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/NotificationRecorder.h"
#include "support/WaitUntil.h"

namespace {

using bridgekit::Bridge;
using bridgekit::callsOf;
using physics::AppStr;
using physics::mediator::ShareMediator;
using physics::view::popup_view::SharePopup;
using sharekit::AlertViewCommand;
using sharekit::shownPrompt;
using sharekit::text;
using testsupport::LocalHttpServer;

// Serves both as the route the local server answers and as the end of the upload address in the
// settings, so the two cannot drift apart.
const QByteArray kUpload = "/shareimg/upload.php";

class ShareRoadTest : public testsupport::LayeredSceneTest {
 protected:
  // The order matters: the extension fakes and the Android override must be in place before
  // startSharing, because the mediator already calls initSDK while it is being registered, with
  // parameters that depend on the system.
  void SetUp() override {
    LayeredSceneTest::SetUp();
    bridge = std::make_unique<Bridge>();
    platform::device::DeviceInfo::setOsTypeOverride(QStringLiteral("android"));
    platform::io::AppSettings::setOverride(ShareMediator::kWebPageKey, "https://lab.example/app");
    platform::io::AppSettings::setOverride(physics::model::ShareSP::kUploadUrlKey,
                                           server.url(QString::fromLatin1(kUpload)).toString());
    // Listens for SEND_UMENG only, the notification that carries usage events; usageLabels() reads
    // what it gathered.
    recorder = std::make_shared<testsupport::NotificationRecorder>(QStringList{AppStr::SEND_UMENG});
    platform::mvc::Facade::getInstance().registerMediator(recorder);
    share = sharekit::startSharing();
    popup = SharePopup::make();
  }
  // The popup and the mediator reference go before the bridge whose fakes they were started on,
  // and the scene is taken down last.
  void TearDown() override {
    popup.reset();
    share.reset();
    bridge.reset();
    LayeredSceneTest::TearDown();
  }

  // Chooses a target, shows the popup and presses its share button.
  void shareTo(const QString& target, const QString& message = QStringLiteral("看我的电路")) {
    // Choosing the target already takes the picture and sets the platform in the popup's record.
    // The message can only be set after the popup is shown, since each showing resets the input to
    // its standard text.
    popup->cameraButtonTriggered(target);
    popup->addToDisplayList(true);
    popup->input()->setText(message);
    popup->shareButtonTriggered();
  }
  // Gives an empty object when there was no such call, so a missing share shows up as failed value
  // checks instead of an index out of range.
  QJsonObject sharedParams(int index = 0) const {
    const auto sent = callsOf(*bridge->sharing, "share");
    if (int(sent.size()) <= index) return {};
    return sent[index].params.toObject().value("shareParams").toObject();
  }
  QStringList usageLabels() const {
    QStringList out;
    // The SEND_UMENG notes are filtered by their command, so only usage events of a share count,
    // in the order they were sent.
    for (const auto& n : recorder->notes) {
      const QVariantMap body = n.body.toMap();
      if (body.value("command") == physics::extension::UMeng::SHARE_ELEC)
        out << body.value("label").toString();
    }
    return out;
  }
  // May be called again within a test: the failure test sets a new answer for each case and relies
  // on the newest one being served.
  void replyUpload(const QByteArray& body, int status = 200) {
    LocalHttpServer::Response response;
    response.status = status;
    response.body = body;
    server.route(kUpload, response);
  }

  // Declared first and therefore destroyed last, after the members below it have let go of their
  // objects.
  LocalHttpServer server;
  std::unique_ptr<Bridge> bridge;
  std::shared_ptr<testsupport::NotificationRecorder> recorder;
  std::shared_ptr<ShareMediator> share;
  std::shared_ptr<SharePopup> popup;
};

TEST_F(ShareRoadTest, FilePlatformsGetAHalfSizeJpegOnTheDevice) {
  struct Case {
    QString target;
    int platform;
    // WeChat gets the file path a second time as imageUrl; for Weibo that value must read as
    // empty.
    bool imageUrl;
    QString label;
  };
  const Case cases[] = {{"WeChatSession", 22, true, "微信好友"},
                        {"WeChatTimeline", 23, true, "微信朋友圈"},
                        {"SinaWeibo", 1, false, "新浪微博"}};
  const QString path = ShareMediator::shareFilePath();
  for (const Case& c : cases) {
    // The calls, the notes and the file of the round before are removed, because the checks below
    // expect exactly one share, one log line and one label. The path is the same in every round,
    // so an old JPEG would otherwise pass for a new one.
    bridge->sharing->clearCalls();
    bridge->analytics->clearCalls();
    recorder->notes.clear();
    QFile::remove(path);
    shareTo(c.target);
    EXPECT_EQ(popup->stage(), nullptr) << "the popup closes at once";
    EXPECT_EQ(shownPrompt(), text("prepare_share"));
    EXPECT_TRUE(callsOf(*bridge->sharing, "share").empty()) << "the picture is encoded later";
    // Runs the postponed encoding; the file and the share call exist only after this step.
    advance(20);

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg") << c.target.toStdString();
    EXPECT_EQ(reader.size(), QSize(1024, 768));
    const auto sent = callsOf(*bridge->sharing, "share");
    ASSERT_EQ(sent.size(), 1u) << c.target.toStdString();
    EXPECT_EQ(sent[0].params.toObject().value("platform").toInt(), c.platform);
    const QJsonObject params = sharedParams();
    EXPECT_EQ(params.value("type").toInt(), 5);
    EXPECT_EQ(params.value("shareType").toInt(), 1);
    EXPECT_EQ(params.value("imagePath").toString(), path);
    // An absent imageUrl also reads as an empty string, so for Weibo this accepts either form.
    EXPECT_EQ(params.value("imageUrl").toString(), c.imageUrl ? path : QString());
    EXPECT_EQ(params.value("text").toString(), "看我的电路");
    EXPECT_EQ(params.value("titleUrl").toString(), "https://lab.example/app");
    EXPECT_EQ(params.value("siteUrl").toString(), "https://lab.example/app");
    EXPECT_EQ(params.value("title").toString(), text("shareconf_title"));
    EXPECT_EQ(params.value("site").toString(), text("shareconf_site"));
    EXPECT_EQ(params.value("description").toString(), text("shareconf_description"));
    EXPECT_EQ(shownPrompt(), "(none)");
    EXPECT_EQ(sharekit::logLines(*bridge->analytics), QStringList{"***path：" + path});

    // The answer carries the platform, the action 9 used here for shares, and the status 1 for
    // success; the failure and cancel tests send 2 and 3 instead. Only this answer triggers the
    // usage event and the success prompt.
    bridge->answer(c.platform, 9, 1);
    EXPECT_EQ(usageLabels(), QStringList{c.label});
    EXPECT_EQ(shownPrompt(), "分享成功");
  }
}

TEST_F(ShareRoadTest, OtherPlatformsGetTheAddressOfAnUploadedCopy) {
  struct Case {
    QString target;
    int platform;
    int type;
  };
  const Case cases[] = {{"QQ", 24, 2}, {"QZone", 6, 2}, {"twitter", 11, 1}, {"facebook", 10, 1}};
  replyUpload(R"({"success":1,"imgurl":"https://img.lab.example/s/1.jpg"})");
  int uploads = 0;
  for (const Case& c : cases) {
    bridge->sharing->clearCalls();
    shareTo(c.target);
    advance(20);
    // advance() gets the upload going, but the share call follows only when the server's reply has
    // come in, so the test has to wait for it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !callsOf(*bridge->sharing, "share").empty(); }))
        << c.target.toStdString();
    ++uploads;
    // The server's count runs on through the loop, so after the fourth target it must be 4; a
    // share that uploaded twice would fail here.
    ASSERT_EQ(server.requestCount(kUpload), uploads);
    const auto& request = server.requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("content-type"), "multipart/form-data");
    EXPECT_TRUE(request.body.startsWith("\xFF\xD8\xFF")) << "the body is the JPEG alone";
    QImage uploaded;
    EXPECT_TRUE(uploaded.loadFromData(request.body, "JPG"));
    EXPECT_EQ(uploaded.size(), QSize(1024, 768));

    const auto sent = callsOf(*bridge->sharing, "share");
    EXPECT_EQ(sent[0].params.toObject().value("platform").toInt(), c.platform);
    const QJsonObject params = sharedParams();
    EXPECT_EQ(params.value("type").toInt(), c.type) << c.target.toStdString();
    // Both fields hold the address from the server's imgurl, not the path of a local file as on
    // the other route.
    EXPECT_EQ(params.value("imagePath").toString(), "https://img.lab.example/s/1.jpg");
    EXPECT_EQ(params.value("imageUrl").toString(), "https://img.lab.example/s/1.jpg");
    // The waiting prompt stays 6 s after the share was handed on.
    EXPECT_EQ(shownPrompt(), text("prepare_share"));
    advance(5900);
    EXPECT_EQ(shownPrompt(), text("prepare_share"));
    // 5900 + 200 = 6100 ms, just past the 6 s, so the prompt must be gone; the next target then
    // starts without one.
    advance(200);
    EXPECT_EQ(shownPrompt(), "(none)");
  }
}

// A share follows only when the reply reports success and brings an address. The text "1" counts
// like the number 1; success 0, an empty imgurl and a body that is not JSON all stop the share and
// leave the waiting prompt up. Only the HTTP status 500 brings the failure prompt.
TEST_F(ShareRoadTest, UploadsThatFailOrAreRefused) {
  struct Case {
    QByteArray body;
    int status;
    QString prompt;  // after the answer
    bool shared;
  };
  const Case cases[] = {
      {R"({"success":"1","imgurl":"https://img/x.jpg"})", 200, "prepare_share", true},
      {R"({"success":0,"imgurl":"https://img/x.jpg"})", 200, "prepare_share", false},
      {R"({"success":1,"imgurl":""})", 200, "prepare_share", false},
      {"<html>busy</html>", 200, "prepare_share", false},
      {"", 500, "share_failed", false},
  };
  for (const Case& c : cases) {
    bridge->sharing->clearCalls();
    // The waiting prompt of the case before may still be up and would be mistaken for this one's.
    AlertViewCommand::hide();
    replyUpload(c.body, c.status);
    const int before = server.requestCount(kUpload);
    shareTo("QQ");
    advance(20);
    // The answer has been read once the client has no request left.
    ASSERT_TRUE(testsupport::waitUntil([&] {
      // Both conditions are needed: before the request goes out the client has nothing pending
      // either, so a zero count alone could end the wait too early.
      return server.requestCount(kUpload) > before &&
             platform::net::HttpClient::instance().pendingCount() == 0;
    }));
    EXPECT_EQ(shownPrompt(), text(c.prompt.toLatin1().constData())) << c.body.toStdString();
    EXPECT_EQ(!callsOf(*bridge->sharing, "share").empty(), c.shared) << c.body.toStdString();
  }
  // No upload address: nothing can start, nothing is shared.
  physics::model::ShareSP idle;
  // SetUp has put a valid address in the settings, so it is cleared on the object itself.
  idle.uploadURL.clear();
  bool called = false;
  // Success and failure set the same flag, so the check below demands that neither callback runs.
  idle.completeFunc = [&](const QString&) { called = true; };
  idle.errorFunc = [&] { called = true; };
  idle.startUpload(QImage(8, 8, QImage::Format_ARGB32));
  advance(20);
  EXPECT_FALSE(called);
}

TEST_F(ShareRoadTest, AnEmptyTextSendsTheDefaultText) {
  // shareTo overwrites the text the popup shows at first, so the field really is empty when the
  // button is pressed; the default then sent is shareconf_defaltstr, not the popup's
  // share_content.
  shareTo("WeChatSession", QString());
  advance(20);
  EXPECT_EQ(sharedParams().value("text").toString(), text("shareconf_defaltstr"));
}

TEST_F(ShareRoadTest, TheExtensionsAnswerEndsTheShare) {
  // A failed share: a prompt and two device log lines.
  bridge->analytics->clearCalls();
  // No share was started here: the mediator acts on the answer alone. The error object must appear
  // in the second log line as compact JSON.
  bridge->answer(22, 9, 2, QJsonObject{{"errcode", -2}});
  EXPECT_EQ(shownPrompt(), text("share_failed"));
  EXPECT_EQ(sharekit::logLines(*bridge->analytics),
            (QStringList{"********************分享失败", R"(***json:{"errcode":-2})"}));
  // A cancelled one shows nothing.
  AlertViewCommand::hide();
  bridge->answer(22, 9, 3);
  EXPECT_EQ(shownPrompt(), "(none)");
  // A platform the analytics do not count: no usage event, the success prompt all the same.
  bridge->answer(37, 9, 1);
  EXPECT_TRUE(usageLabels().isEmpty());
  EXPECT_EQ(shownPrompt(), "分享成功");
}

TEST_F(ShareRoadTest, ThePopupTakesAFreshPictureAndTextEachTime) {
  // The record is filled before the popup is shown: platform number, target name and picture are
  // there right after the choice.
  popup->cameraButtonTriggered("QQ");
  EXPECT_EQ(popup->record().value("platform").toInt(), 24);
  EXPECT_EQ(popup->record().value("type").toString(), "QQ");
  const QImage picture = popup->record().value("bitmapData").value<QImage>();
  EXPECT_EQ(picture.size(), QSize(1024, 768));
  ASSERT_TRUE(popup->thumbnail());
  // 1024 / 3.5 is about 292.6, and 20 for the frame gives 312.6; the tolerance accepts roughly 293
  // to 333.
  EXPECT_NEAR(popup->thumbnail()->width(), 1024 / 3.5 + 20, 20) << "a third and a half, framed";
  // An unknown name keeps the platform of before.
  popup->cameraButtonTriggered("Myspace");
  EXPECT_EQ(popup->record().value("platform").toInt(), 24);

  popup->addToDisplayList(true);
  EXPECT_EQ(popup->input()->text(), text("share_content"));
  popup->input()->setText(QString());
  // The field was emptied first, so the 100 characters that remain all come from the 150 inserted
  // here.
  popup->input()->insertText(QString(150, QChar('x')));
  EXPECT_EQ(popup->input()->text().size(), 100);
  popup->removeFromDisplayList();
  popup->addToDisplayList(true);
  EXPECT_EQ(popup->input()->text(), text("share_content")) << "reset at every showing";
  savePicture("share-popup", 0.5);
}

// The logo goes to the bottom centre, 60 pixels above the lower edge. Only its colour decides
// whether a pixel is stamped, its alpha plays no part, and the snapshot's own alpha is kept.
TEST_F(ShareRoadTest, BlackLogoPixelsCountAsTransparent) {
  QImage snapshot(100, 200, QImage::Format_ARGB32);
  // The half-transparent fill makes a change of alpha visible; with 255 a stamp that copied the
  // logo's alpha could go unnoticed.
  snapshot.fill(qRgba(10, 20, 30, 128));
  QImage logo(4, 2, QImage::Format_ARGB32);
  logo.fill(qRgba(0, 0, 0, 255));
  logo.setPixel(0, 0, qRgba(1, 1, 1, 255));    // dark grey: stamped
  logo.setPixel(1, 0, qRgba(250, 0, 0, 0));    // transparent but coloured: stamped
  logo.setPixel(3, 1, qRgba(0, 0, 255, 255));  // blue, lower right
  SharePopup::stampLogo(snapshot, logo);
  // With these sizes left is 48 and top is 200 - 2 - 60 = 138, so the blue logo pixel at (3, 1)
  // lands on (51, 139).
  const int left = (100 - 4) / 2;
  const int top = 200 - 2 - 60;
  EXPECT_EQ(snapshot.pixel(left, top), qRgba(1, 1, 1, 128)) << "the snapshot keeps its alpha";
  EXPECT_EQ(snapshot.pixel(left + 1, top), qRgba(250, 0, 0, 128));
  EXPECT_EQ(snapshot.pixel(left + 2, top), qRgba(10, 20, 30, 128)) << "black leaves it unchanged";
  EXPECT_EQ(snapshot.pixel(left + 3, top + 1), qRgba(0, 0, 255, 128));
  // Column 47 lies just outside the logo and must keep the snapshot's colour.
  EXPECT_EQ(snapshot.pixel(left - 1, top), qRgba(10, 20, 30, 128));
  // A logo larger than the picture is cut at its edges.
  QImage small(3, 3, QImage::Format_ARGB32);
  small.fill(Qt::white);
  // Here the top would be 3 - 2 - 60 = -59, so both logo rows fall above the picture and the white
  // pixel stays as it was.
  SharePopup::stampLogo(small, logo);
  EXPECT_EQ(small.pixel(0, 0), qRgba(255, 255, 255, 255));
}

TEST_F(ShareRoadTest, SetUpDependsOnThePlatform) {
  // Android: the key lives with the native side.
  const auto opened = callsOf(*bridge->sharing, "initSDK");
  ASSERT_EQ(opened.size(), 1u);
  // The key has to be present with a null value; a missing one would read as undefined and not
  // compare equal.
  EXPECT_EQ(opened[0].params.toObject().value("appkey"), QJsonValue(QJsonValue::Null));
  EXPECT_TRUE(callsOf(*bridge->sharing, "setPlatformConfig").empty());

  // iOS: the keys come from the settings, none from the program.
  platform::mvc::Facade::getInstance().removeMediator(ShareMediator::NAME);
  platform::mvc::Facade::getInstance().removeMediator(physics::mediator::UMengMediator::NAME);
  // startSharing registers a proxy only when there is none, so the old one must go for the start
  // to run in full again.
  platform::mvc::Facade::getInstance().removeProxy(physics::model::ThridPartyProxy::NAME);
  bridge->sharing->clearCalls();
  // "ISO" is the value that selects the iOS branch. It has to be set before startSharing, as do
  // the keys below, because the configuration is sent during registration.
  platform::device::DeviceInfo::setOsTypeOverride(QStringLiteral("ISO"));
  using platform::io::AppSettings;
  AppSettings::setOverride(ShareMediator::kIosAppKeyKey, "0123456789ab");
  AppSettings::setOverride("share/wechatAppId", "wx-id");
  AppSettings::setOverride("share/wechatAppSecret", "wx-secret");
  AppSettings::setOverride("share/qqAppId", "qq-id");
  sharekit::startSharing();
  EXPECT_EQ(bridgekit::actions(*bridge->sharing),
            (QStringList{"initSDK", "setPlatformConfig", "setPlatformConfig", "setPlatformConfig",
                         "setPlatformConfig", "setPlatformConfig", "getAnyInstalled",
                         "getAnyInstalled"}));
  EXPECT_EQ(callsOf(*bridge->sharing, "initSDK")[0].params.toObject().value("appkey"),
            "0123456789ab");
  const auto configs = callsOf(*bridge->sharing, "setPlatformConfig");
  QList<int> platforms;
  for (const auto& e : configs) platforms << e.params.toObject().value("platform").toInt();
  EXPECT_EQ(platforms, (QList<int>{1, 24, 6, 22, 23}));
  // Platforms 22 and 23, the WeChat session and timeline, are configured with one and the same id
  // and secret.
  const QJsonObject wechat{{"app_id", "wx-id"}, {"app_key", "wx-secret"}};
  EXPECT_EQ(configs[3].params.toObject().value("config").toObject(), wechat);
  EXPECT_EQ(configs[4].params.toObject().value("config").toObject(), wechat);
  EXPECT_EQ(configs[1].params.toObject().value("config").toObject().value("app_id"), "qq-id");
  const auto installed = callsOf(*bridge->sharing, "getAnyInstalled");
  EXPECT_EQ(installed[0].params.toObject().value("platform").toInt(), 6);
  EXPECT_EQ(installed[1].params.toObject().value("platform").toInt(), 22);
  // The answer that WeChat is installed reaches the proxy, which then offers its targets.
  const auto proxy =
      platform::mvc::Facade::getInstance().retrieveProxyAs<physics::model::ThridPartyProxy>(
          physics::model::ThridPartyProxy::NAME);
  ASSERT_TRUE(proxy);
  // Checked before the answer as well, so that the target seen afterwards can only come from it.
  EXPECT_FALSE(proxy->getShareSettingVO()->shareType.contains("WeChatSession"));
  bridge->answer(22, 100, 1, QJsonObject{{"end", true}});
  EXPECT_TRUE(proxy->getShareSettingVO()->shareType.contains("WeChatSession"));
}

TEST_F(ShareRoadTest, WithoutTheExtensionNothingIsShared) {
  platform::mvc::Facade::getInstance().removeMediator(ShareMediator::NAME);
  platform::mvc::Facade::getInstance().removeProxy(physics::model::ThridPartyProxy::NAME);
  // Uninstalled after the old mediator and proxy are removed and before new ones start, so the new
  // mediator finds no extension and its shareSDK stays null.
  platform::device::NativeExtensions::uninstall(bridgekit::SHARING_ID);
  const auto absent = sharekit::startSharing();
  EXPECT_EQ(absent->shareSDK, nullptr);
  // A file left by an earlier share would make the last check fail; its absence shows that the
  // picture is not even written.
  QFile::remove(ShareMediator::shareFilePath());
  shareTo("WeChatSession");
  advance(20);
  EXPECT_EQ(shownPrompt(), "(none)");
  EXPECT_FALSE(QFileInfo::exists(ShareMediator::shareFilePath()));
}

}  // namespace
