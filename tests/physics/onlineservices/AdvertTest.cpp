// The start-up advert against a local web site: when it shows, the picture cache across
// starts, the limits on what comes from the site, and the view's touches.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "physics/account/AccountKit.h"
#include "physics/command/ShowAdvertisingCommand.h"
#include "physics/model/AdvertisingProxy.h"
#include "physics/utils/OpenWindow.h"
#include "physics/view/AdView.h"
#include "physics/view/TopLevelContainer.h"
#include "platform/data/Amf3Reader.h"
#include "platform/io/File.h"
#include "platform/mvc/Notification.h"

namespace {

using physics::AppStr;
using physics::model::AdvertisingProxy;
using physics::model::URLRequestProxy;
using physics::utils::OpenWindow;
using physics::view::AdView;
using platform::io::File;
using testsupport::LocalHttpServer;

// Both paths serve twice: as routes on the local server and as keys for requests(), so a test can
// tell the question to the site from the download of the picture.
const QByteArray AD_REQUEST = "/apphuodong";
const QByteArray PICTURE = "/ads/kv.png";

// Encodes a real PNG in memory, so a test picks the exact size. SetUp uses 600 by 400, which the
// centring checks rely on, and the too-wide case asks for a decodable picture one pixel over the
// side limit.
QByteArray png(int w, int h, QColor colour = QColor(0xE0, 0x60, 0x30)) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Plays whole program starts against the local server. A test sets what the server answers, calls
// startOnce with the site's reply, then looks at the request counts, the views on the stage and
// the files in the cache folder. Storage and counts last for the whole test, so a second startOnce
// meets the cache of the first and sees counts that include it.
class AdvertTest : public accounttest::AccountTest {
 protected:
  // The base set-up comes first because the server and the facade are used right after it. The
  // address is overridden before UrlPathStr is reset, and each later change of net/webSite in
  // these tests is followed by the same reset.
  void SetUp() override {
    AccountTest::SetUp();
    platform::io::AppSettings::setOverride(
        QStringLiteral("net/webSite"), server.url(QString()).toString(QUrl::StripTrailingSlash));
    physics::model::UrlPathStr::resetForTests();
    client = std::make_shared<URLRequestProxy>();
    facade().registerProxy(client);
    // Links land in a list instead of a browser. The lambda holds this, so TearDown has to take it
    // out before the test object is gone.
    OpenWindow::setOpenerForTests([this](const QUrl& url) { opened << url.toString(); });
    pictureBytes = png(600, 400);
    servePicture(pictureBytes);
  }
  void TearDown() override {
    OpenWindow::setOpenerForTests({});
    AccountTest::TearDown();
  }

  // A second call replaces the answer for later downloads. Tests use this to let the picture
  // vanish, or to turn a bad picture into a good one, between two starts.
  void servePicture(const QByteArray& bytes, int status = 200) {
    LocalHttpServer::Response response;
    response.status = status;
    response.headers = {{"Content-Type", "image/png"}};
    response.body = bytes;
    server.route(PICTURE, response);
  }
  // Takes the number as a JSON value so that a test can send it as a number or as text; isshow is
  // the text "1".
  QJsonObject advert(const QJsonValue& picnum,
                     const QString& clickurl = QStringLiteral("https://example.org/offer")) const {
    return QJsonObject{{"isshow", "1"},
                       {"picnum", picnum},
                       {"picurl", server.url(QString::fromLatin1(PICTURE)).toString()},
                       {"clickurl", clickurl}};
  }
  // One start of the program: a fresh advert proxy reads the cache, the command asks the site,
  // and the test waits until the exchange is over.
  std::shared_ptr<AdvertisingProxy> startOnce(const QJsonObject& reply) {
    reply_ = reply;
    accounttest::AccountTest::reply(AD_REQUEST, reply);
    // The old proxy has to go, since only a new one reads the files the previous start left, and
    // adView() must speak for this start alone. On the first call there is nothing to remove.
    if (adverts) facade().removeProxy(AdvertisingProxy::NAME);
    adverts = std::make_shared<AdvertisingProxy>();
    facade().registerProxy(adverts);
    // The counters run on across starts, so the waits below compare with the values from before
    // the command.
    const int asked = requests(AD_REQUEST);
    const int pictures = requests(PICTURE);
    physics::command::ShowAdvertisingCommand().execute(
        platform::mvc::Notification(QStringLiteral("showAdCommand")));
    EXPECT_TRUE(waitFor([&] { return requests(AD_REQUEST) == asked + 1; }));
    // The picture download, when one comes, follows the reply.
    waitFor(
        [&] {
          // Ends early when a view is there, from the cache or a download, or when a new picture
          // request has finished without one. A reply that leads to neither uses up the whole 600,
          // which is why the result of this wait is not checked.
          return adverts->adView() != nullptr ||
                 (requests(PICTURE) > pictures &&
                  platform::net::HttpClient::instance().pendingCount() == 0);
        },
        600);
    waitFor([] { return platform::net::HttpClient::instance().pendingCount() == 0; });
    return adverts;
  }
  // Picks the adverts out of the container by type, so other children don't count. The result is a
  // list of its own that shares ownership: callers can remove views while looping over it and
  // still question a view after it has left the stage.
  std::vector<std::shared_ptr<AdView>> advertsShown() const {
    std::vector<std::shared_ptr<AdView>> out;
    for (int i = 0; i < scene->topLevelContainer->numChildren(); ++i) {
      if (auto view = std::dynamic_pointer_cast<AdView>(scene->topLevelContainer->getChildAt(i))) {
        out.push_back(view);
      }
    }
    return out;
  }
  QString cache(const QString& file) const {
    return storagePath(AdvertisingProxy::FOLDER + QLatin1Char('/') + file);
  }
  // A missing file gives an empty map, whose picnum is an invalid value. Tests can therefore ask
  // for a number without checking first that a record exists.
  QVariantMap storedRecord() const {
    const auto bytes = File::readBytes(cache(AdvertisingProxy::RECORD_FILE));
    if (!bytes) return {};
    return platform::data::Amf3Reader().read(*bytes).value.toMap();
  }

  std::shared_ptr<AdvertisingProxy> adverts;
  QByteArray pictureBytes;
  QStringList opened;
  QJsonObject reply_;
};

// The rows are built before any server runs, so a row can't know the picture address. An empty
// picurl only marks that the test has to fill in the real one.
struct NoAdvert {
  const char* name;
  QJsonObject reply;
};

class NoAdvertTest : public AdvertTest, public ::testing::WithParamInterface<NoAdvert> {};

// The picture is served and number 3 is new to an empty cache, so in the rows with a picurl only
// isshow can be what holds the advert back.
TEST_P(NoAdvertTest, ShowsNothingDownloadsNothingWritesNothing) {
  QJsonObject reply = GetParam().reply;
  if (reply.contains("picurl")) {
    reply.insert("picurl", server.url(QString::fromLatin1(PICTURE)).toString());
  }
  startOnce(reply);
  EXPECT_EQ(requests(PICTURE), 0);
  EXPECT_TRUE(advertsShown().empty());
  EXPECT_FALSE(File::exists(cache(AdvertisingProxy::RECORD_FILE)));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, NoAdvertTest,
    ::testing::Values(
        NoAdvert{"NotToShow", QJsonObject{{"isshow", "0"}, {"picnum", 3}, {"picurl", ""}}},
        NoAdvert{"NoIsShow", QJsonObject{{"picnum", 3}, {"picurl", ""}}},
        NoAdvert{"IsShowTwo", QJsonObject{{"isshow", 2}, {"picnum", 3}, {"picurl", ""}}},
        NoAdvert{"EmptyObject", QJsonObject{}}),
    [](const ::testing::TestParamInfo<NoAdvert>& info) { return std::string(info.param.name); });

TEST_F(AdvertTest, NewPictureIsDownloadedCachedAndShownOnceCentredWithItsCloseButton) {
  const auto proxy = startOnce(advert(7));
  EXPECT_EQ(requests(AD_REQUEST), 1);
  EXPECT_EQ(requests(PICTURE), 1);
  const auto shown = advertsShown();
  ASSERT_EQ(shown.size(), 1u);
  const auto& view = shown[0];
  EXPECT_TRUE(view->hasPicture());
  // The picture unscaled, centred on the stage; the close button on its top-right corner.
  EXPECT_NEAR(view->x(), (2048 - 600) / 2.0, 0.5);
  // With the 2048 by 1536 stage and the 600 by 400 picture, x is 1448 / 2 = 724 and y is 1136 / 2
  // = 568.
  EXPECT_NEAR(view->y(), (1536 - 400) / 2.0, 0.5);
  // The button's place is in the view's own coordinates: its centre lies at (600, 0), the
  // picture's top-right corner, so half of it reaches beyond each edge.
  EXPECT_NEAR(view->avclose->x() + view->avclose->width() / 2, 600, 0.5);
  EXPECT_NEAR(view->avclose->y() + view->avclose->height() / 2, 0, 0.5);
  // A button without size could pass the two centre checks by its position alone.
  EXPECT_GT(view->avclose->width(), 0);
  // The cache: the bytes as downloaded and the record with the new number.
  EXPECT_EQ(File::readBytes(cache(AdvertisingProxy::PICTURE_FILE)), pictureBytes);
  const QVariantMap record = storedRecord();
  EXPECT_TRUE(AdvertisingProxy::samePicnum(record.value("picnum"), 7));
  EXPECT_EQ(record.value("clickurl").toString(), QStringLiteral("https://example.org/offer"));
  savePicture(QStringLiteral("start-up-advert"));
}

TEST_F(AdvertTest, SameNumberOnTheNextStartShowsTheCacheWithTheNewLink) {
  startOnce(advert(7));
  ASSERT_EQ(advertsShown().size(), 1u);
  // Taken away so that the count after the second start covers that start's view only.
  advertsShown()[0]->removeFromParent();
  // The site answers the number as text this time, and a picture that is no longer served.
  servePicture({}, 404);
  startOnce(advert("7", QStringLiteral("https://example.org/second")));
  // Still the one download of the first start. As the address now answers 404, the picture shown
  // can only come from the cache.
  EXPECT_EQ(requests(PICTURE), 1);
  const auto shown = advertsShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->clickurl, QStringLiteral("https://example.org/second"));
  EXPECT_EQ(storedRecord().value("clickurl").toString(),
            QStringLiteral("https://example.org/second"));
}

// Without a record the remembered number is zero, so a reply with 0 looks unchanged: nothing is
// downloaded, and there is no cached picture to show.
TEST_F(AdvertTest, NumberZeroOnAFirstStartCountsAsTheMissingCache) {
  startOnce(advert(0));
  EXPECT_EQ(requests(PICTURE), 0);
  EXPECT_TRUE(advertsShown().empty());
}

struct BadPicture {
  const char* name;
  int status;
  QByteArray body;
  // Where the reply points for the picture; empty: the local picture address.
  QString picurl;
};

class BadPictureTest : public AdvertTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictureTest, ShowsNothingAndTheNextStartFetchesAgain) {
  const BadPicture& bad = GetParam();
  servePicture(bad.body, bad.status);
  QJsonObject reply = advert(9);
  if (!bad.picurl.isEmpty()) reply.insert("picurl", bad.picurl);
  startOnce(reply);
  EXPECT_TRUE(advertsShown().empty());
  // Neither the proxy's memory nor the file may carry the number 9 after a failed download. If one
  // did, the next start would take the picture as already cached and never ask again.
  EXPECT_FALSE(AdvertisingProxy::samePicnum(adverts->picObj.value("picnum"), 9));
  EXPECT_FALSE(AdvertisingProxy::samePicnum(storedRecord().value("picnum"), 9));
  // The next start sees the number still new and asks for the picture again.
  servePicture(pictureBytes);
  // Uses the plain reply, without the row's own picurl, so the rows with an unusable address also
  // recover through the local picture.
  startOnce(advert(9));
  EXPECT_EQ(advertsShown().size(), 1u);
}

// The two limits are passed by exactly one, a pixel in width or a byte in length, and follow the
// constants if these change. The last two rows fail by their address, so their status and body
// play no part.
INSTANTIATE_TEST_SUITE_P(
    Downloads, BadPictureTest,
    ::testing::Values(BadPicture{"NotFound", 404, {}, {}},
                      BadPicture{"NotAPicture", 200, "<html>offer</html>", {}},
                      BadPicture{"TooWide", 200, png(AdView::MAX_SIDE + 1, 4), {}},
                      BadPicture{"TooManyBytes",
                                 200,
                                 QByteArray(AdvertisingProxy::MAX_PICTURE_BYTES + 1, 'x'),
                                 {}},
                      BadPicture{"FileAddress", 200, {}, QStringLiteral("file:///etc/passwd")},
                      BadPicture{"NoAddress", 200, {}, QStringLiteral("not an address")}),
    [](const ::testing::TestParamInfo<BadPicture>& info) { return std::string(info.param.name); });

TEST_F(AdvertTest, SilentSiteTimesOutAndShowsNothing) {
  // Set before the start so that it governs the picture request, and shorter than the 600 that
  // startOnce waits. Only the picture hangs; the site's reply arrives as usual.
  platform::io::AppSettings::setOverride(QStringLiteral("net/timeoutMs"), 300);
  LocalHttpServer::Response hang;
  hang.mode = LocalHttpServer::Mode::NeverReply;
  server.route(PICTURE, hang);
  startOnce(advert(4));
  EXPECT_TRUE(waitFor([] { return platform::net::HttpClient::instance().pendingCount() == 0; }));
  EXPECT_TRUE(advertsShown().empty());
}

TEST_F(AdvertTest, TapOnThePictureOpensOnlyAWebLinkAndCloseTakesTheAdvertAway) {
  struct Link {
    QString clickurl;
    bool opens;
  } links[] = {{QStringLiteral("https://example.org/offer"), true},
               {QStringLiteral("http://example.org/offer"), true},
               {QString(), false},
               {QStringLiteral("file:///usr/bin/xterm"), false},
               {QStringLiteral("javascript:alert(1)"), false},
               {QStringLiteral("calc.exe"), false}};
  // Each pass needs a number the cache doesn't hold. The six links get 21 to 26, so every start
  // downloads anew.
  int picnum = 20;
  for (const Link& link : links) {
    SCOPED_TRACE(link.clickurl.toStdString());
    for (const auto& old : advertsShown()) old->removeFromParent();
    opened.clear();
    startOnce(advert(++picnum, link.clickurl));
    ASSERT_EQ(advertsShown().size(), 1u);
    const auto view = advertsShown()[0];
    // The point (100, 300) is inside the 600 by 400 picture and far from the close button at (600,
    // 0), so the tap reaches the picture itself.
    tap(view->localToGlobal(QPointF(100, 300)));
    EXPECT_EQ(opened, link.opens ? QStringList{link.clickurl} : QStringList{});
    EXPECT_NE(view->parentObject(), nullptr) << "the advert stays after a tap on it";
  }
  const auto view = advertsShown()[0];
  // The bench under the advert still takes touches beside it.
  EXPECT_TRUE(benchTakesTouches({40, 1500}));
  tapCentreOf(*view->avclose);
  EXPECT_TRUE(advertsShown().empty());
  // The local pointer keeps the view alive after its removal, which lets the test ask whether it
  // was disposed.
  EXPECT_TRUE(view->isDisposed());
}

// Runs the command directly because startOnce expects one request to arrive, and here there must
// be none.
TEST_F(AdvertTest, WithoutAWebSiteNothingIsAskedAndNothingReported) {
  platform::io::AppSettings::setOverride(QStringLiteral("net/webSite"), QString());
  physics::model::UrlPathStr::resetForTests();
  adverts = std::make_shared<AdvertisingProxy>();
  facade().registerProxy(adverts);
  physics::command::ShowAdvertisingCommand().execute(
      platform::mvc::Notification(QStringLiteral("showAdCommand")));
  // There is no event to wait for, so the condition never holds and the full time passes, giving a
  // stray request the chance to show up.
  waitFor([] { return false; }, 300);
  EXPECT_EQ(requests(AD_REQUEST), 0);
  EXPECT_TRUE(recorder->of(AppStr::IOErrorEvent).empty());
  EXPECT_TRUE(advertsShown().empty());
}

// The closed port refuses the connection, so no reply comes. The failure has to be reported as
// IOErrorEvent, without a view or a cache record.
TEST_F(AdvertTest, UnreachableSiteTakesTheClientsFailureRoadOnly) {
  platform::io::AppSettings::setOverride(
      QStringLiteral("net/webSite"),
      QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort()));
  physics::model::UrlPathStr::resetForTests();
  adverts = std::make_shared<AdvertisingProxy>();
  facade().registerProxy(adverts);
  physics::command::ShowAdvertisingCommand().execute(
      platform::mvc::Notification(QStringLiteral("showAdCommand")));
  EXPECT_TRUE(waitFor([&] { return !recorder->of(AppStr::IOErrorEvent).empty(); }));
  EXPECT_TRUE(advertsShown().empty());
  EXPECT_FALSE(File::exists(cache(AdvertisingProxy::RECORD_FILE)));
}

// The damaged bytes have to be in place before startOnce, whose new proxy reads them. Number 5
// differs from zero, so the picture is fetched as on a first start.
TEST_F(AdvertTest, DamagedRecordStartsFromNumberZero) {
  ASSERT_TRUE(
      File::writeAtomic(cache(AdvertisingProxy::RECORD_FILE), QByteArray("\x0a\xff\xff", 3)));
  startOnce(advert(5));
  EXPECT_EQ(requests(PICTURE), 1);
  EXPECT_EQ(advertsShown().size(), 1u);
}

// Type doesn't matter but the text must be the plain decimal form: 7, 7.0 and "7" agree, while
// "07" is a different number text.
TEST(AdvertNumbers, NumberAndItsDecimalTextAreTheSame) {
  EXPECT_TRUE(AdvertisingProxy::samePicnum(7, QStringLiteral("7")));
  EXPECT_TRUE(AdvertisingProxy::samePicnum(7.0, 7));
  EXPECT_FALSE(AdvertisingProxy::samePicnum(7, 8));
  EXPECT_FALSE(AdvertisingProxy::samePicnum(QStringLiteral("07"), 7));
}

}  // namespace
