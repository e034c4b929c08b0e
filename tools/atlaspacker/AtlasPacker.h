#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QTextStream;

namespace atlaspacker {

// Packs a folder of SVG files, one region each, into one sheet plus a TextureAtlas XML. The same
// inputs always give the same bytes: inputs are sorted, and nothing depends on time or screen.
class AtlasPacker {
 public:
  static constexpr int kPadding = 2;
  static constexpr int kMaxSide = 4096;

  struct Region {
    QString name;  // file name without ".svg"
    QRect rect;    // in sheet pixels
  };

  struct Result {
    QImage image;           // ARGB32; 1 x 1 transparent for an empty folder
    QList<Region> regions;  // in name order
    QString error;          // empty on success
    bool ok() const { return error.isEmpty(); }
  };

  struct Layout {
    QList<QPoint> positions;  // in the order of the sizes given
    QSize sheet;
    QString error;
  };

  // Renders and packs every *.svg directly in `folder`.
  Result pack(const QString& folder) const;

  // Places rectangles on shelves, tallest first (ties keep the given order), with kPadding
  // between them; tries several sheet widths and keeps the smallest sheet within kMaxSide.
  static Layout layout(const QList<QSize>& sizes);

  // Size of an SVG document in pixels (1 unit = 1 pixel): its width/height when unitless or in
  // px, else its viewBox. Checks that the whole document is well-formed; an empty size and a
  // message in `error` mean the file cannot be used.
  static QSizeF documentSize(const QByteArray& svg, QString* error = nullptr);

  static QByteArray pngBytes(const QImage& image, QString* error = nullptr);
  static QByteArray atlasXml(const QList<Region>& regions, const QString& imagePath);

  // Writes both files atomically; the XML names the PNG by its file name.
  static bool write(const Result& result, const QString& pngPath, const QString& xmlPath,
                    QString* error);

  // `atlaspacker <svg-folder> <out.png> <out.xml>`; returns the process exit code.
  static int run(const QStringList& arguments, QTextStream& errors);
};

}  // namespace atlaspacker
