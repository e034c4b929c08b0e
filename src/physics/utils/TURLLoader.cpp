/*
 * Posts a form through the shared HTTP client and passes the loader itself to whichever callback
 * fits the result, so request record and reply arrive together.
 */
#include "physics/utils/TURLLoader.h"

namespace physics::utils {

// A shared_ptr must already own the loader, since shared_from_this throws otherwise.
void TURLLoader::load(const QUrl& url, const QVariantMap& fields, platform::io::Owner owner,
                      Complete complete, IoError ioError,
                      const platform::net::HttpOptions& options) {
  // The loader lives until its answer has been handed out.
  auto self = shared_from_this();
  platform::net::HttpClient::instance().postForm(
      url, fields, std::move(owner),
      [self, complete = std::move(complete),
       ioError = std::move(ioError)](const platform::net::HttpResult& result) {
        if (result.ok) {
          self->data = result.text();
          if (complete) complete(*self);
        } else if (ioError) {
          ioError(*self, result.message);
        }
      },
      options);
}

}  // namespace physics::utils
