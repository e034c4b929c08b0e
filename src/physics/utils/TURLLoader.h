#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "platform/io/Owner.h"
#include "platform/net/HttpClient.h"

namespace physics::utils {

// An HTTP loader that carries a record with its request: `obj` is read back when the reply or
// the failure arrives. Replies are text. Exactly one of the two listeners runs, once, later
// (never inside load) and only while the owner lives.
class TURLLoader : public std::enable_shared_from_this<TURLLoader> {
 public:
  using Complete = std::function<void(const TURLLoader& loader)>;
  using IoError = std::function<void(const TURLLoader& loader, const QString& message)>;

  // Travels with the request.
  QVariantMap obj;
  // The reply body once "complete" has fired.
  QString data;

  // Posts `fields` as a URL-encoded form to `url`.
  void load(const QUrl& url, const QVariantMap& fields, platform::io::Owner owner,
            Complete complete, IoError ioError, const platform::net::HttpOptions& options = {});
};

}  // namespace physics::utils
