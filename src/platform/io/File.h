#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::io {

// Whole-file reads and atomic writes on native paths (resolve "app:///" addresses with
// AppPaths::resolve first). Nothing here throws; failures come back as values.
class File {
 public:
  struct WriteResult {
    bool ok = false;
    QString error;
    explicit operator bool() const { return ok; }
  };

  // Reads stop at this size so a damaged or hostile file cannot exhaust memory.
  static constexpr qint64 kDefaultMaxReadBytes = qint64(256) * 1024 * 1024;

  // The whole file, or none when there is no readable file there (or it is larger than maxBytes).
  static std::optional<QByteArray> readBytes(const QString& path,
                                             qint64 maxBytes = kDefaultMaxReadBytes);
  // The whole file as UTF-8 text; a leading byte-order mark is dropped.
  static std::optional<QString> readText(const QString& path,
                                         qint64 maxBytes = kDefaultMaxReadBytes);

  // Writes to a temporary file beside the target and renames it over the target, so readers see
  // either the old file or the new one, never half a file. Missing folders are created unless
  // createFolders is false.
  static WriteResult writeAtomic(const QString& path, const QByteArray& bytes,
                                 bool createFolders = true);
  static WriteResult writeText(const QString& path, const QString& text, bool createFolders = true);

  static bool exists(const QString& path);
  static bool isFile(const QString& path);
  static bool isFolder(const QString& path);
  // Hidden by the platform's rule (on Unix: the name starts with a dot).
  static bool isHidden(const QString& path);

  // Removes a file, or a folder with everything in it. Refuses empty, relative and root paths.
  static bool remove(const QString& path);
  static bool makeFolders(const QString& path);

  // Names (not paths) of the files in a folder, sorted; with an extension ("noteVO" or ".noteVO")
  // only files ending in it, compared without regard to case.
  static QStringList listFiles(const QString& folder, const QString& extension = {});
  static QStringList listFolders(const QString& folder);
};

}  // namespace platform::io
