/*
 * Reads the cached advert record at registration, then turns one reply into an advert on the top
 * layer. A reply either reuses the cached picture or starts a download, and both ways end in
 * showpiconly. picObj is the shared state: it holds the number and link last accepted, and the
 * record file on disk mirrors it after storeRecord. onRegister must run before showpic, because it
 * sets the paths and the number that replies are compared with.
 */
#include "physics/model/AdvertisingProxy.h"

#include <QDir>

#include "physics/LogCategories.h"
#include "physics/SceneMain.h"
#include "physics/utils/OpenWindow.h"
#include "physics/view/AdView.h"
#include "physics/view/TopLevelContainer.h"
#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/io/AppPaths.h"
#include "platform/io/File.h"
#include "platform/net/HttpClient.h"

namespace physics::model {

using platform::io::File;

namespace {

// A number as its decimal text; a text as it is.
QString picnumText(const QVariant& value) {
  // Numbers from a parsed reply and from the stored record can differ in type, so they are
  // compared as text: the double 7.0, the integer 7 and the text "7" all give "7", while 7.5 stays
  // "7.5".
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = value.toDouble();
      if (d == double(qint64(d))) return QString::number(qint64(d));
      return QString::number(d, 'g', 17);
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return QString::number(value.toLongLong());
    case QMetaType::QString:
      return value.toString();
    default:
      // Other kinds, a missing value or a bool among them, become empty text. That differs from
      // "0", the text of the default number.
      return {};
  }
}

// Accepts 1, 1.0 and "1"; a bool true gives empty text and does not count.
bool isShowAdvert(const QVariant& isshow) {
  return picnumText(isshow) == QLatin1String("1");
}

}  // namespace

AdvertisingProxy::AdvertisingProxy() : Proxy(NAME) {}
AdvertisingProxy::~AdvertisingProxy() = default;

void AdvertisingProxy::onRegister() {
  picPath = QDir(platform::io::AppPaths::storageDir()).filePath(FOLDER);
  saveUrl_ = QDir(picPath).filePath(PICTURE_FILE);
  readRecord();
}

bool AdvertisingProxy::samePicnum(const QVariant& a, const QVariant& b) {
  return picnumText(a) == picnumText(b);
}

void AdvertisingProxy::readRecord() {
  // Set before any early return, so a missing, oversized or damaged record leaves the default in
  // place.
  picObj = {{PICNUM, 0}};
  const QString path = QDir(picPath).filePath(RECORD_FILE);
  if (!File::isFile(path)) return;
  const auto bytes = File::readBytes(path, MAX_RECORD_BYTES);
  if (!bytes) return;
  const auto result = platform::data::Amf3Reader().read(*bytes);
  if (!result.ok() || result.value.typeId() != QMetaType::QVariantMap) {
    qCWarning(lcAccount).noquote() << "advert record damaged:" << path << result.error;
    return;
  }
  const QVariantMap stored = result.value.toMap();
  // The number keeps its stored type, since samePicnum compares by text.
  picObj.insert(PICNUM, stored.value(PICNUM, 0));
  picObj.insert(CLICKURL, stored.value(CLICKURL).toString());
}

void AdvertisingProxy::storeRecord() {
  const QVariantMap record{{PICNUM, picObj.value(PICNUM)},
                           {CLICKURL, picObj.value(CLICKURL).toString()}};
  const auto bytes = platform::data::Amf3Writer().write(record);
  if (!bytes.ok()) return;
  const auto written = File::writeAtomic(QDir(picPath).filePath(RECORD_FILE), bytes.bytes);
  if (!written) qCWarning(lcAccount).noquote() << "advert record not written:" << written.error;
}

void AdvertisingProxy::showpic(const QVariantMap& reply) {
  if (reply.isEmpty() || !isShowAdvert(reply.value(QStringLiteral("isshow")))) return;
  // Taken before the numbers are compared, so an unchanged picture still gets a changed link, both
  // on the screen and in the record.
  picObj.insert(CLICKURL, reply.value(CLICKURL).toString());
  const QVariant picnum = reply.value(PICNUM);
  if (samePicnum(picnum, picObj.value(PICNUM))) {
    storeRecord();
    showpiconly();
    return;
  }
  // Strict mode makes a malformed address invalid instead of repairing it, so it is refused below.
  // Surrounding blanks are cut first because they would fail that parse.
  const QUrl url(reply.value(QStringLiteral("picurl")).toString().trimmed(), QUrl::StrictMode);
  if (!utils::OpenWindow::isWebAddress(url)) {
    // Treated as a failed download: the next start asks again.
    qCWarning(lcAccount).noquote() << "advert picture refused: not an http(s) address";
    return;
  }
  ++downloads_;
  platform::net::HttpOptions options;
  options.totalTimeoutMs = PICTURE_TIMEOUT_MS;
  options.maxBytes = MAX_PICTURE_BYTES;
  const std::weak_ptr<const int> alive = life_;
  platform::net::HttpClient::instance().get(
      url, life_,
      [this, alive, picnum](const platform::net::HttpResult& result) {
        // The reply can arrive after the proxy is gone, so this check must stay ahead of every use
        // of a member.
        if (!alive.lock()) return;
        // A failed download keeps the former number, so the next start fetches it again.
        if (!result.ok || result.body.isEmpty()) return;
        // Only a picture is cached: bytes that are none would stand for this number for good.
        auto picture = platform::net::HttpClient::decodePicture(
            result.body, QSize(view::AdView::MAX_SIDE, view::AdView::MAX_SIDE));
        if (!picture) {
          qCWarning(lcAccount).noquote() << "advert picture is no picture";
          return;
        }
        // The picture goes to disk before its number. With 7 recorded and 8 offered, a failed
        // write leaves 7 in the record, so the next start downloads 8 again; the new picture is
        // still shown now, from memory.
        const auto written = File::writeAtomic(saveUrl_, result.body);
        if (written) {
          picObj.insert(PICNUM, picnum);
          storeRecord();
        } else {
          qCWarning(lcAccount).noquote() << "advert picture not cached:" << written.error;
        }
        showpiconly(result.body, std::move(picture));
      },
      options);
}

void AdvertisingProxy::showpiconly(std::optional<QByteArray> bytes, std::optional<QImage> decoded) {
  if (!bytes) bytes = File::readBytes(saveUrl_, MAX_PICTURE_BYTES);
  if (!bytes || bytes->isEmpty()) return;
  const auto scene = SceneMain::current();
  if (!scene) return;
  // The link comes from picObj, so showpic has to update it before calling here.
  auto view = std::make_shared<view::AdView>(*bytes, picObj.value(CLICKURL).toString());
  if (!view->build(std::move(decoded))) {
    qCWarning(lcAccount).noquote() << "advert picture is no picture";
    view->dispose();
    return;
  }
  scene->topLevelContainer->addChild(view);
  // Held weakly: the proxy does not keep the advert alive, and adView() gives null once its last
  // owner lets go.
  adView_ = view;
}

}  // namespace physics::model
