#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace physics::utils {

// Pictures of the bench as files and bytes: JPEG or PNG, written atomically.
class PictureFile {
 public:
  PictureFile() = delete;

  // The encoded bytes ("JPG" or "PNG"; quality 0..100, -1 the encoder's default); empty when
  // the picture is null or cannot be encoded.
  static QByteArray encode(const QImage& picture, const char* format, int quality = -1);
  // Writes the picture to `path`, making its folder when missing and replacing an older file
  // in one step: a failed write leaves the older file (or none), never half a file.
  static bool save(const QImage& picture, const QString& path, const char* format,
                   int quality = -1);
};

}  // namespace physics::utils
