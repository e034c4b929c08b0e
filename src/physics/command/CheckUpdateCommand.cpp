/*
 * Runs the update as a chain of callbacks: execute fetches the feed, feedArrived compares versions
 * and fetches the package, and packageArrived stores it, checks it and asks the user. Each step
 * starts only when the one before succeeded, and most failures simply end the chain until the next
 * start. Once the package is on disk, a checksum mismatch or an installer that does not start is
 * shown to the user instead. The command object itself is not needed after execute, since the
 * later steps are static and carry their data in captured copies.
 */
#include "physics/command/CheckUpdateCommand.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "physics/Locale.h"
#include "physics/LogCategories.h"
#include "physics/OS.h"
#include "physics/Version.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/model/URLRequestProxy.h"
#include "physics/model/UrlPathStr.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/ProcessLauncher.h"
#include "platform/device/RuntimeInfo.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AppSettings.h"
#include "platform/io/File.h"
#include "platform/mvc/Notification.h"
#include "platform/net/HttpClient.h"
#include "sysutils/FileLoadUtil.h"
#include "sysutils/RuntimeUtil.h"

namespace physics::command {

namespace {

// Holds the test replacement in a function-local static; while it is empty, startInstaller takes
// the real path.
CheckUpdateCommand::InstallerStarter& starterSlot() {
  static CheckUpdateCommand::InstallerStarter starter;
  return starter;
}

// The update's downloads outlive the command that starts them.
platform::io::Owner updateOwner() {
  // A static owner stays alive until the program ends, so returning from execute does not end the
  // requests tied to it.
  static const std::shared_ptr<const int> life = std::make_shared<const int>(0);
  return life;
}

// Accepts only digits separated by single dots, so "1..2", "1.2." and "v1" give none. At most nine
// digits per part keep each number well within the 64-bit type.
std::optional<QList<qulonglong>> dottedNumbers(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^\\d{1,9}(\\.\\d{1,9})*$"));
  if (!form.match(text).hasMatch()) return std::nullopt;
  QList<qulonglong> parts;
  for (const QString& part : text.split(QLatin1Char('.'))) parts << part.toULongLong();
  return parts;
}

}  // namespace

bool CheckUpdateCommand::actsOn(const QString& osType) {
  return osType == OS::WINDOWS;
}

void CheckUpdateCommand::execute(const platform::mvc::Notification& note) {
  // The platform test comes first, so elsewhere neither the feed address is read nor a request
  // made.
  if (!actsOn(OS::osType())) return;
  qCDebug(lcStartUp).noquote() << "CheckUpdateCommand" << note.name();
  const QUrl feedUrl(model::UrlPathStr::getInstance().UPDATE_URL_ALPHA_URL);
  if (feedUrl.isEmpty()) return;
  if (!model::URLRequestProxy::isSecureAddress(feedUrl)) {
    qCWarning(lcAccount).noquote() << "update feed refused, not an https address";
    return;
  }
  // The limits bound both the wait and the memory, as the whole answer is held as bytes: 30 s and
  // 65536 bytes for the feed.
  platform::net::HttpOptions options;
  options.totalTimeoutMs = FEED_TIMEOUT_MS;
  options.maxBytes = MAX_FEED_BYTES;
  platform::net::HttpClient::instance().get(
      feedUrl, updateOwner(),
      [feedUrl](const platform::net::HttpResult& result) {
        // A feed that cannot be fetched ends the check; the next start tries again.
        if (result.ok) feedArrived(feedUrl, result.body);
      },
      options);
}

std::optional<CheckUpdateCommand::Feed> CheckUpdateCommand::parseFeed(const QByteArray& xml) {
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    // Skips the declaration and comments; the first start element is the root, and the only one
    // whose attributes are read.
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attributes = reader.attributes();
    // An absent attribute becomes an empty text, not an error. An empty version or file ends the
    // check later, and an empty checksum never matches.
    Feed feed{attributes.value(QLatin1String("version")).toString().trimmed(),
              attributes.value(QLatin1String("file")).toString().trimmed(),
              attributes.value(QLatin1String("sha256")).toString().trimmed()};
    // The rest of the document must be well formed too.
    while (!reader.atEnd()) reader.readNext();
    // Tested only after reading to the end, so a feed cut off behind its root tag is refused
    // although its attributes were readable.
    if (reader.hasError()) return std::nullopt;
    return feed;
  }
  return std::nullopt;
}

// An empty feed version is never newer. From 1.9 to 1.10 the second parts compare as 9 < 10, so
// the feed wins, where a text comparison would say the opposite.
bool CheckUpdateCommand::isNewer(const QString& running, const QString& feedVersion) {
  if (feedVersion.isEmpty()) return false;
  const auto a = dottedNumbers(running);
  const auto b = dottedNumbers(feedVersion);
  if (a && b) {
    for (qsizetype i = 0; i < std::max(a->size(), b->size()); ++i) {
      // A missing part counts as 0 here, so 1.2 against 1.2.1 compares 0 with 1 in the third place
      // and is older.
      const qulonglong x = i < a->size() ? a->at(i) : 0;
      const qulonglong y = i < b->size() ? b->at(i) : 0;
      if (x != y) return x < y;
    }
    // Equal numbers: a text with more parts ("1.2.0" after "1.2") is the later one.
    return a->size() < b->size();
  }
  // Reached when either text is not purely dotted numbers: "1.2b" against "1.10b" is decided at
  // the third character, '2' against '1', so the feed does not count as newer.
  return running < feedVersion;
}

// For a feed at some/folder/feed.xml and the file app.pkg the result ends in some/folder/app.pkg.
// The slash itself is kept, so the file name needs none in front.
QUrl CheckUpdateCommand::packageUrl(const QUrl& feedUrl, const QString& file) {
  const QString feed = feedUrl.toString();
  const qsizetype slash = feed.lastIndexOf(QLatin1Char('/'));
  return QUrl(feed.left(slash + 1) + file);
}

bool CheckUpdateCommand::checksumMatches(const QByteArray& bytes, const QString& sha256Hex) {
  static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
  // Anything but 64 hex digits fails before a hash is computed, an absent checksum included.
  if (!hex.match(sha256Hex).hasMatch()) return false;
  const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
  return QString::fromLatin1(digest).compare(sha256Hex, Qt::CaseInsensitive) == 0;
}

QString CheckUpdateCommand::packagePath() {
  const QString extension =
      platform::io::AppSettings::text(QString::fromLatin1(kPackageExtensionKey),
                                      DEFAULT_PACKAGE_EXTENSION)
          .trimmed();
  // With the default extension this gives update.pkg; a blank extension gives update without a
  // trailing dot. The name has no version in it, so a later download goes to the same place.
  const QString name =
      PACKAGE_NAME + (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
  return QDir(platform::io::AppPaths::storageDir()).filePath(name);
}

void CheckUpdateCommand::setInstallerStarterForTests(InstallerStarter starter) {
  starterSlot() = std::move(starter);
}

void CheckUpdateCommand::feedArrived(const QUrl& feedUrl, const QByteArray& body) {
  const auto feed = parseFeed(body);
  if (!feed) {
    qCWarning(lcAccount).noquote() << "update feed is no XML document";
    return;
  }
  if (!isNewer(Version::getVersion(), feed->version) || feed->file.isEmpty()) return;
  const QUrl url = packageUrl(feedUrl, feed->file);
  // The joined address is tested again because it now contains text taken from the feed.
  if (!model::URLRequestProxy::isSecureAddress(url)) {
    qCWarning(lcAccount).noquote() << "update package refused, not an https address";
    return;
  }
  platform::net::HttpOptions options;
  options.totalTimeoutMs = PACKAGE_TIMEOUT_MS;
  options.maxBytes = MAX_PACKAGE_BYTES;
  // The feed record is copied into the callback, as the local one is gone by the time the download
  // ends.
  platform::net::HttpClient::instance().get(
      url, updateOwner(),
      [feed = *feed](const platform::net::HttpResult& result) {
        // A failed download is tried again at the next start.
        if (result.ok) packageArrived(feed, result.body);
      },
      options);
}

void CheckUpdateCommand::packageArrived(const Feed& feed, const QByteArray& bytes) {
  const QString path = packagePath();
  // Written before the checksum test, so a package that fails it still lies at this path, which
  // the prompt names.
  if (!sysutils::FileLoadUtil::write(bytes, path)) {
    qCWarning(lcAccount).noquote() << "update package not written:" << path;
    return;
  }
  if (!checksumMatches(bytes, feed.sha256)) {
    qCWarning(lcAccount).noquote() << "update package kept, its checksum does not match the feed";
    tellPackageKept(path);
    return;
  }
  // Installing ends the program, and with it any bench work not yet saved: the user decides
  // when. Cancel keeps the program running; the next start asks again.
  AlertViewCommand::show(nullptr, UPDATE_TITLE, UPDATE_QUESTION, [path] {
    // OK does not close an alert by itself, so the question is taken away here before the
    // installer is tried.
    AlertViewCommand::hide();
    if (!startInstaller(QDir::toNativeSeparators(path))) {
      tellPackageKept(path);
      return;
    }
    // Reached only after the installer has started; any failure leaves the program running.
    platform::device::AppLifecycle::exit(0);
  });
}

// Builds the installer's path from the runtime folder and two settings. A missing folder, a blank
// setting or a path that is no file gives false, which the caller turns into the prompt.
bool CheckUpdateCommand::startInstaller(const QString& packagePath) {
  if (const auto& replaced = starterSlot()) return replaced(packagePath);
  const auto runtimeDir = sysutils::RuntimeUtil::getRuntimeDir();
  const QString runtimeName =
      platform::io::AppSettings::text(
          QString::fromLatin1(platform::device::RuntimeInfo::kRuntimeNameKey))
          .trimmed();
  const QString installer =
      platform::io::AppSettings::text(QString::fromLatin1(kInstallerNameKey)).trimmed();
  if (!runtimeDir || runtimeName.isEmpty() || installer.isEmpty()) return false;
  const QString program =
      QDir(*runtimeDir).filePath(runtimeName + QStringLiteral("/Versions/1.0/") + installer);
  if (!platform::io::File::isFile(program)) return false;
  // The installer outlives this program, which ends as soon as it has started.
  return platform::device::ProcessLauncher::startDetached(program, {packagePath});
}

void CheckUpdateCommand::tellPackageKept(const QString& path) {
  AlertViewCommand::popUpPrompts(
      Locale::getInstance().getProperty(QStringLiteral("update_not_installed")) +
          QDir::toNativeSeparators(path),
      PROMPT_MS, view::alert::AlertIconAssets::failureFace());
}

}  // namespace physics::command
