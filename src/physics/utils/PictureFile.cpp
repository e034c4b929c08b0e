/*
 * Encodes a picture in memory first and only then touches the disk, so a picture that cannot be
 * encoded creates neither folder nor file.
 */
#include "physics/utils/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>

namespace physics::utils {

QByteArray PictureFile::encode(const QImage& picture, const char* format, int quality) {
  if (picture.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // JPEG has no alpha: the picture goes on white, as it is shown.
  QImage opaque = picture;
  // The format name is compared without case, so "png" keeps its alpha too.
  if (picture.hasAlphaChannel() && qstricmp(format, "PNG") != 0) {
    opaque = QImage(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
  }
  if (!opaque.save(&buffer, format, quality)) return {};
  return bytes;
}

bool PictureFile::save(const QImage& picture, const QString& path, const char* format,
                       int quality) {
  const QByteArray bytes = encode(picture, format, quality);
  if (bytes.isEmpty() || path.isEmpty()) return false;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  // Short-circuiting skips commit() after a failed open or short write; QSaveFile then discards
  // its temporary file and leaves the target alone.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace physics::utils
