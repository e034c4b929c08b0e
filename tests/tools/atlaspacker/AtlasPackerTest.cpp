/*
 * Tests the packing of a folder of SVG files into one image sheet and an XML atlas that names each
 * region's rectangle. Folder tests write small single-colour SVGs into a temporary directory, then
 * either go through the command line entry and read its output files back, or call pack and
 * inspect the result in memory. Size parsing and layout are also tested directly, without files.
 * Packed, parsed and bare layout results all go through the same geometry check for padding and
 * sheet bounds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include "atlaspacker/AtlasPacker.h"

namespace atlaspacker {
namespace {

// size is the raw attribute text of the root element, so callers can leave out or malform the
// dimensions. The rectangle fills the document, which makes every pixel of a region show its
// colour. Both arguments go into a single arg call, so a percent sign inside size is not taken for
// a placeholder.
QByteArray rectSvg(const QString& size, const char* color = "#ff0000") {
  return QStringLiteral(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" %1>"
             "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"%2\"/></svg>")
      .arg(size, QLatin1String(color))
      .toUtf8();
}

QByteArray sizedSvg(int width, int height, const char* color = "#ff0000") {
  return rectSvg(QStringLiteral("width=\"%1\" height=\"%2\"").arg(width).arg(height), color);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers
// comparing two results must check for content first.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ParsedAtlas {
  QString imagePath;
  QList<AtlasPacker::Region> regions;
};

ParsedAtlas parseAtlas(const QByteArray& xml) {
  ParsedAtlas atlas;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    const auto a = reader.attributes();
    if (reader.name() == QLatin1String("TextureAtlas")) {
      atlas.imagePath = a.value("imagePath").toString();
    } else if (reader.name() == QLatin1String("SubTexture")) {
      atlas.regions.append(
          {a.value("name").toString(), QRect(a.value("x").toInt(), a.value("y").toInt(),
                                             a.value("width").toInt(), a.value("height").toInt())});
    }
  }
  // The loop also ends when the XML is malformed, so this check is what tells a complete document
  // from a broken one.
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return atlas;
}

// Regions lie inside the sheet and keep the padding between each other.
void expectSeparateAndInside(const QList<QRect>& rects, const QSize& sheet) {
  const QRect bounds(QPoint(0, 0), sheet);
  for (qsizetype i = 0; i < rects.size(); ++i) {
    EXPECT_TRUE(bounds.contains(rects[i])) << "region " << i << " leaves the sheet";
    // Growing both rectangles to the right and down is enough, because one of them is always the
    // left or upper one. A 10 wide region at x 0 may have its neighbour at 10 + kPadding, but not
    // one pixel nearer. The grown part is not held against the sheet, so padding may be missing at
    // its edge.
    const QRect grown = rects[i].adjusted(0, 0, AtlasPacker::kPadding, AtlasPacker::kPadding);
    for (qsizetype j = i + 1; j < rects.size(); ++j) {
      const QRect other = rects[j].adjusted(0, 0, AtlasPacker::kPadding, AtlasPacker::kPadding);
      EXPECT_FALSE(grown.intersects(other)) << "regions " << i << " and " << j << " touch";
    }
  }
}

// A folder of SVG files in a temporary directory.
class AtlasFolder : public ::testing::Test {
 protected:
  // Creates the folder if needed and accepts an existing one, so tests may call it repeatedly, or
  // just once to get an empty folder.
  QString folder(const QString& name = QStringLiteral("svgs")) {
    const QString path = temp.filePath(name);
    QDir().mkpath(path);
    return path;
  }
  void writeSvg(const QString& name, const QByteArray& content,
                const QString& where = QStringLiteral("svgs")) {
    QFile file(QDir(folder(where)).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // Clears the messages first, so checks after a run see that run's output alone.
  int run(const QStringList& arguments) {
    messages.clear();
    QTextStream stream(&messages);
    return AtlasPacker::run(arguments, stream);
  }

  QTemporaryDir temp;
  QString messages;
};

TEST_F(AtlasFolder, TwoRunsGiveIdenticalBytes) {
  // Same files created in opposite orders, so directory order cannot leak into the output.
  const QList<std::pair<QString, QByteArray>> files = {
      {"b.svg", sizedSvg(40, 30)},         {"a.svg", sizedSvg(12, 50, "#00ff00")},
      {"c d.svg", sizedSvg(7, 7, "blue")}, {"e.svg", rectSvg("viewBox=\"0 0 33.5 9\"")},
      {"f (1).svg", sizedSvg(64, 2)},
  };
  for (const auto& [name, svg] : files) {
    writeSvg(name, svg, "one");
  }
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    writeSvg(it->first, it->second, "two");
  }
  // Both runs use the same file names in different directories, since the XML records the image's
  // file name and would differ otherwise. The test does not create out1 or out2; the packer has
  // to.
  ASSERT_EQ(run({folder("one"), temp.filePath("out1/sheet.png"), temp.filePath("out1/sheet.xml")}),
            0)
      << messages.toStdString();
  ASSERT_EQ(run({folder("two"), temp.filePath("out2/sheet.png"), temp.filePath("out2/sheet.xml")}),
            0)
      << messages.toStdString();
  const QByteArray png = readAll(temp.filePath("out1/sheet.png"));
  // Two unreadable files would compare equal, so the sheet must have content before the comparison
  // means anything.
  ASSERT_FALSE(png.isEmpty());
  EXPECT_EQ(png, readAll(temp.filePath("out2/sheet.png")));
  EXPECT_EQ(readAll(temp.filePath("out1/sheet.xml")), readAll(temp.filePath("out2/sheet.xml")));
}

TEST_F(AtlasFolder, RegionsMatchTheirSvgsAndDoNotOverlap) {
  writeSvg("red.svg", sizedSvg(30, 20, "#ff0000"));
  writeSvg("green.svg", sizedSvg(25, 40, "#00ff00"));
  writeSvg("blue.svg", sizedSvg(50, 10, "#0000ff"));
  const auto result = AtlasPacker().pack(folder());
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  ASSERT_EQ(result.regions.size(), 3);

  // Listed by name, not in the order the files were written, because the regions are compared
  // index by index.
  const struct {
    const char* name;
    QSize size;
    QRgb color;
  } expected[] = {{"blue", {50, 10}, qRgb(0, 0, 255)},
                  {"green", {25, 40}, qRgb(0, 255, 0)},
                  {"red", {30, 20}, qRgb(255, 0, 0)}};
  QList<QRect> rects;
  for (int i = 0; i < 3; ++i) {
    const auto& region = result.regions[i];
    EXPECT_EQ(region.name.toStdString(), expected[i].name);
    EXPECT_EQ(region.rect.size(), expected[i].size) << expected[i].name;
    // Every corner pixel of the region carries the region's own picture.
    for (const QPoint p : {region.rect.topLeft(), region.rect.bottomRight(), region.rect.topRight(),
                           region.rect.bottomLeft()}) {
      EXPECT_EQ(result.image.pixel(p), expected[i].color) << expected[i].name;
    }
    rects.append(region.rect);
  }
  expectSeparateAndInside(rects, result.image.size());
  // The padding stays transparent.
  const QRect first = result.regions[0].rect;
  // right() is the region's last column, so the pixel after it is padding. There is none to read
  // when the region ends at the sheet's edge.
  if (first.right() + 1 < result.image.width()) {
    EXPECT_EQ(qAlpha(result.image.pixel(first.right() + 1, first.top())), 0);
  }
}

TEST_F(AtlasFolder, NamesWithBlanksBracketsDotsAndMarkupSurvive) {
  const QStringList names = {"tool_set_pop (2)",
                             "Fur.png",
                             "R&D <x> \"q\" 'y'",
                             QString::fromUtf8("电池 [a]"),
                             "a",
                             "a b"};
  for (const QString& name : names) {
    writeSvg(name + ".svg", sizedSvg(8, 8));
  }
  writeSvg("notes.txt", "not a region");
  writeSvg("upper.SVG", sizedSvg(8, 8));  // the build globs *.svg only; so does the packer
  ASSERT_EQ(run({folder(), temp.filePath("x/my atlas.png"), temp.filePath("x/my atlas.xml")}), 0)
      << messages.toStdString();

  const ParsedAtlas atlas = parseAtlas(readAll(temp.filePath("x/my atlas.xml")));
  EXPECT_EQ(atlas.imagePath, QStringLiteral("my atlas.png"));
  QStringList parsed;
  for (const auto& region : atlas.regions) {
    parsed.append(region.name);
  }
  QStringList sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(parsed, sorted);
  // Sorted by file name, "a b.svg" would come before "a.svg", since a blank sorts before a dot.
  // Sorted by region name, "a" comes first.
  EXPECT_EQ(parsed.indexOf("a") + 1, parsed.indexOf("a b")) << "name order, not file order";
  QStringList packed;
  for (const auto& region : AtlasPacker().pack(folder()).regions) {
    packed.append(region.name);
  }
  EXPECT_EQ(packed, sorted);
  const QImage sheet(temp.filePath("x/my atlas.png"));
  ASSERT_FALSE(sheet.isNull());
  QList<QRect> rects;
  for (const auto& region : atlas.regions) {
    rects.append(region.rect);
  }
  expectSeparateAndInside(rects, sheet.size());
}

// Explicit lengths win over the viewBox, percentages fall back to it, and its origin is ignored:
// "5,5,40,10" gives 40 by 10. Units such as cm and a zero width give an empty size and an error
// text.
TEST(AtlasPackerSize, DocumentSizeFromAttributesOrViewBox) {
  const struct {
    const char* attributes;
    QSizeF size;
  } cases[] = {
      {"width=\"10.2\" height=\"5\"", {10.2, 5}},
      {"width=\"12px\" height=\"3px\" viewBox=\"0 0 100 100\"", {12, 3}},
      {"viewBox=\"0 0 30 20.5\"", {30, 20.5}},
      {"viewBox=\"5,5,40,10\"", {40, 10}},
      {"width=\"100%\" height=\"100%\" viewBox=\"0 0 64 32\"", {64, 32}},
  };
  for (const auto& c : cases) {
    QString error;
    const QSizeF size = AtlasPacker::documentSize(rectSvg(c.attributes), &error);
    EXPECT_EQ(size, c.size) << c.attributes << " " << error.toStdString();
  }
  for (const char* bad : {"width=\"3cm\" height=\"2cm\"", "width=\"0\" height=\"4\"", ""}) {
    QString error;
    EXPECT_TRUE(AtlasPacker::documentSize(rectSvg(bad), &error).isEmpty()) << bad;
    EXPECT_FALSE(error.isEmpty()) << bad;
  }
}

// Cutting off the fraction would give 10 by 4 and lose the edge of the picture; rounding up gives
// 11 by 5.
TEST_F(AtlasFolder, FractionalSizesRoundUp) {
  writeSvg("frac.svg", rectSvg("width=\"10.2\" height=\"4.9999999\""));
  const auto result = AtlasPacker().pack(folder());
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  ASSERT_EQ(result.regions.size(), 1);
  EXPECT_EQ(result.regions[0].rect.size(), QSize(11, 5));
}

// One bad file fails the whole folder, even next to a good one. Each case has its own folder, so
// the message must name that case's file.
TEST_F(AtlasFolder, BrokenSvgFailsCleanlyAndWritesNothing) {
  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"truncated", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect"},
      {"not svg", "<html><body/></html>"},
      {"garbage", "\x89PNG not really"},
      {"no size", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>"},
  };
  for (const auto& c : cases) {
    const QString where = QStringLiteral("broken %1").arg(c.name);
    writeSvg("good.svg", sizedSvg(4, 4), where);
    writeSvg(QStringLiteral("%1.svg").arg(c.name), c.content, where);
    const QString png = temp.filePath(where + ".png");
    EXPECT_EQ(run({folder(where), png, temp.filePath(where + ".xml")}), 1) << c.name;
    EXPECT_TRUE(messages.contains(QStringLiteral("%1.svg").arg(c.name))) << messages.toStdString();
    EXPECT_FALSE(QFile::exists(png)) << c.name;
  }
}

TEST_F(AtlasFolder, EmptyFolderGivesOneTransparentPixelAndAnEmptyAtlas) {
  ASSERT_EQ(run({folder(), temp.filePath("e.png"), temp.filePath("e.xml")}), 0)
      << messages.toStdString();
  const QImage sheet(temp.filePath("e.png"));
  ASSERT_EQ(sheet.size(), QSize(1, 1));
  EXPECT_EQ(qAlpha(sheet.pixel(0, 0)), 0);
  const ParsedAtlas atlas = parseAtlas(readAll(temp.filePath("e.xml")));
  EXPECT_EQ(atlas.imagePath, QStringLiteral("e.png"));
  EXPECT_TRUE(atlas.regions.isEmpty());
}

// Wrong arguments return 2 with the usage text, a failed run returns 1. filePath only builds the
// path, so the folder "missing" does not exist.
TEST_F(AtlasFolder, CommandLineErrors) {
  EXPECT_EQ(run({folder()}), 2);
  EXPECT_TRUE(messages.contains("usage"));
  EXPECT_EQ(run({temp.filePath("missing"), temp.filePath("m.png"), temp.filePath("m.xml")}), 1);
  EXPECT_TRUE(messages.contains("missing"));
}

TEST_F(AtlasFolder, OversizedRegionIsRefused) {
  writeSvg("wide.svg", sizedSvg(AtlasPacker::kMaxSide + 1, 2));
  const auto result = AtlasPacker().pack(folder());
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.error.contains("wide.svg")) << result.error.toStdString();
}

TEST(AtlasPackerLayout, PlacesEveryTableWithoutOverlap) {
  QList<QSize> many;
  for (int i = 0; i < 300; ++i) {
    // Gives a repeatable mix of widths from 5 to 124 and heights from 3 to 92, starting with 5 by
    // 3 and 42 by 56.
    many.append(QSize(5 + (i * 37) % 120, 3 + (i * 53) % 90));
  }
  // Two regions 4096 wide must be stacked and leave no room for padding at the right edge. Four
  // squares of 2000 fit as two by two, 4000 plus padding on each side.
  const QList<QList<QSize>> tables = {
      {{10, 10}},
      {{100, 20}, {20, 100}, {50, 50}, {50, 50}, {1, 1}},
      {{4096, 10}, {4096, 10}},
      {{2000, 2000}, {2000, 2000}, {2000, 2000}, {2000, 2000}},
      many,
  };
  for (const auto& sizes : tables) {
    const auto placed = AtlasPacker::layout(sizes);
    ASSERT_TRUE(placed.error.isEmpty()) << placed.error.toStdString();
    // Positions follow the order of the input sizes, whatever order they were placed in.
    ASSERT_EQ(placed.positions.size(), sizes.size());
    EXPECT_LE(placed.sheet.width(), AtlasPacker::kMaxSide);
    EXPECT_LE(placed.sheet.height(), AtlasPacker::kMaxSide);
    QList<QRect> rects;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
      rects.append(QRect(placed.positions[i], sizes[i]));
    }
    expectSeparateAndInside(rects, placed.sheet);
  }
}

TEST(AtlasPackerLayout, FailsWhenOneSheetCannotHoldEverything) {
  // Two squares of 3000 need 6000 along one axis. The 5000 regions of 100 by 100 cover 50,000,000
  // pixels, while a sheet of 4096 by 4096 has 16,777,216.
  const QList<QList<QSize>> tables = {
      {{3000, 3000}, {3000, 3000}},
      {{4097, 1}},
      QList<QSize>(5000, QSize(100, 100)),
  };
  for (const auto& sizes : tables) {
    const auto placed = AtlasPacker::layout(sizes);
    EXPECT_FALSE(placed.error.isEmpty()) << sizes.size() << " regions";
    // A failed layout returns no partial placement.
    EXPECT_TRUE(placed.positions.isEmpty());
  }
}

}  // namespace
}  // namespace atlaspacker
