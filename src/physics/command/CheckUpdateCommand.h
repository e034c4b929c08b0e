#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/mvc/SimpleCommand.h"

namespace physics::command {

// Start-up step: the self-update of Windows builds ("windows" only; not "windows8", never a
// Linux desktop). It reads the update feed, and when the feed names a newer version it
// downloads the package into the storage folder and asks the user whether to update now; OK
// starts the runtime's installer on it and ends the program, Cancel leaves the program running
// with its bench as it is. Nothing in start-up waits for it.
//
// A downloaded program is never run unchecked: the feed and the package come over https only,
// and the package is installed only when its SHA-256 equals the one the feed publishes (the
// root's "sha256"). A package that is kept but not installed is reported to the user with the
// place where it lies.
class CheckUpdateCommand : public platform::mvc::SimpleCommand {
 public:
  inline static const QString PACKAGE_NAME = QStringLiteral("update");
  // The extension of the runtime's application packages, and the installer's file name in the
  // runtime's folder: deployment settings.
  static constexpr const char* kPackageExtensionKey = "device/runtimePackageExtension";
  static constexpr const char* kInstallerNameKey = "device/runtimeInstaller";
  inline static const QString DEFAULT_PACKAGE_EXTENSION = QStringLiteral("pkg");
  static constexpr qint64 MAX_FEED_BYTES = 64 * 1024;
  static constexpr qint64 MAX_PACKAGE_BYTES = qint64(512) * 1024 * 1024;
  static constexpr int FEED_TIMEOUT_MS = 30000;
  static constexpr int PACKAGE_TIMEOUT_MS = 30 * 60 * 1000;
  static constexpr int PROMPT_MS = 5000;
  // The question shown before a verified package is installed.
  inline static const QString UPDATE_TITLE = QStringLiteral("软件更新");
  inline static const QString UPDATE_QUESTION = QStringLiteral("检测到最新版本，是否更新？");

  struct Feed {
    QString version;
    QString file;
    QString sha256;
  };

  void execute(const platform::mvc::Notification& note) override;

  // Whether the check acts on this platform text.
  static bool actsOn(const QString& osType);
  // The root's attributes; none when the text is no XML document.
  static std::optional<Feed> parseFeed(const QByteArray& xml);
  // Whether the feed's version is newer than the running one. Dotted numbers are compared part
  // by part as numbers (1.0.10 is newer than 1.0.9; a missing part counts as less); any other
  // text is compared code unit by code unit.
  static bool isNewer(const QString& running, const QString& feedVersion);
  // The package's address: the feed's address cut after its last slash, then `file`.
  static QUrl packageUrl(const QUrl& feedUrl, const QString& file);
  // Whether the bytes have the SHA-256 given as hex text (case ignored).
  static bool checksumMatches(const QByteArray& bytes, const QString& sha256Hex);
  // Where the package is kept.
  static QString packagePath();

  // Starts the runtime's installer on the package; false when there is none or it cannot be
  // started. Tests replace it; none restores the real one.
  using InstallerStarter = std::function<bool(const QString& packagePath)>;
  static void setInstallerStarterForTests(InstallerStarter starter);

 private:
  static void feedArrived(const QUrl& feedUrl, const QByteArray& body);
  static void packageArrived(const Feed& feed, const QByteArray& bytes);
  static bool startInstaller(const QString& packagePath);
  static void tellPackageKept(const QString& path);
};

}  // namespace physics::command
