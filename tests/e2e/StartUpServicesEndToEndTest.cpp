// The whole application at start with the maker's web site and update feed played by a local
// server: the advert comes up over the bench, the pupil follows its link, keeps working beside
// it and closes it; a Windows build installs a verified update and ends; a desktop without a web
// site or on Linux asks nothing. The stage is drawn under the build folder
// (test-pictures/e2e_advert_*.png).

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include "LabEndToEnd.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "physics/OS.h"
#include "physics/base/BaseButton.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/command/CheckUpdateCommand.h"
#include "physics/model/UrlPathStr.h"
#include "physics/utils/OpenWindow.h"
#include "physics/view/AdView.h"
#include "physics/view/TopLevelContainer.h"
#include "physics/view/alert/AlertViewAbstract.h"
#include "platform/display/TextField.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/DeviceInfo.h"
#include "platform/io/AppSettings.h"
#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/PicturePath.h"

namespace {

using physics::OS;
using physics::command::CheckUpdateCommand;
using testsupport::LocalHttpServer;

// Runs the whole application against a local HTTP server that stands in for the web site and the
// update feed, and checks what a start asks for, shows and does. Each fixture registers its routes
// and sets its switches in beforeStart, then calls the base version, which turns them into setting
// overrides and installs hooks that record opened links, installer paths and exit codes. The tests
// pump frames until something appears, tap it, and then read those lists and the server's request
// counts.
const QByteArray kAdvert = "/apphuodong";
const QByteArray kPicture = "/img/spring-offer.png";
const QByteArray kFeed = "/physics/update-win.xml";
const QByteArray kPackage = "/physics/lab-setup.pkg";

// A small poster: a coloured field with a coil and a lamp drawn on it.
QByteArray poster() {
  // The advert test counts on the width of 640: it adds half of it, 320, to the advert's x and
  // expects the stage middle, 1024, which puts the left edge at 704.
  QImage image(640, 360, QImage::Format_ARGB32);
  image.fill(QColor(0x1F, 0x6F, 0xB2));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xF2, 0xC1, 0x4E), 10));
  for (int i = 0; i < 6; ++i) p.drawEllipse(QRectF(120 + i * 40, 120, 60, 120));
  p.setBrush(QColor(0xFF, 0xE8, 0x8A));
  p.drawEllipse(QPointF(500, 150), 60, 60);
  // The painter is still in scope here, so it has to be ended by hand before the image is encoded
  // below.
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class StartUpServicesTest : public e2e::LabEndToEndTest {
 protected:
  // Everything here must be in place before the application starts, because the start itself sends
  // the requests. A derived fixture sets os, withWebSite and withFeed and adds its routes first
  // and calls this last; the switches are read only here, so a later change has no effect.
  void beforeStart() override {
    physics::utils::OpenWindow::setOpenerForTests([this](const QUrl& url) { opened << url; });
    // Answering true reports the installer as started although nothing runs; only the path is kept
    // for the test to compare.
    CheckUpdateCommand::setInstallerStarterForTests([this](const QString& path) {
      installed << path;
      return true;
    });
    // The code is recorded instead of ending the process, so a test can go on and check it after
    // the program asked to end.
    platform::device::AppLifecycle::setExitHandler([this](int code) { exits << code; });
    platform::device::DeviceInfo::setOsTypeOverride(os);
    // With a switch off, no override is written at all, rather than an empty one.
    if (withWebSite)
      setting("net/webSite", server.url(QString()).toString(QUrl::StripTrailingSlash));
    if (withFeed) setting("net/updateFeed", server.url(QString::fromLatin1(kFeed)).toString());
    physics::model::UrlPathStr::resetForTests();
  }
  // The base is torn down first, while the hooks still stand, so a link or an exit asked for on
  // the way down still lands in the lists. The hooks capture this fixture and must be gone before
  // it is destroyed.
  void TearDown() override {
    LabEndToEndTest::TearDown();
    physics::utils::OpenWindow::setOpenerForTests({});
    CheckUpdateCommand::setInstallerStarterForTests({});
    platform::device::AppLifecycle::resetExitHandler();
  }

  static void setting(const char* key, const QString& value) {
    platform::io::AppSettings::setOverride(QString::fromLatin1(key), value);
  }
  void serve(const QByteArray& path, const QByteArray& body, const QByteArray& type) {
    LocalHttpServer::Response response;
    response.headers = {{"Content-Type", type}};
    response.body = body;
    server.route(path, response);
  }
  // Looks through the top layer for the first AdView and gives null when there is none, which is
  // the case both before the advert comes up and after it is closed. The scene must already exist.
  std::shared_ptr<physics::view::AdView> advertShown() const {
    const auto& top = entry_->sceneMain()->topLevelContainer;
    for (int i = 0; i < top->numChildren(); ++i) {
      if (auto view = std::dynamic_pointer_cast<physics::view::AdView>(top->getChildAt(i))) {
        return view;
      }
    }
    return nullptr;
  }
  // Draws one frame before each check, so the condition is never judged on a stale stage. False
  // means the time ran out.
  bool until(const std::function<bool()>& done) {
    return testsupport::waitUntil([&] {
      frames(1);
      return done();
    });
  }
  // Lets every exchange the start began run to its end.
  void settle() {
    // One finished exchange can lead to the next, as the feed leads to the package, and the
    // pending count may touch zero in between; hence three rounds. The condition that is never
    // true makes the first wait a plain pause. Results are ignored, so a request that never ends
    // does not fail the test here.
    for (int i = 0; i < 3; ++i) {
      testsupport::waitUntil([] { return false; }, 100);
      until([] { return platform::net::HttpClient::instance().pendingCount() == 0; });
    }
  }
  void picture(const QString& name) {
    // The base must be named here: this method hides the base's picture, and an unqualified call
    // would call itself without end.
    e2e::LabEndToEndTest::picture(QStringLiteral("advert_") + name);
  }

  // Set by each test's fixture before the start.
  QString os = OS::LINUX;
  bool withWebSite = true;
  bool withFeed = true;

  // The test framework builds a new fixture for each test, so the request counts and the three
  // lists below start empty and cover a single start.
  LocalHttpServer server;
  QList<QUrl> opened;
  QStringList installed;
  QList<int> exits;
};

// Keeps the defaults of the base: a Linux system with both addresses set. The feed is therefore
// reachable, and a count of zero for it shows that the system type, not a lacking address, held
// the update check back.
class AdvertAtStartTest : public StartUpServicesTest {
 protected:
  void beforeStart() override {
    serve(kPicture, poster(), "image/png");
    // The picture's address is built from the running server, so the advert's second request comes
    // back to the route registered above.
    serve(
        kAdvert,
        QJsonDocument(QJsonObject{{"isshow", "1"},
                                  {"picnum", 12},
                                  {"picurl", server.url(QString::fromLatin1(kPicture)).toString()},
                                  {"clickurl", "https://example.org/spring-offer"}})
            .toJson(),
        "application/json");
    StartUpServicesTest::beforeStart();
  }
};

TEST_F(AdvertAtStartTest, PupilFollowsTheAdvertWorksBesideItAndClosesIt) {
  ASSERT_TRUE(until([&] { return advertShown() != nullptr; })) << "no advert came up";
  // Holding the pointer keeps the view alive for the comparison after the link opens and for
  // finding its close button.
  const auto advert = advertShown();
  EXPECT_EQ(server.requestCount(kAdvert), 1);
  EXPECT_EQ(server.requestCount(kPicture), 1);
  // Above the bench and the header bar, in the middle of the stage.
  EXPECT_NEAR(advert->x() + 320, 1024, 1.0);
  picture(QStringLiteral("shown"));

  // The point is in the advert's own coordinates, well inside the 640 by 360 picture.
  tap(advert->localToGlobal(QPointF(200, 200)));
  // Must stop the test on failure, since the next line reads the first entry.
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toString(), QStringLiteral("https://example.org/spring-offer"));
  EXPECT_EQ(advertShown(), advert) << "the advert stays after its link opened";

  // The bench beside the advert still works.
  const auto cell = dragOut<experimentalApparatus::Electricity::DryBattery>(
      QStringLiteral("DryBattery"), {330, 1150});
  EXPECT_NE(cell, nullptr);

  tap(advert->avclose->localToGlobal(
      QPointF(advert->avclose->width() / 2, advert->avclose->height() / 2)));
  frames(2);
  EXPECT_EQ(advertShown(), nullptr);
  picture(QStringLiteral("closed"));
  // The counts below show that something did not happen, so late requests get time to arrive
  // first.
  settle();
  EXPECT_EQ(server.requestCount(kAdvert), 1) << "one advert request per start";
  EXPECT_EQ(server.requestCount(kFeed), 0) << "a Linux build never updates itself";
  EXPECT_TRUE(exits.isEmpty());
}

class OfflineDesktopTest : public StartUpServicesTest {
 protected:
  void beforeStart() override {
    withWebSite = false;
    StartUpServicesTest::beforeStart();
  }
};

// The feed address is still set in this fixture. An empty request list therefore covers both the
// advert and the update check on Linux.
TEST_F(OfflineDesktopTest, WithoutAWebSiteNoAdvertAndNoRequest) {
  settle();
  EXPECT_EQ(advertShown(), nullptr);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(exits.isEmpty());
}

class WindowsUpdateTest : public StartUpServicesTest {
 protected:
  void beforeStart() override {
    os = OS::WINDOWS;
    // Without a web site there is no advert request, which leaves the feed and the package as the
    // traffic to follow.
    withWebSite = false;
    // The content is arbitrary, since the installer is never run. The hash is taken from these
    // same bytes, so the package can be changed without touching the feed.
    const QByteArray package = QByteArray("lab installer package ") + QByteArray(20000, 'x');
    serve(kPackage, package, "application/octet-stream");
    const QString sha =
        QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex());
    // The feed names the package by file name alone, and it has to lead to kPackage, which lies in
    // the same folder as kFeed. The version is set high so that it counts as newer than the
    // running build.
    serve(kFeed,
          QStringLiteral("<?xml version=\"1.0\"?><update version=\"99.0.0\" "
                         "file=\"lab-setup.pkg\" sha256=\"%1\"/>")
              .arg(sha)
              .toUtf8(),
          "application/xml");
    StartUpServicesTest::beforeStart();
  }
};

TEST_F(WindowsUpdateTest, VerifiedNewerPackageAsksFirstThenInstallsAndTheProgramEnds) {
  // Work on the bench that ending the program would throw away.
  ASSERT_TRUE(dragOut<experimentalApparatus::Electricity::DryBattery>("DryBattery", {700, 800}));
  // Gives the open alert only if its title is the update's, so another message box is not taken
  // for the question. It is looked up afresh on each call.
  const auto question = [] {
    const auto shown = physics::command::AlertViewCommand::alertViewAbstract();
    return shown && shown->titleTextField() &&
                   shown->titleTextField()->text() == CheckUpdateCommand::UPDATE_TITLE
               ? shown
               : nullptr;
  };
  ASSERT_TRUE(until([&] { return question() != nullptr; })) << "the update never asked";
  EXPECT_EQ(server.requestCount(kFeed), 1);
  EXPECT_EQ(server.requestCount(kPackage), 1);
  // Leaves the question unanswered for a second: neither the installer nor the exit may come
  // before the pupil agrees.
  wait(1.0);
  EXPECT_TRUE(installed.isEmpty());
  EXPECT_TRUE(exits.isEmpty());
  EXPECT_TRUE(stage_->drawToImage(0.5).save(testsupport::picturePath("update-question.png")));

  tap(question()->okButtonView()->getBounds(stage_.get()).center());
  // Comparing whole lists also proves that the installer was started once and the program ended
  // once, with code 0.
  EXPECT_EQ(installed, QStringList{QDir::toNativeSeparators(CheckUpdateCommand::packagePath())});
  EXPECT_EQ(exits, QList<int>{0});
}

}  // namespace
