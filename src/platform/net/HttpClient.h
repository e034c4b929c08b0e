#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/io/Owner.h"
#include "platform/net/FormEncoder.h"
#include "platform/net/HttpResult.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

namespace platform::net {

struct HttpOptions {
  // Longest wait for the next bytes of the reply; 0 takes NetSettings::timeoutMs().
  int timeoutMs = 0;
  QList<QPair<QByteArray, QByteArray>> headers;
  // Longest time the whole request may take; 0: no bound beyond the wait above. A request
  // over it fails as HttpErrorKind::Timeout.
  int totalTimeoutMs = 0;
  // Most bytes the reply body may have; 0: no bound. A larger reply is abandoned as soon as it
  // announces or reaches more, and fails as HttpErrorKind::TooLarge.
  qint64 maxBytes = 0;
};

// The one HTTP client of the application. Every completion arrives later on the main thread
// (never inside the call that started the request) and only while its owner is alive; a
// request that receives nothing for the time-out fails as HttpErrorKind::Timeout.
class HttpClient {
 public:
  using Owner = io::Owner;
  using Callback = std::function<void(const HttpResult&)>;
  using PictureCallback = std::function<void(const HttpResult&, const QImage&)>;

  using Options = HttpOptions;

  static HttpClient& instance();

  // Only instance() can make the key, so there is one client.
  class Key {
    friend class HttpClient;
    Key() = default;
  };
  explicit HttpClient(Key);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  void postForm(const QUrl& url, const FormEncoder::Fields& fields, Owner owner, Callback done,
                const Options& options = {});
  void postForm(const QUrl& url, const QVariantMap& fields, Owner owner, Callback done,
                const Options& options = {});
  void postRaw(const QUrl& url, const QByteArray& body, const QByteArray& contentType, Owner owner,
               Callback done, const Options& options = {});
  void get(const QUrl& url, Owner owner, Callback done, const Options& options = {});
  void get(const QUrl& url, const FormEncoder::Fields& query, Owner owner, Callback done,
           const Options& options = {});
  // Downloads bytes and decodes them as a picture; anything that is not a picture fails with
  // HttpErrorKind::NotAnImage and a null image.
  void getPicture(const QUrl& url, Owner owner, PictureCallback done, const Options& options = {});

  // Decodes picture bytes (PNG, JPEG, ...); none when they are not a picture, or when a
  // largest size is given and the picture is wider or taller (refused before it is decoded).
  static std::optional<QImage> decodePicture(const QByteArray& bytes,
                                             const QSize& largest = QSize());

  // Requests started and not yet finished (their callbacks may already be void).
  int pendingCount() const { return int(pending_.size()); }

 private:
  enum class Verb { Get, Post };
  struct Pending;

  static void destroyInstance();

  void start(Verb verb, const QUrl& url, const QByteArray& body, const QByteArray& contentType,
             Owner owner, Callback done, const Options& options);
  void failLater(const QUrl& url, const QString& message, Owner owner, Callback done);
  void onFinished(quint64 id);
  void onTimeout(quint64 id);
  void onProgress(quint64 id);
  void onDownloadProgress(quint64 id, qint64 received, qint64 total);

  std::unique_ptr<QNetworkAccessManager> manager_;
  std::unordered_map<quint64, std::unique_ptr<Pending>> pending_;
  quint64 nextId_ = 1;
};

}  // namespace platform::net
