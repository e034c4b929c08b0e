/*
 * Sends HTTP requests through one shared network manager and reports each outcome to a callback as
 * an HttpResult. The get and post calls end in start(), which turns unsendable addresses over to
 * failLater() and otherwise files a Pending entry under a fresh id. Signal handlers carry that id
 * and look the entry up again, so a late signal for a finished request does nothing. Time-outs and
 * oversized replies set a flag and abort the reply; onFinished() then removes the entry, settles
 * on one result and calls back if the owner is still alive.
 */
#include "platform/net/HttpClient.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include "platform/device/UncaughtErrors.h"
#include "platform/io/LaterPtr.h"
#include "platform/net/NetSettings.h"

namespace platform::net {

// What start() leaves for the handlers. The two flags record why a reply was aborted, since an
// abort looks the same for a time-out and for an oversized reply.
struct HttpClient::Pending {
  QPointer<QNetworkReply> reply;
  // Released with deleteLater: the time-out may end the request from inside its own signal.
  io::LaterPtr<QTimer> timer;
  // The whole request's deadline, when it has one.
  io::LaterPtr<QTimer> deadline;
  qint64 maxBytes = 0;
  bool timedOut = false;
  bool tooLarge = false;
  Owner owner;
  Callback done;
};

namespace {

std::unique_ptr<HttpClient>& holder() {
  static std::unique_ptr<HttpClient> client;
  return client;
}

// A bare path such as /login, which is what remains when no server base is set, is relative and
// fails here, as does any scheme other than http and https.
bool isSendable(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace

HttpClient& HttpClient::instance() {
  auto& client = holder();
  if (!client) {
    client = std::make_unique<HttpClient>(Key());
    // The network manager must go before the application object does.
    qAddPostRoutine(&HttpClient::destroyInstance);
  }
  return *client;
}

void HttpClient::destroyInstance() {
  holder().reset();
}

HttpClient::HttpClient(Key) : manager_(std::make_unique<QNetworkAccessManager>()) {
  // Redirects are followed except from https down to http, so the url in a result may differ from
  // the one asked for.
  manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpClient::~HttpClient() {
  // Drop every pending request without running its callback.
  auto pending = std::move(pending_);
  // A moved-from map has no guaranteed content; clearing it makes sure that a handler reached
  // during teardown finds no entry.
  pending_.clear();
  for (auto& [id, p] : pending) {
    if (p->timer) p->timer->stop();
    if (p->deadline) p->deadline->stop();
    if (p->reply) {
      // Must come before abort(), which emits finished and would otherwise call onFinished().
      p->reply->disconnect();
      p->reply->abort();
      p->reply->deleteLater();
    }
  }
}

void HttpClient::postForm(const QUrl& url, const FormEncoder::Fields& fields, Owner owner,
                          Callback done, const Options& options) {
  start(Verb::Post, url, FormEncoder::encode(fields), "application/x-www-form-urlencoded",
        std::move(owner), std::move(done), options);
}

void HttpClient::postForm(const QUrl& url, const QVariantMap& fields, Owner owner, Callback done,
                          const Options& options) {
  postForm(url, FormEncoder::fromVariantMap(fields), std::move(owner), std::move(done), options);
}

void HttpClient::postRaw(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                         Owner owner, Callback done, const Options& options) {
  start(Verb::Post, url, body, contentType, std::move(owner), std::move(done), options);
}

void HttpClient::get(const QUrl& url, Owner owner, Callback done, const Options& options) {
  start(Verb::Get, url, {}, {}, std::move(owner), std::move(done), options);
}

void HttpClient::get(const QUrl& url, const FormEncoder::Fields& query, Owner owner, Callback done,
                     const Options& options) {
  // A query already in the address is kept and the new fields follow it: a=1 with the field b=2
  // gives a=1&b=2. Strict parsing is used because the text is already fully encoded.
  QUrl full = url;
  if (!query.isEmpty()) {
    QByteArray encoded = full.query(QUrl::FullyEncoded).toLatin1();
    if (!encoded.isEmpty()) encoded += '&';
    encoded += FormEncoder::encode(query);
    full.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
  }
  get(full, std::move(owner), std::move(done), options);
}

void HttpClient::getPicture(const QUrl& url, Owner owner, PictureCallback done,
                            const Options& options) {
  get(
      url, std::move(owner),
      [done = std::move(done)](const HttpResult& result) {
        if (!done) return;
        if (!result.ok) {
          done(result, QImage());
          return;
        }
        auto picture = decodePicture(result.body);
        if (!picture) {
          // Copied so that the status, url and raw body of the successful download still reach the
          // caller along with the error.
          HttpResult failed = result;
          failed.ok = false;
          failed.error = HttpErrorKind::NotAnImage;
          failed.message = QStringLiteral("the reply is not a picture");
          done(failed, QImage());
          return;
        }
        done(result, *picture);
      },
      options);
}

std::optional<QImage> HttpClient::decodePicture(const QByteArray& bytes, const QSize& largest) {
  if (bytes.isEmpty()) return std::nullopt;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // The reader's allocation limit keeps a hostile header from claiming a huge picture.
  QImageReader reader(&buffer);
  // The default QSize is invalid and skips this check. With a limit of 100x100, a 100x101 picture
  // is refused from its header, and so is one whose size the reader cannot tell in advance.
  if (largest.isValid()) {
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largest.width() || size.height() > largest.height()) {
      return std::nullopt;
    }
  }
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return image;
}

// Such a request never enters pending_, so pendingCount() leaves it out. The manager is the
// timer's context, which drops the call if the client goes first.
void HttpClient::failLater(const QUrl& url, const QString& message, Owner owner, Callback done) {
  HttpResult result;
  result.error = HttpErrorKind::InvalidRequest;
  result.message = message;
  result.url = url;
  // Failures arrive like replies do, never inside the call that asked.
  QTimer::singleShot(0, manager_.get(), [result, owner = std::move(owner), done = std::move(done)] {
    if (done && io::isOwnerAlive(owner)) device::UncaughtErrors::guard([&] { done(result); });
  });
}

void HttpClient::start(Verb verb, const QUrl& url, const QByteArray& body,
                       const QByteArray& contentType, Owner owner, Callback done,
                       const Options& options) {
  if (!isSendable(url)) {
    failLater(url, QStringLiteral("not an http address: ") + url.toString(), std::move(owner),
              std::move(done));
    return;
  }
  QNetworkRequest request(url);
  if (!contentType.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
  for (const auto& [name, value] : options.headers) request.setRawHeader(name, value);

  QNetworkReply* reply =
      verb == Verb::Post ? manager_->post(request, body) : manager_->get(request);
  // Ids only count up, so a handler holding an old id cannot reach a newer request.
  const quint64 id = nextId_++;
  auto pending = std::make_unique<Pending>();
  pending->reply = reply;
  pending->owner = std::move(owner);
  pending->done = std::move(done);
  pending->timer = io::makeLater<QTimer>();
  pending->timer->setSingleShot(true);
  // This timer measures silence, not total time: each progress signal restarts it. At 15000 ms, a
  // reply that brings bytes every 10 seconds never trips it; only the deadline below, which is not
  // restarted, can end such a transfer.
  pending->timer->setInterval(options.timeoutMs > 0 ? options.timeoutMs : NetSettings::timeoutMs());

  // The manager is the context of every connection: it is owned by this client, so none of
  // these handlers can run after the client is gone.
  QObject* context = manager_.get();
  QObject::connect(pending->timer.get(), &QTimer::timeout, context, [this, id] { onTimeout(id); });
  QObject::connect(
      reply, &QNetworkReply::downloadProgress, context,
      [this, id](qint64 received, qint64 total) { onDownloadProgress(id, received, total); });
  pending->maxBytes = options.maxBytes;
  if (options.totalTimeoutMs > 0) {
    pending->deadline = io::makeLater<QTimer>();
    pending->deadline->setSingleShot(true);
    pending->deadline->setInterval(options.totalTimeoutMs);
    QObject::connect(pending->deadline.get(), &QTimer::timeout, context,
                     [this, id] { onTimeout(id); });
    pending->deadline->start();
  }
  // Sent bytes count as progress too, so a long upload is not mistaken for a silent server.
  QObject::connect(reply, &QNetworkReply::uploadProgress, context, [this, id] { onProgress(id); });
  QObject::connect(reply, &QNetworkReply::finished, context, [this, id] { onFinished(id); });
  pending->timer->start();
  pending_.emplace(id, std::move(pending));
}

void HttpClient::onProgress(quint64 id) {
  const auto it = pending_.find(id);
  if (it != pending_.end() && it->second->timer) it->second->timer->start();
}

void HttpClient::onDownloadProgress(quint64 id, qint64 received, qint64 total) {
  onProgress(id);
  const auto it = pending_.find(id);
  if (it == pending_.end()) return;
  Pending& p = *it->second;
  if (p.maxBytes <= 0 || p.tooLarge) return;
  // The total is -1 while the length is unknown, and then only the received count can trip the
  // limit. The entry is gone once abort() returns, because onFinished() erases it, so p must not
  // be used after that.
  if (received > p.maxBytes || total > p.maxBytes) {
    p.tooLarge = true;
    // abort() finishes the reply at once, which reports the failure through onFinished.
    if (p.reply) p.reply->abort();
  }
}

void HttpClient::onTimeout(quint64 id) {
  const auto it = pending_.find(id);
  if (it == pending_.end()) return;
  // Set before abort(), because onFinished() runs inside that call and reads the flag. Both the
  // silence timer and the deadline arrive here.
  it->second->timedOut = true;
  // abort() finishes the reply at once, which reports the time-out through onFinished.
  if (it->second->reply) {
    it->second->reply->abort();
  } else {
    // With the reply destroyed no finished signal will come, so the request is completed by hand.
    onFinished(id);
  }
}

void HttpClient::onFinished(quint64 id) {
  const auto it = pending_.find(id);
  if (it == pending_.end()) return;
  // The entry leaves the map before the callback runs: the callback may start another request and
  // change pending_, and a repeated signal for this id then finds nothing.
  std::unique_ptr<Pending> p = std::move(it->second);
  pending_.erase(it);
  p->timer->stop();
  p->timer.reset();
  if (p->deadline) {
    p->deadline->stop();
    p->deadline.reset();
  }

  HttpResult result;
  if (QNetworkReply* reply = p->reply.data()) {
    result.url = reply->url();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen() && !p->tooLarge) result.body = reply->readAll();
    // Catches a body that outgrew the limit without a progress signal having stopped it. With a
    // limit of 10, ten bytes pass and eleven fail, and the body is dropped.
    if (p->maxBytes > 0 && result.body.size() > p->maxBytes) {
      p->tooLarge = true;
      result.body.clear();
    }
    // The order matters. An aborted reply also carries a network error and may already have status
    // 200, so the flags are asked first. Qt reports an error for a 404 as well, so the status is
    // tested before the network error to keep the two kinds apart.
    if (p->tooLarge) {
      result.error = HttpErrorKind::TooLarge;
      result.message = QStringLiteral("the reply is larger than %1 bytes").arg(p->maxBytes);
    } else if (p->timedOut) {
      result.error = HttpErrorKind::Timeout;
      result.message = QStringLiteral("timed out");
    } else if (result.status >= 400) {
      result.error = HttpErrorKind::HttpStatus;
      result.message = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
      if (result.message.isEmpty()) result.message = reply->errorString();
    } else if (reply->error() != QNetworkReply::NoError) {
      result.error = HttpErrorKind::Network;
      result.message = reply->errorString();
    }
    reply->disconnect(manager_.get());
    reply->deleteLater();
  } else {
    result.error = p->timedOut ? HttpErrorKind::Timeout : HttpErrorKind::Network;
    result.message = QStringLiteral("the request was lost");
  }
  result.ok = result.error == HttpErrorKind::None;
  if (p->done && io::isOwnerAlive(p->owner)) {
    device::UncaughtErrors::guard([&] { p->done(result); });
  }
}

}  // namespace platform::net
