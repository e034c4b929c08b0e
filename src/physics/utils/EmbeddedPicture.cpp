/*
 * Loads a picture by base name, trying the SVG first and the PNG after it. Both ways end in
 * premultiplied ARGB, so callers get one pixel format. Nothing is cached: each call reads and
 * draws again.
 */
#include "physics/utils/EmbeddedPicture.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/io/AppPaths.h"

namespace physics::utils {

namespace {

QString pathOf(const QString& fileName) {
  return platform::io::AppPaths::resolve(QString::fromLatin1(platform::io::AppPaths::kAppScheme) +
                                         QStringLiteral("assets/pictures/") + fileName);
}

}  // namespace

QImage EmbeddedPicture::load(const QString& baseName) {
  const QString svg = pathOf(baseName + QStringLiteral(".svg"));
  if (!svg.isEmpty() && QFileInfo::exists(svg)) {
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    // A broken SVG, or one without a usable size, falls through to the PNG without a log line.
    if (renderer.isValid() && !size.isEmpty()) {
      QImage image(size, QImage::Format_ARGB32_Premultiplied);
      // A new QImage has undefined pixels, which would show wherever the SVG paints nothing.
      image.fill(Qt::transparent);
      QPainter painter(&image);
      renderer.render(&painter);
      return image;
    }
  }
  const QString png = pathOf(baseName + QStringLiteral(".png"));
  QImage image;
  if (!png.isEmpty() && image.load(png)) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  qWarning().noquote() << QStringLiteral("picture \"%1\" cannot be read").arg(baseName);
  return {};
}

}  // namespace physics::utils
