#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "platform/mvc/Proxy.h"

namespace physics::view {
class AdView;
}

namespace physics::model {

// The start-up advert: judges the web site's reply, keeps the last picture in a cache folder
// of the storage folder ("adimg") with the number the site gave it, and shows the advert on
// the top layer. An unchanged number shows the cached picture without a download.
//
// The picture comes from the network: it is fetched only from an http(s) address, within a size
// and a time limit, and cached and shown only when it decodes as a picture (so a broken
// download is fetched again at the next start instead of standing for its number).
class AdvertisingProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("AdvertisingProxy");
  inline static const QString FOLDER = QStringLiteral("adimg");
  inline static const QString RECORD_FILE = QStringLiteral("picObj.dat");
  inline static const QString PICTURE_FILE = QStringLiteral("kvadv.jpg");
  inline static const QString PICNUM = QStringLiteral("picnum");
  inline static const QString CLICKURL = QStringLiteral("clickurl");
  static constexpr qint64 MAX_PICTURE_BYTES = 4 * 1024 * 1024;
  static constexpr qint64 MAX_RECORD_BYTES = 64 * 1024;
  static constexpr int PICTURE_TIMEOUT_MS = 30000;

  AdvertisingProxy();
  ~AdvertisingProxy() override;

  // Reads the cached record ({picnum: 0} when there is none or it cannot be read).
  void onRegister() override;

  // One parsed reply of the advert request.
  void showpic(const QVariantMap& reply);
  // Shows the advert from these bytes, or else from the cached picture; nothing without bytes.
  // `decoded` is the given bytes' picture when the caller has decoded them already.
  void showpiconly(std::optional<QByteArray> bytes = std::nullopt,
                   std::optional<QImage> decoded = std::nullopt);

  // Whether two picture numbers are the same (a number and its decimal text are).
  static bool samePicnum(const QVariant& a, const QVariant& b);

  QString picPath;
  QVariantMap picObj;
  QString saveUrl_;

  // The advert on the screen, if any.
  std::shared_ptr<view::AdView> adView() const { return adView_.lock(); }
  // Picture downloads started (each start of the program needs at most one).
  int downloadCount() const { return downloads_; }

 private:
  void readRecord();
  void storeRecord();

  std::weak_ptr<view::AdView> adView_;
  int downloads_ = 0;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace physics::model
