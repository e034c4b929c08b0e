#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace platform::net {
struct HttpResult;
}

namespace physics::model {

// Uploads a share picture to the product's image server, for platforms that take a picture by
// its web address. The body is the JPEG bytes alone; the reply is JSON {success, imgurl}.
class ShareSP {
 public:
  // The setting that holds the upload address.
  static constexpr const char* kUploadUrlKey = "share/uploadUrl";
  static constexpr double ENCODE_DELAY_SECONDS = 0.01;
  // Most bytes a reply may have: it is a short JSON text.
  static constexpr qint64 MAX_REPLY_BYTES = 64 * 1024;

  ShareSP();
  ~ShareSP();

  // Called with the stored picture's web address.
  std::function<void(const QString& address)> completeFunc;
  // Called when the transfer failed (no connection, a failure status, a time-out). A reply
  // that refuses the picture, or an upload that cannot start, calls neither.
  std::function<void()> errorFunc;
  // The upload address; read from the setting when the uploader is made.
  QString uploadURL;

  // Encodes the picture as JPEG (the encoder's default quality) a moment later, so that a
  // prompt shown just before is drawn first, then posts it.
  void startUpload(const QImage& picture);

  // The address in a reply that stored the picture ({"success": 1 or "1", "imgurl": text});
  // empty for any other reply.
  static QString storedAddress(const QByteArray& reply);

 private:
  void send();
  void replied(const platform::net::HttpResult& result);

  QImage picture_;
  const std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace physics::model
