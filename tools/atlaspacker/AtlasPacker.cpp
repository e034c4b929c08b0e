/*
 * Turns a folder of SVG files into one PNG sheet and an XML list of where each image landed. run
 * drives the work: pack measures and renders the files, layout places the resulting sizes, pack
 * paints the sheet, and write encodes both outputs in memory before it touches the disk. Inside
 * pack, the inputs, their sizes and their positions are parallel lists that share one index, so
 * none may be reordered on its own. Errors travel as text: the first one ends the work, and an
 * empty string means success.
 */
#include "atlaspacker/AtlasPacker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace atlaspacker {

namespace {

// 96 dpi, written into the PNG so its header never depends on the machine's screen.
constexpr int kDotsPerMeter = 3780;

// A width or height attribute: a number, unitless or in px. Percentages mean "use the viewBox";
// other units are refused, since the art is drawn in pixels.
std::optional<double> parseLength(QString text, bool* usable, QString* error) {
  *usable = false;
  text = text.trimmed();
  // These cases leave error untouched, which lets documentSize fall back to the viewBox instead of
  // failing.
  if (text.isEmpty() || text.endsWith(QLatin1Char('%'))) {
    return std::nullopt;
  }
  if (text.endsWith(QLatin1String("px"))) {
    text.chop(2);
  }
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    *error = QStringLiteral("unsupported length \"%1\" (use plain numbers or px)").arg(text);
    return std::nullopt;
  }
  *usable = true;
  return value;
}

// Takes four finite numbers split by spaces or commas, so "0,0 24 24" gives a 24 x 24 box.
// Anything else counts as having no viewBox, not as an error.
std::optional<QRectF> parseViewBox(const QString& text) {
  static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
  const QStringList parts = text.trimmed().split(separators, Qt::SkipEmptyParts);
  if (parts.size() != 4) {
    return std::nullopt;
  }
  double values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts[i].toDouble(&ok);
    if (!ok || !std::isfinite(values[i])) {
      return std::nullopt;
    }
  }
  return QRectF(values[0], values[1], values[2], values[3]);
}

// Rounds up, forgiving the last bits of a decimal size such as 100.00000001.
int ceilPixels(double value) {
  // 100.00000001 drops just below 100 and rounds up to 100, while 100.2 still becomes 101.
  return static_cast<int>(std::ceil(value - 1e-6));
}

// One rendered file, kept in memory because layout needs all the sizes before it can place
// anything.
struct Input {
  QString name;
  QString path;
  QImage image;
};

}  // namespace

QSizeF AtlasPacker::documentSize(const QByteArray& svg, QString* error) {
  QString message;
  QSizeF size;
  QXmlStreamReader reader(svg);
  bool sawRoot = false;
  while (!reader.atEnd()) {
    reader.readNext();
    // The root element gives the size; after it the loop runs on only so that the reader reaches,
    // and reports, broken markup further down.
    if (!reader.isStartElement() || sawRoot) {
      continue;
    }
    sawRoot = true;
    if (reader.name() != QLatin1String("svg")) {
      message = QStringLiteral("the root element is <%1>, not <svg>").arg(reader.name());
      break;
    }
    const auto attributes = reader.attributes();
    const auto viewBox = attributes.hasAttribute(QLatin1String("viewBox"))
                             ? parseViewBox(attributes.value(QLatin1String("viewBox")).toString())
                             : std::nullopt;
    bool widthUsable = false;
    bool heightUsable = false;
    const auto width =
        parseLength(attributes.value(QLatin1String("width")).toString(), &widthUsable, &message);
    const auto height =
        parseLength(attributes.value(QLatin1String("height")).toString(), &heightUsable, &message);
    if (!message.isEmpty()) {
      break;
    }
    // Each side falls back on its own: width="50" without a height, with viewBox "0 0 24 24",
    // gives 50 x 24. With no viewBox either, the side becomes 0 and is refused below.
    const double w = widthUsable ? *width : (viewBox ? viewBox->width() : 0.0);
    const double h = heightUsable ? *height : (viewBox ? viewBox->height() : 0.0);
    size = QSizeF(w, h);
  }
  // The checks from here on run only while message is empty, so the first problem found is the one
  // reported.
  if (message.isEmpty() && reader.hasError()) {
    message = QStringLiteral("malformed SVG at line %1: %2")
                  .arg(reader.lineNumber())
                  .arg(reader.errorString());
  }
  if (message.isEmpty() && !sawRoot) {
    message = QStringLiteral("no <svg> element");
  }
  if (message.isEmpty() && !(size.width() > 0.0 && size.height() > 0.0)) {
    message = QStringLiteral("no positive size (give width and height, or a viewBox)");
  }
  if (!message.isEmpty()) {
    if (error != nullptr) {
      *error = message;
    }
    return QSizeF();
  }
  return size;
}

AtlasPacker::Layout AtlasPacker::layout(const QList<QSize>& sizes) {
  Layout result;
  if (sizes.isEmpty()) {
    // A QImage without area is null and cannot be encoded, so an empty list still gets one pixel.
    result.sheet = QSize(1, 1);
    return result;
  }
  // Sorts indices rather than sizes, so positions can be filled in the caller's order.
  QList<int> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&sizes](int a, int b) { return sizes[a].height() > sizes[b].height(); });

  int widest = 0;
  qint64 area = 0;
  for (const QSize& size : sizes) {
    if (size.width() <= 0 || size.height() <= 0) {
      result.error = QStringLiteral("a region has no area");
      return result;
    }
    widest = std::max(widest, size.width());
    // The cast comes before the multiplication so that the product and the sum are 64-bit.
    area += qint64(size.width() + kPadding) * (size.height() + kPadding);
  }
  if (widest > kMaxSide) {
    result.error = QStringLiteral("a region is wider than %1 pixels").arg(kMaxSide);
    return result;
  }

  QList<int> widths{widest, kMaxSide};
  // The square root of the padded area aims at a roughly square sheet. std::clamp needs widest <=
  // kMaxSide, which the return above guarantees. Two 100 x 50 regions give 2 * 102 * 52 = 10608,
  // so the width tried is 103.
  widths.append(std::clamp(static_cast<int>(std::ceil(std::sqrt(double(area)))), widest, kMaxSide));
  for (int power = 1; power <= kMaxSide; power *= 2) {
    if (power > widest) {
      widths.append(power);
    }
  }
  // std::unique only drops neighbouring duplicates, so it needs the sort. Ascending order also
  // means that the narrower limit wins a complete tie.
  std::sort(widths.begin(), widths.end());
  widths.erase(std::unique(widths.begin(), widths.end()), widths.end());

  bool found = false;
  // Each limit gets a full trial placement. For two 100 x 50 regions, limit 100 stacks them into
  // 100 x 102 (10200 pixels), while limit 256 sets them side by side in 202 x 50 (10100 pixels)
  // and wins.
  for (const int limit : widths) {
    QList<QPoint> positions(sizes.size());
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    int usedWidth = 0;
    for (const int index : order) {
      const QSize size = sizes[index];
      if (x > 0 && x + size.width() > limit) {
        y += shelfHeight + kPadding;
        x = 0;
        shelfHeight = 0;
      }
      positions[index] = QPoint(x, y);
      // Taken before the padding is added to x, so the sheet has no empty strip at its right edge.
      usedWidth = std::max(usedWidth, x + size.width());
      shelfHeight = std::max(shelfHeight, size.height());
      x += size.width() + kPadding;
    }
    const QSize sheet(usedWidth, y + shelfHeight);
    // Only the height needs checking: no limit exceeds kMaxSide, and every region fits within the
    // limit.
    if (sheet.height() > kMaxSide) {
      continue;
    }
    // Smaller area wins, then the shorter long side: 200 x 200 beats 100 x 400, though both cover
    // 40000 pixels.
    const auto better = [&sheet](const QSize& best) {
      const qint64 a = qint64(sheet.width()) * sheet.height();
      const qint64 b = qint64(best.width()) * best.height();
      if (a != b) {
        return a < b;
      }
      return std::max(sheet.width(), sheet.height()) < std::max(best.width(), best.height());
    };
    if (!found || better(result.sheet)) {
      found = true;
      result.sheet = sheet;
      result.positions = positions;
    }
  }
  // A single region taller than kMaxSide also ends here, as only widths are checked up front.
  if (!found) {
    result.positions.clear();
    result.error = QStringLiteral("the regions do not fit into one %1 x %1 sheet").arg(kMaxSide);
  }
  return result;
}

AtlasPacker::Result AtlasPacker::pack(const QString& folder) const {
  Result result;
  const QDir dir(folder);
  if (!dir.exists()) {
    result.error = QStringLiteral("no such folder: %1").arg(folder);
    return result;
  }
  // The case-sensitive filter leaves out "icon.SVG"; every match ends in the four characters that
  // chopped(4) removes.
  QStringList files = dir.entryList({QStringLiteral("*.svg")}, QDir::Files | QDir::CaseSensitive);
  // By region name: "a" comes before "a b", although "a.svg" sorts after "a b.svg".
  std::sort(files.begin(), files.end(),
            [](const QString& a, const QString& b) { return a.chopped(4) < b.chopped(4); });

  QList<Input> inputs;
  for (const QString& file : files) {
    Input input;
    input.name = file.chopped(4);
    input.path = dir.filePath(file);
    if (input.name.isEmpty()) {
      result.error = QStringLiteral("%1: a region needs a name before \".svg\"").arg(input.path);
      return result;
    }
    // The name becomes an XML attribute, and XML 1.0 cannot hold most control characters.
    if (std::any_of(input.name.begin(), input.name.end(),
                    [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; })) {
      result.error = QStringLiteral("%1: control characters in a region name").arg(input.path);
      return result;
    }
    QFile source(input.path);
    if (!source.open(QIODevice::ReadOnly)) {
      result.error = QStringLiteral("%1: cannot read: %2").arg(input.path, source.errorString());
      return result;
    }
    const QByteArray svg = source.readAll();
    QString problem;
    const QSizeF size = documentSize(svg, &problem);
    if (size.isEmpty()) {
      result.error = QStringLiteral("%1: %2").arg(input.path, problem);
      return result;
    }
    // A 10.5 x 20 document gets an 11 x 20 image. The limit is checked before the image is
    // allocated, so an oversized document ends in a message instead of a huge buffer.
    const QSize pixels(ceilPixels(size.width()), ceilPixels(size.height()));
    if (pixels.width() > kMaxSide || pixels.height() > kMaxSide) {
      result.error = QStringLiteral("%1: %2 x %3 is larger than a %4 x %4 sheet")
                         .arg(input.path)
                         .arg(pixels.width())
                         .arg(pixels.height())
                         .arg(kMaxSide);
      return result;
    }
    // documentSize only looked at the XML and the size; this tests whether Qt can load the content
    // as SVG.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
      result.error = QStringLiteral("%1: not a valid SVG document").arg(input.path);
      return result;
    }
    input.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before drawing.
    input.image.fill(Qt::transparent);
    {
      // The inner block ends the painter before the image is moved into the list, since a painter
      // must not outlive the image it draws on.
      QPainter painter(&input.image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      // The exact document size: a fractional edge stays transparent instead of stretching.
      renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    inputs.append(std::move(input));
  }

  QList<QSize> sizes;
  for (const Input& input : inputs) {
    sizes.append(input.image.size());
  }
  const Layout placed = layout(sizes);
  if (!placed.error.isEmpty()) {
    result.error = QStringLiteral("%1: %2").arg(folder, placed.error);
    return result;
  }

  QImage sheet(placed.sheet, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  {
    QPainter painter(&sheet);
    // Source mode copies pixels, alpha included, instead of blending them; layout keeps the
    // regions from overlapping.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (qsizetype i = 0; i < inputs.size(); ++i) {
      painter.drawImage(placed.positions[i], inputs[i].image);
      result.regions.append(Region{inputs[i].name, QRect(placed.positions[i], sizes[i])});
    }
  }
  // Painting uses premultiplied alpha; the result is handed out with straight alpha.
  result.image = sheet.convertToFormat(QImage::Format_ARGB32);
  result.image.setDotsPerMeterX(kDotsPerMeter);
  result.image.setDotsPerMeterY(kDotsPerMeter);
  return result;
}

QByteArray AtlasPacker::pngBytes(const QImage& image, QString* error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The copy shares its pixels until the resolution is set, which detaches it and leaves the
  // caller's image unchanged.
  QImage copy = image;
  copy.setDotsPerMeterX(kDotsPerMeter);
  copy.setDotsPerMeterY(kDotsPerMeter);
  QImageWriter writer(&buffer, "png");
  // Fixed settings: the same image always gives the same bytes.
  writer.setQuality(0);
  // PNG is lossless, so these settings affect the encoding and file size, not the pixels.
  writer.setOptimizedWrite(false);
  writer.setProgressiveScanWrite(false);
  if (!writer.write(copy)) {
    if (error != nullptr) {
      *error = QStringLiteral("cannot encode PNG: %1").arg(writer.errorString());
    }
    return QByteArray();
  }
  return bytes;
}

QByteArray AtlasPacker::atlasXml(const QList<Region>& regions, const QString& imagePath) {
  // Sorts a copy, so the XML comes out in name order whatever order the caller passes.
  QList<Region> sorted = regions;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Region& a, const Region& b) { return a.name < b.name; });
  QByteArray bytes;
  QXmlStreamWriter writer(&bytes);
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(4);
  writer.writeStartDocument();
  writer.writeStartElement(QStringLiteral("TextureAtlas"));
  writer.writeAttribute(QStringLiteral("imagePath"), imagePath);
  for (const Region& region : sorted) {
    // The element stays open for attributes until the next element is written, so the calls below
    // attach to it.
    writer.writeEmptyElement(QStringLiteral("SubTexture"));
    writer.writeAttribute(QStringLiteral("name"), region.name);
    writer.writeAttribute(QStringLiteral("x"), QString::number(region.rect.x()));
    writer.writeAttribute(QStringLiteral("y"), QString::number(region.rect.y()));
    writer.writeAttribute(QStringLiteral("width"), QString::number(region.rect.width()));
    writer.writeAttribute(QStringLiteral("height"), QString::number(region.rect.height()));
  }
  writer.writeEndElement();
  writer.writeEndDocument();
  return bytes;
}

namespace {

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failed write
// leaves an existing file as it was. A folder that mkpath could not create shows up as a failed
// open.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    *error = QStringLiteral("%1: cannot write: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace

// error must not be null, since failures are stored through it without a check.
bool AtlasPacker::write(const Result& result, const QString& pngPath, const QString& xmlPath,
                        QString* error) {
  QString problem;
  const QByteArray png = pngBytes(result.image, &problem);
  if (png.isEmpty()) {
    *error = QStringLiteral("%1: %2").arg(pngPath, problem);
    return false;
  }
  const QByteArray xml = atlasXml(result.regions, QFileInfo(pngPath).fileName());
  // The XML is written only once the PNG has been committed.
  return writeAtomically(pngPath, png, error) && writeAtomically(xmlPath, xml, error);
}

// Expects the arguments without the program name. Returns 2 for wrong usage, 1 for a failed run
// and 0 for success.
int AtlasPacker::run(const QStringList& arguments, QTextStream& errors) {
  if (arguments.size() != 3) {
    errors << "usage: atlaspacker <svg-folder> <out.png> <out.xml>\n";
    errors.flush();
    return 2;
  }
  const Result result = AtlasPacker().pack(arguments[0]);
  QString error = result.error;
  if (result.ok()) {
    // The return value is not needed: a failed write fills error, which is tested next.
    write(result, arguments[1], arguments[2], &error);
  }
  if (!error.isEmpty()) {
    errors << "atlaspacker: " << error << "\n";
    errors.flush();
    return 1;
  }
  return 0;
}

}  // namespace atlaspacker
