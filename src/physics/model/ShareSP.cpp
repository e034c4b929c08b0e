/*
 * Sends one picture to the image server and reports where it was stored. startUpload keeps the
 * picture and schedules send, which encodes and posts it; replied then sorts the outcome into
 * completeFunc, errorFunc or silence. Both delayed steps check life_ before touching the object,
 * so an uploader may be destroyed while an upload is under way.
 */
#include "physics/model/ShareSP.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "physics/LogCategories.h"
#include "physics/utils/PictureFile.h"
#include "platform/anim/Juggler.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetSettings.h"

namespace physics::model {

ShareSP::ShareSP()
    : uploadURL(platform::net::NetSettings::address(QString::fromLatin1(kUploadUrlKey))) {}

ShareSP::~ShareSP() = default;

void ShareSP::startUpload(const QImage& picture) {
  // Kept in a member because encoding happens later, in send.
  picture_ = picture;
  const std::weak_ptr<const int> alive = life_;
  platform::anim::Juggler::main().delayCall(life_, ENCODE_DELAY_SECONDS, [this, alive] {
    if (!alive.expired()) send();
  });
}

void ShareSP::send() {
  const QByteArray jpeg = utils::PictureFile::encode(picture_, "JPG");
  // uploadURL is read here and not when the upload was requested, so a value set before the delay
  // ends is the one used.
  if (jpeg.isEmpty() || uploadURL.isEmpty()) {
    // Nothing can be sent: the share ends here, as for a refused reply.
    qCDebug(lcShare) << "share picture not uploaded: no picture or no upload address";
    return;
  }
  platform::net::HttpOptions options;
  options.maxBytes = MAX_REPLY_BYTES;
  const std::weak_ptr<const int> alive = life_;
  // The image server takes the bytes alone under this content type; it reads no form framing.
  platform::net::HttpClient::instance().postRaw(
      QUrl(uploadURL), jpeg, QByteArrayLiteral("multipart/form-data"), life_,
      [this, alive](const platform::net::HttpResult& result) {
        if (!alive.expired()) replied(result);
      },
      options);
}

void ShareSP::replied(const platform::net::HttpResult& result) {
  using platform::net::HttpErrorKind;
  if (!result.ok) {
    qCDebug(lcShare) << "share picture upload failed:" << result.status << result.message;
    // An address the client would not even send to started nothing; every other failure is
    // the transfer's.
    if (result.error == HttpErrorKind::InvalidRequest) return;
    // The handler is called through a local copy, so it may replace errorFunc or destroy this
    // uploader while it runs. An unset handler is skipped. completeFunc is treated the same way
    // below.
    if (const auto failed = errorFunc) failed();
    return;
  }
  const QString address = storedAddress(result.body);
  // Also true when the server reports success but gives an empty address, so completeFunc does not
  // receive an empty text.
  if (address.isEmpty()) {
    qCDebug(lcShare) << "share picture refused by the image server";
    return;
  }
  if (const auto done = completeFunc) done(address);
}

QString ShareSP::storedAddress(const QByteArray& reply) {
  // Text that is not JSON gives a null document, which fails the same test as a JSON array.
  const QJsonDocument doc = QJsonDocument::fromJson(reply);
  if (!doc.isObject()) return {};
  const QJsonObject fields = doc.object();
  const QJsonValue success = fields.value(QStringLiteral("success"));
  // Accepts 1, 1.0 and "1"; a JSON true is neither a number nor a text, so it counts as refused.
  const bool stored = (success.isDouble() && success.toDouble() == 1) ||
                      (success.isString() && success.toString() == QLatin1String("1"));
  const QJsonValue address = fields.value(QStringLiteral("imgurl"));
  if (!stored || !address.isString()) return {};
  return address.toString();
}

}  // namespace physics::model
