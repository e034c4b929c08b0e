#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/io/File.h"

namespace sysutils {

// Whole-file reads and writes by address: "app:///" + a path inside the install folder
// (read-only), or a native path.
class FileLoadUtil {
 public:
  FileLoadUtil() = delete;

  // The whole file, or none when no file exists at the address.
  static std::optional<QByteArray> load(const QString& address);

  // Writes all of `bytes` atomically: readers see the old file or the new one, never a part,
  // and a failed write leaves the old file as it was. Missing folders are created. Fails
  // (and writes nothing) for an address inside the install folder and for a hidden file.
  static platform::io::File::WriteResult write(const QByteArray& bytes, const QString& address);
};

}  // namespace sysutils
