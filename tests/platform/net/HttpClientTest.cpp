/*
 * Runs the HTTP client against a small local server whose routes fix the status, headers, body,
 * delay and kind of misbehaviour of each reply. Requests start at once but answer through a
 * callback, so the tests wait for the result before checking it, mostly through one helper. A
 * callback is tied to an owner object and is delivered only while that owner exists. The later
 * cases cover pictures, the settings behind addresses and time limits, and the bounds on size and
 * time.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <optional>

#include "platform/io/AppSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetSettings.h"
#include "support/LocalHttpServer.h"
#include "support/WaitUntil.h"

using platform::net::FormEncoder;
using platform::net::HttpClient;
using platform::net::HttpErrorKind;
using platform::net::HttpResult;
using platform::net::NetSettings;
using testsupport::LocalHttpServer;
using testsupport::waitUntil;

namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.isListening()); }

  // Starts a request through `send` and waits for its one callback.
  HttpResult await(const std::function<void(HttpClient::Callback)>& send) {
    // The callback writes to these locals by reference, so the function must not return before the
    // reply is in or the wait has given up.
    std::optional<HttpResult> result;
    int calls = 0;
    send([&](const HttpResult& r) {
      result = r;
      ++calls;
    });
    // The result must still be empty here: callers may rely on the callback coming later, never
    // from inside the call that starts the request.
    EXPECT_FALSE(result.has_value()) << "the callback ran inside the call";
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(calls, 1);
    // Falls back to a default result, so a wait that gave up does not also throw on the empty
    // optional.
    return result.value_or(HttpResult{});
  }

  HttpResult get(const QString& path, HttpClient::Options options = {}) {
    return await([&](HttpClient::Callback done) {
      HttpClient::instance().get(server_.url(path), owner_, std::move(done), options);
    });
  }

  LocalHttpServer server_;
  // Lives as long as the fixture, so callbacks are delivered during the whole test. Its value is
  // not used.
  std::shared_ptr<int> owner_ = std::make_shared<int>(0);
};

TEST_F(HttpClientTest, DeliversTextAndBytes) {
  server_.route(
      "/text",
      {200, {{"Content-Type", "application/json; charset=utf-8"}}, "{\"ret\":0,\"msg\":\"你好\"}"});
  // The length keeps the NUL bytes at both ends; the plain constructor would see an empty string.
  const QByteArray binary("\x00\x01\xff\xfe\r\n\x00", 7);
  server_.route("/bytes", {200, {}, binary});

  const HttpResult text = get("/text");
  EXPECT_TRUE(text.ok);
  EXPECT_EQ(text.status, 200);
  EXPECT_EQ(text.error, HttpErrorKind::None);
  EXPECT_EQ(text.text(), QStringLiteral("{\"ret\":0,\"msg\":\"你好\"}"));

  const HttpResult bytes = get("/bytes");
  EXPECT_TRUE(bytes.ok);
  EXPECT_EQ(bytes.body, binary);
}

TEST_F(HttpClientTest, PostsFormFieldsEncodedAsTheServerExpects) {
  server_.route("/userapp/userv1/login", {200, {}, "{}"});
  // The values hold the characters that structure a form body, such as "&", "=" and "+", along
  // with text outside ASCII, so any missing escape changes what the server decodes.
  const FormEncoder::Fields fields = {{"username", "王小明"},
                                      {"password", "a&b=c+d %/?#"},
                                      {"url", server_.url("/userapp/userv1/login").toString()}};
  const HttpResult r = await([&](HttpClient::Callback done) {
    HttpClient::instance().postForm(server_.url("/userapp/userv1/login"), fields, owner_,
                                    std::move(done));
  });
  ASSERT_TRUE(r.ok) << r.message.toStdString();
  // Fatal on failure, because front() on an empty list is undefined.
  ASSERT_EQ(server_.requests().size(), 1u);
  const auto& seen = server_.requests().front();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.headers.value("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(FormEncoder::decode(seen.body), fields);
}

TEST_F(HttpClientTest, GetCarriesQueryAndRawPostCarriesItsType) {
  server_.route("/apphuodong", {200, {}, "ok"});
  server_.route("/shareimg/upload.php", {200, {}, "{\"success\":1}"});
  const HttpResult g = await([&](HttpClient::Callback done) {
    // The address already has a query, so the field has to be added after x=1 and not replace it.
    HttpClient::instance().get(server_.url("/apphuodong?x=1"), {{"username", "李 四"}}, owner_,
                               std::move(done));
  });
  EXPECT_TRUE(g.ok);
  ASSERT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(server_.requests()[0].method, "GET");
  EXPECT_EQ(FormEncoder::decode(server_.requests()[0].query),
            (FormEncoder::Fields{{"x", "1"}, {"username", "李 四"}}));

  // Four bytes plus eleven characters make 15. The body must arrive byte for byte, under the
  // content type exactly as given.
  const QByteArray jpeg("\xff\xd8\xff\xe0 not really", 15);
  const HttpResult p = await([&](HttpClient::Callback done) {
    HttpClient::instance().postRaw(server_.url("/shareimg/upload.php"), jpeg, "multipart/form-data",
                                   owner_, std::move(done));
  });
  EXPECT_TRUE(p.ok);
  ASSERT_EQ(server_.requests().size(), 2u);
  EXPECT_EQ(server_.requests()[1].headers.value("content-type"), "multipart/form-data");
  EXPECT_EQ(server_.requests()[1].body, jpeg);
}

TEST_F(HttpClientTest, EachKindOfFailureIsReportedAsItself) {
  // The replies fall into two groups: those with a valid status line, which are reported with that
  // status, and the last two, which never form an HTTP reply and count as network errors.
  server_.route("/500", {500, {}, "{\"ret\":5}"});
  server_.route("/404", {404, {}, "missing"});
  server_.route("/notjson", {200, {}, "<html>not json"});
  server_.route("/garbage", {200, {}, {}, 0, LocalHttpServer::Mode::Garbage});
  server_.route("/close", {200, {}, {}, 0, LocalHttpServer::Mode::CloseWithoutReply});

  const HttpResult s500 = get("/500");
  EXPECT_FALSE(s500.ok);
  EXPECT_EQ(s500.error, HttpErrorKind::HttpStatus);
  EXPECT_EQ(s500.status, 500);
  EXPECT_EQ(s500.body, "{\"ret\":5}") << "the body of a failed status is kept";

  const HttpResult s404 = get("/404");
  EXPECT_EQ(s404.error, HttpErrorKind::HttpStatus);
  EXPECT_EQ(s404.status, 404);

  // A reply that is not what the caller expects is still a reply: the caller judges the text.
  const HttpResult notJson = get("/notjson");
  EXPECT_TRUE(notJson.ok);
  EXPECT_EQ(notJson.text(), "<html>not json");

  for (const char* path : {"/garbage", "/close"}) {
    const HttpResult r = get(path);
    EXPECT_FALSE(r.ok) << path;
    EXPECT_EQ(r.error, HttpErrorKind::Network) << path;
    EXPECT_FALSE(r.message.isEmpty()) << path;
  }

  const HttpResult refused = await([&](HttpClient::Callback done) {
    // Nothing listens on this port, so the connection itself is refused and the status stays 0.
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/x").arg(LocalHttpServer::closedPort()));
    HttpClient::instance().get(url, owner_, std::move(done));
  });
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, HttpErrorKind::Network);
  EXPECT_EQ(refused.status, 0);
}

TEST_F(HttpClientTest, SilentServerTimesOutButASlowAnswerWithinTheTimeIsTaken) {
  server_.route("/hang", {200, {}, {}, 0, LocalHttpServer::Mode::NeverReply});
  server_.route("/slow", {200, {}, "late", 100});
  QElapsedTimer clock;
  clock.start();
  // The first option is the time-out in milliseconds. The check below allows up to 3000 so that a
  // busy machine does not fail it.
  const HttpResult hang = get("/hang", {200, {}});
  EXPECT_EQ(hang.error, HttpErrorKind::Timeout);
  EXPECT_FALSE(hang.ok);
  EXPECT_LT(clock.elapsed(), 3000);

  // The reply is delayed by 100 ms, well within the 1000 ms allowed.
  const HttpResult slow = get("/slow", {1000, {}});
  EXPECT_TRUE(slow.ok) << slow.message.toStdString();
  EXPECT_EQ(slow.body, "late");
}

TEST_F(HttpClientTest, AddressesThatCannotBeSentFailWithoutTheNetwork) {
  // In turn: an empty address, one without a scheme, one with a scheme the client does not send,
  // and one without a host. The helper also checks that these early failures arrive through a
  // later callback like any other result.
  for (const char* address : {"", "relative/path", "ftp://127.0.0.1/x", "http://"}) {
    const HttpResult r = await([&](HttpClient::Callback done) {
      HttpClient::instance().get(QUrl(QString::fromLatin1(address)), owner_, std::move(done));
    });
    EXPECT_EQ(r.error, HttpErrorKind::InvalidRequest) << address;
  }
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(HttpClientTest, CallbackNeverRunsOnceItsOwnerIsGone) {
  server_.route("/slow", {200, {}, "late", 100});
  bool called = false;
  auto owner = std::make_shared<int>(1);
  HttpClient::instance().get(server_.url("/slow"), owner,
                             [&](const HttpResult&) { called = true; });
  // The owner goes away while the request is still waiting for its delayed reply.
  owner.reset();
  // There is no callback to wait for, so the test waits until the client has no request pending;
  // by then a callback would have run.
  ASSERT_TRUE(waitUntil([] { return HttpClient::instance().pendingCount() == 0; }));
  EXPECT_EQ(server_.requestCount("/slow"), 1) << "the request itself went out";
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, OverlappingRepliesReachTheirOwnCallbacks) {
  // The delay makes the first request finish last. The letter names the callback and the body
  // names the route, so swapped replies would read "A:second".
  server_.route("/first", {200, {}, "first", 300});
  server_.route("/second", {200, {}, "second"});
  std::vector<QByteArray> order;
  HttpClient::instance().get(server_.url("/first"), owner_,
                             [&](const HttpResult& r) { order.push_back("A:" + r.body); });
  HttpClient::instance().get(server_.url("/second"), owner_,
                             [&](const HttpResult& r) { order.push_back("B:" + r.body); });
  ASSERT_TRUE(waitUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<QByteArray>{"B:second", "A:first"}));
}

TEST_F(HttpClientTest, PictureDownloadDecodesPicturesOnly) {
  // Width and height differ, so swapped dimensions would be noticed, and PNG is lossless, so the
  // colour can be compared exactly.
  QImage picture(7, 5, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&png, "PNG"));
  server_.route("/kvadv.png", {200, {{"Content-Type", "image/png"}}, png.data()});
  // Status and content type both claim a picture, but the bytes do not decode: the content
  // decides, and the error is NotAnImage. The 404 below keeps its status error instead.
  server_.route("/fake.jpg", {200, {{"Content-Type", "image/jpeg"}}, "\xff\xd8 this is no jpeg"});
  server_.route("/gone.jpg", {404, {}, "no"});

  struct Case {
    const char* path;
    bool ok;
    HttpErrorKind error;
  } cases[] = {{"/kvadv.png", true, HttpErrorKind::None},
               {"/fake.jpg", false, HttpErrorKind::NotAnImage},
               {"/gone.jpg", false, HttpErrorKind::HttpStatus}};
  for (const auto& c : cases) {
    std::optional<HttpResult> result;
    QImage image;
    HttpClient::instance().getPicture(server_.url(c.path), owner_,
                                      [&](const HttpResult& r, const QImage& i) {
                                        result = r;
                                        image = i;
                                      });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); })) << c.path;
    EXPECT_EQ(result->ok, c.ok) << c.path;
    EXPECT_EQ(result->error, c.error) << c.path;
    // A failed download must hand over a null image alongside its error.
    EXPECT_EQ(image.isNull(), !c.ok) << c.path;
    if (c.ok) {
      EXPECT_EQ(image.size(), QSize(7, 5));
      EXPECT_EQ(image.pixelColor(3, 2), QColor(Qt::red));
    }
  }
  EXPECT_FALSE(HttpClient::decodePicture("GIF89a broken").has_value());
  EXPECT_FALSE(HttpClient::decodePicture({}).has_value());
}

TEST(NetSettingsTest, AddressesAndTimeOutComeFromSettings) {
  using platform::io::AppSettings;
  // Both trailing slashes are removed, so a path starting with "/" can be appended directly.
  AppSettings::setOverride(NetSettings::kAccountServerKey, "http://127.0.0.1:8080//");
  EXPECT_EQ(NetSettings::accountServerBase(), "http://127.0.0.1:8080");
  EXPECT_EQ(NetSettings::timeoutMs(), NetSettings::kDefaultTimeoutMs);
  EXPECT_EQ(NetSettings::kDefaultTimeoutMs, 15000);
  AppSettings::setOverride(NetSettings::kTimeoutKey, 2500);
  EXPECT_EQ(NetSettings::timeoutMs(), 2500);
  // A value that is no number falls back to the default.
  AppSettings::setOverride(NetSettings::kTimeoutKey, "nonsense");
  EXPECT_EQ(NetSettings::timeoutMs(), NetSettings::kDefaultTimeoutMs);
  // The overrides are shared by the whole program and would change the time-outs of later tests.
  AppSettings::clearOverrides();
}

}  // namespace

namespace {

TEST_F(HttpClientTest, BoundsTheReplySizeAndTheWholeRequestTime) {
  const QByteArray big(64 * 1024, 'x');
  server_.route("/big", {200, {}, big});
  // The 1500 ms delay lies between the two limits set on "hurried" below: longer than the 200 ms
  // for the whole request, shorter than the 10000 ms wait for bytes.
  server_.route("/slow", {200, {}, "late", 1500});

  HttpClient::Options small;
  small.maxBytes = 1024;
  const HttpResult tooLarge = get("/big", small);
  EXPECT_FALSE(tooLarge.ok);
  EXPECT_EQ(tooLarge.error, HttpErrorKind::TooLarge);
  // An oversized reply is dropped as a whole; the caller gets no cut-off part of it.
  EXPECT_TRUE(tooLarge.body.isEmpty());

  HttpClient::Options roomy;
  // The size limit is inclusive: a body of exactly 65536 bytes passes a limit of 65536.
  roomy.maxBytes = big.size();
  EXPECT_TRUE(get("/big", roomy).ok);

  // The wait for bytes alone would let it through; the whole-request bound does not.
  HttpClient::Options hurried;
  hurried.timeoutMs = 10000;
  hurried.totalTimeoutMs = 200;
  const HttpResult late = get("/slow", hurried);
  EXPECT_FALSE(late.ok);
  EXPECT_EQ(late.error, HttpErrorKind::Timeout);
}

}  // namespace
