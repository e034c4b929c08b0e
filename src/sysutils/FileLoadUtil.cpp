/*
 * Turns an address into a native path and leaves the file work to File; an address that resolves
 * to an empty path ends as none on load and as a failed result with a message on write.
 */
#include "sysutils/FileLoadUtil.h"

#include "platform/io/AppPaths.h"

namespace sysutils {

using platform::io::AppPaths;
using platform::io::File;

std::optional<QByteArray> FileLoadUtil::load(const QString& address) {
  const QString path = AppPaths::resolve(address);
  if (path.isEmpty()) return std::nullopt;
  return File::readBytes(path);
}

File::WriteResult FileLoadUtil::write(const QByteArray& bytes, const QString& address) {
  // Tested before resolving, so no install address gets as far as writeAtomic.
  if (AppPaths::isAppAddress(address)) {
    return {false, QStringLiteral("the install folder is read-only: ") + address};
  }
  const QString path = AppPaths::resolve(address);
  if (path.isEmpty()) return {false, QStringLiteral("no path: ") + address};
  // Hidden files are not ours to write; say so instead of skipping them quietly.
  if (File::isHidden(path)) return {false, QStringLiteral("hidden file: ") + path};
  return File::writeAtomic(path, bytes, true);
}

}  // namespace sysutils
