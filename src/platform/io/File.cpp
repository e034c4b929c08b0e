#include "platform/io/File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform::io {

namespace {

File::WriteResult failure(const QString& message) {
  return {false, message};
}

}  // namespace

std::optional<QByteArray> File::readBytes(const QString& path, qint64 maxBytes) {
  if (path.isEmpty()) return std::nullopt;
  const QFileInfo info(path);
  if (!info.isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  if (file.size() > maxBytes) return std::nullopt;
  // Read up to one byte past the limit: a file that grew after the size check is refused too.
  QByteArray bytes = file.read(maxBytes + 1);
  if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

std::optional<QString> File::readText(const QString& path, qint64 maxBytes) {
  auto bytes = readBytes(path, maxBytes);
  if (!bytes) return std::nullopt;
  if (bytes->startsWith("\xEF\xBB\xBF")) bytes->remove(0, 3);
  return QString::fromUtf8(*bytes);
}

File::WriteResult File::writeAtomic(const QString& path, const QByteArray& bytes,
                                    bool createFolders) {
  if (path.isEmpty()) return failure(QStringLiteral("empty path"));
  const QFileInfo info(path);
  if (info.isDir()) return failure(QStringLiteral("a folder is in the way: ") + path);
  const QString folder = info.absolutePath();
  if (!QFileInfo(folder).isDir()) {
    if (!createFolders) return failure(QStringLiteral("no folder: ") + folder);
    if (!QDir().mkpath(folder)) return failure(QStringLiteral("cannot create folder: ") + folder);
  }
  QSaveFile file(path);
  // Never fall back to writing the target in place: that could leave half a file.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
  if (file.write(bytes) != bytes.size()) {
    const QString error = file.errorString();
    file.cancelWriting();
    return failure(error);
  }
  if (!file.commit()) return failure(file.errorString());
  return {true, {}};
}

File::WriteResult File::writeText(const QString& path, const QString& text, bool createFolders) {
  return writeAtomic(path, text.toUtf8(), createFolders);
}

bool File::exists(const QString& path) {
  return !path.isEmpty() && QFileInfo::exists(path);
}

bool File::isFile(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).isFile();
}

bool File::isFolder(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).isDir();
}

bool File::isHidden(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.fileName().startsWith(QLatin1Char('.')) || (info.exists() && info.isHidden());
}

bool File::remove(const QString& path) {
  if (path.isEmpty() || QDir::isRelativePath(path)) return false;
  const QFileInfo info(path);
  // A link is removed itself; what it points to is left alone.
  if (info.isSymLink()) return QFile::remove(path);
  if (info.isDir()) {
    QDir dir(path);
    if (dir.isRoot()) return false;
    return dir.removeRecursively();
  }
  if (!info.exists()) return false;
  return QFile::remove(path);
}

bool File::makeFolders(const QString& path) {
  if (path.isEmpty()) return false;
  return QDir().mkpath(path);
}

QStringList File::listFiles(const QString& folder, const QString& extension) {
  if (folder.isEmpty()) return {};
  const QDir dir(folder);
  QStringList names = dir.entryList(QDir::Files, QDir::Name);
  if (extension.isEmpty()) return names;
  QString suffix = extension;
  if (!suffix.startsWith(QLatin1Char('.'))) suffix.prepend(QLatin1Char('.'));
  QStringList matching;
  for (const QString& name : names) {
    if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive)) {
      matching.append(name);
    }
  }
  return matching;
}

QStringList File::listFolders(const QString& folder) {
  if (folder.isEmpty()) return {};
  return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace platform::io
