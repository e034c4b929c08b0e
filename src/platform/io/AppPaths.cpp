/*
 * Supplies the application, storage and documents folders and turns addresses into file paths.
 * Each folder comes from a process-wide override if one is set, otherwise from Qt. resolve builds
 * on appDir, so overriding that folder also moves the addresses that carry the application scheme.
 */
#include "platform/io/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform::io {

namespace {

struct Overrides {
  QString appDir;
  QString storageDir;
  QString documentsDir;
};

// A function-local static is created on first use, so the setters work even during the
// initialisation of other statics.
Overrides& overrides() {
  static Overrides o;
  return o;
}

}  // namespace

QString AppPaths::appDir() {
  // An empty string means that no override is set, so each call asks Qt afresh.
  if (!overrides().appDir.isEmpty()) return overrides().appDir;
  return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

QString AppPaths::storageDir() {
  if (!overrides().storageDir.isEmpty()) return overrides().storageDir;
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString AppPaths::documentsDir() {
  if (!overrides().documentsDir.isEmpty()) return overrides().documentsDir;
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void AppPaths::setAppDir(const QString& dir) {
  // Stored in cleaned form, without a trailing slash, because resolve compares paths as text
  // against this folder.
  overrides().appDir = QDir::cleanPath(dir);
}
void AppPaths::setStorageDir(const QString& dir) {
  overrides().storageDir = QDir::cleanPath(dir);
}
void AppPaths::setDocumentsDir(const QString& dir) {
  overrides().documentsDir = QDir::cleanPath(dir);
}
void AppPaths::resetOverrides() {
  overrides() = Overrides{};
}

bool AppPaths::isAppAddress(const QString& address) {
  return address.startsWith(QLatin1String(kAppScheme));
}

QString AppPaths::resolve(const QString& address) {
  // An address without the scheme is taken as an ordinary path: it is tidied, and a relative one
  // stays relative.
  if (!isAppAddress(address)) return address.isEmpty() ? QString() : QDir::cleanPath(address);
  const QString relative = address.mid(int(qstrlen(kAppScheme)));
  const QString base = appDir();
  // Cleaning folds the ".." parts before the comparison: with base /opt/app, "../x" becomes /opt/x
  // and gives an empty result.
  const QString full = QDir::cleanPath(base + QLatin1Char('/') + relative);
  // Install files are read-only and must stay inside the install folder.
  if (full != base && !full.startsWith(base + QLatin1Char('/'))) return {};
  return full;
}

}  // namespace platform::io
