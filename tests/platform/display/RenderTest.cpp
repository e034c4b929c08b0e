/*
 * Draws display trees into images and checks pixels, sizes and how often pictures are painted
 * anew. A table of scenes is probed at single points. The caching tests draw a scene repeatedly,
 * because a look that comes back goes from direct drawing to a kept picture, and compare the
 * frames with direct ones or with known colours. Stages are 2048 units wide, and the scale given
 * to the drawing call turns units into pixels. One test saves a picture to look at and checks just
 * that it was written.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QtMath>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/LayerCache.h"
#include "platform/display/Painter.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TiledImage.h"
#include "support/PictureDiff.h"
#include "support/PicturePath.h"

using namespace platform::display;
using displaytest::describe;
using displaytest::near;

namespace {

struct Probe {
  // Counted in pixels of the finished image, which equal stage units only at scale 1.
  int x, y;
  QColor expected;
};

// Each case builds a scene on a 2048-wide white stage rendered at scale 1 and probes pixels.
struct RenderCase {
  const char* name;
  std::function<void(Stage&)> build;
  std::vector<Probe> probes;
};

class Render : public ::testing::TestWithParam<RenderCase> {};

TEST_P(Render, PixelsAtChosenPoints) {
  const RenderCase& tc = GetParam();
  // A window of 2048 x 512 gives a stage of just as many units, so the probes below can be read as
  // stage positions.
  auto stage = std::make_shared<Stage>(2048, 512);
  stage->setColor(Qt::white);
  tc.build(*stage);
  const QImage image = stage->drawToImage(1.0);
  // Stops the case here, since probes in an image of another size would point at the wrong places.
  ASSERT_EQ(image.size(), QSize(2048, 512));
  for (const Probe& p : tc.probes) {
    const quint32 got = Painter::getPixel32(image, p.x, p.y);
    EXPECT_TRUE(near(got, p.expected)) << tc.name << " at " << p.x << "," << p.y << ": got "
                                       << describe(got) << " want " << describe(p.expected.rgba());
  }
}

// The colours have to stand above the tables that use them: objects at namespace level are
// initialised from top to bottom, and the probes copy these values at that time.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

const RenderCase kRenderCases[] = {
    {"QuadColours",
     [](Stage& s) {
       auto q = std::make_shared<Quad>(100, 50, kRed);
       q->setPosition(10, 10);
       s.addChild(q);
       // Covers x 60 to 160 and y 30 to 80, while the red one covers 10 to 110 and 10 to 60. Point
       // (100, 50) lies in both and shows the upper blue; (109, 15) lies above the blue one and
       // stays red.
       auto q2 = std::make_shared<Quad>(100, 50, kBlue);
       q2->setPosition(60, 30);  // overlaps q, drawn above it
       s.addChild(q2);
     },
     {{20, 20, kRed}, {100, 50, kBlue}, {150, 70, kBlue}, {5, 5, kWhite}, {109, 15, kRed}}},
    {"AlphaMultipliesDownTheTree",
     [](Stage& s) {
       auto outer = std::make_shared<Sprite>();
       outer->setAlpha(0.5);
       auto q = std::make_shared<Quad>(100, 100, Qt::black);
       // The two alphas multiply to 0.25, so black over white leaves 255 * 0.75, about 191.
       q->setAlpha(0.5);
       outer->addChild(q);
       s.addChild(outer);
       // The alpha of the colour works like that of the object: 128 of 255 leaves 127 of the
       // white.
       auto half = std::make_shared<Quad>(100, 100, QColor(0, 0, 0, 128));
       half->setPosition(200, 0);
       s.addChild(half);
       auto hidden = std::make_shared<Quad>(100, 100, Qt::black);
       hidden->setPosition(400, 0);
       hidden->setVisible(false);
       s.addChild(hidden);
     },
     {{50, 50, QColor(191, 191, 191)}, {250, 50, QColor(127, 127, 127)}, {450, 50, kWhite}}},
    {"RotatedImage",
     [](Stage& s) {
       // 40 x 20: red left half, blue right half; turned a quarter clockwise about its corner.
       auto img = std::make_shared<Image>(displaytest::splitTexture(40, 20, kRed, kBlue));
       img->setPosition(300, 100);
       // A point (x, y) of the picture lands at (300 - y, 100 + x), so it covers x 280 to 300 and
       // y 100 to 140. Probe (290, 110) is picture point (10, 10), in the red half; (290, 130) is
       // (30, 10), in the blue.
       img->setRotation(M_PI / 2);
       s.addChild(img);
     },
     {{290, 110, kRed}, {290, 130, kBlue}, {310, 110, kWhite}, {290, 95, kWhite}}},
    {"ScaledAndMirroredImage",
     [](Stage& s) {
       auto img = std::make_shared<Image>(displaytest::splitTexture(40, 20, kRed, kBlue));
       img->setPosition(140, 0);
       // The picture extends leftwards from 140 to 20: red, next to the origin, takes 80 to 140
       // and blue takes 20 to 80.
       img->setScaleX(-3);  // mirrored: blue on the left now
       img->setScaleY(2);
       s.addChild(img);
     },
     {{30, 20, kBlue}, {90, 20, kRed}, {139, 39, kRed}, {150, 20, kWhite}}},
    {"ClipRectCuts",
     [](Stage& s) {
       auto box = std::make_shared<Sprite>();
       box->setPosition(100, 100);
       // Given in the sprite's own coordinates, it leaves stage pixels 100 to 150 in both
       // directions of a quad that would reach 200.
       box->setClipRect(QRectF(0, 0, 50, 50));
       box->addChild(std::make_shared<Quad>(100, 100, kGreen));
       s.addChild(box);
       // A clip inside a scaled parent is in the container's own coordinates.
       auto scaled = std::make_shared<Sprite>();
       scaled->setPosition(300, 100);
       scaled->setScale(2);
       auto inner = std::make_shared<Sprite>();
       // Scaled by 2 from (300, 100), this becomes x 320 to 360 and y 120 to 160: (359, 159) is
       // the last pixel inside, and (315, 115) is in the quad but cut away.
       inner->setClipRect(QRectF(10, 10, 20, 20));
       inner->addChild(std::make_shared<Quad>(100, 100, kBlue));
       scaled->addChild(inner);
       s.addChild(scaled);
     },
     {{125, 125, kGreen},
      {175, 175, kWhite},
      {125, 175, kWhite},
      {330, 130, kBlue},
      {315, 115, kWhite},
      {365, 365, kWhite},
      {359, 159, kBlue}}},
    {"MaskShowsOnlyUnderIt",
     [](Stage& s) {
       auto box = std::make_shared<Sprite>();
       box->setPosition(500, 100);
       box->addChild(std::make_shared<Quad>(200, 200, kRed));
       auto mask = std::make_shared<Canvas>();
       // The mask's own black does not appear; what counts is where the mask is opaque.
       mask->beginFill(0x000000);
       // The centre lies at stage point (600, 200). Probe (600, 160) is 40 away and shows red;
       // (600, 260) is 60 away, past the radius of 50, and stays white.
       mask->drawCircle(100, 100, 50);
       mask->endFill();
       box->setMask(mask);
       s.addChild(box);
       // A half-transparent mask lets half of the content through.
       auto soft = std::make_shared<Sprite>();
       soft->setPosition(800, 100);
       soft->addChild(std::make_shared<Quad>(100, 100, Qt::black));
       // An alpha of 128 lets about half of the black through, which leaves 127 of the white.
       soft->setMask(std::make_shared<Quad>(100, 100, QColor(0, 0, 0, 128)));
       s.addChild(soft);
     },
     {{600, 200, kRed},
      {510, 110, kWhite},
      {600, 160, kRed},
      {600, 260, kWhite},
      {850, 150, QColor(127, 127, 127)}}},
    {"NineSliceKeepsCorners",
     [](Stage& s) {
       // 10 x 10: a 4-unit red border around a blue 2 x 2 centre.
       QImage img(10, 10, QImage::Format_ARGB32_Premultiplied);
       img.fill(kRed);
       for (int y = 4; y < 6; ++y)
         for (int x = 4; x < 6; ++x) img.setPixelColor(x, y, kBlue);
       auto nine = std::make_shared<Scale9Image>(Texture::fromImage(img), QRectF(4, 4, 2, 2));
       // The borders keep their 4 units, so only the centre stretches, over x 104 to 396 and y 304
       // to 336. Probe (105, 320) is already blue while (102, 320) is still red; plain scaling
       // would make the left border 120 wide.
       nine->setSize(300, 40);
       nine->setPosition(100, 300);
       s.addChild(nine);
     },
     {{102, 302, kRed},
      {397, 337, kRed},
      {250, 320, kBlue},
      {250, 302, kRed},
      {102, 320, kRed},
      {105, 320, kBlue},
      {250, 338, kRed}}},
    {"TiledImageRepeats",
     [](Stage& s) {
       // 45 units hold four tiles of 10 and the left half of a fifth: x 40 to 45 is red, and 47
       // lies past the edge.
       auto tiled =
           std::make_shared<TiledImage>(displaytest::splitTexture(10, 10, kRed, kBlue), 45, 20);
       tiled->setPosition(0, 400);
       s.addChild(tiled);
     },
     {{2, 405, kRed},
      {7, 405, kBlue},
      {22, 415, kRed},
      {27, 415, kBlue},
      {42, 405, kRed},
      {47, 405, kWhite}}},
    {"CanvasFillsAndLines",
     [](Stage& s) {
       auto c = std::make_shared<Canvas>();
       c->setPosition(1000, 0);
       c->beginFill(0x00FF00);
       c->drawRect(0, 0, 100, 100);
       c->endFill();
       // The line is centred on its path, so at y 150 it covers 147 to 153 and leaves 155 white.
       c->lineStyle(6, 0x0000FF);
       c->moveTo(0, 150);
       c->lineTo(200, 150);
       // Halfway along, the curve is at a quarter of the start, half of the control point and a
       // quarter of the end: x = 50 + 150 + 75 = 275 and y = 37.5 + 75 + 62.5 = 175. With the
       // canvas at x 1000, that is probe (1275, 175).
       c->quadraticCurveTo(300, 150, 300, 250);
       c->lineStyle(0);
       // The probe at (1150, 325) is the middle of this segment, from (300, 250) to (0, 400).
       c->lineTo(0, 400);  // no line style: nothing drawn
       s.addChild(c);
     },
     {{1050, 50, kGreen},
      {1100, 150, kBlue},
      {1100, 155, kWhite},
      {1300, 249, kBlue},
      {1150, 325, kWhite},
      {1275, 175, kBlue}}},
    {"TexturedStrokeFollowsThePath",
     [](Stage& s) {
       // 8 x 10 texture: red upper half, blue lower half; stroke 20 wide.
       QImage img(8, 10, QImage::Format_ARGB32_Premultiplied);
       img.fill(kBlue);
       for (int y = 0; y < 5; ++y)
         for (int x = 0; x < 8; ++x) img.setPixelColor(x, y, kRed);
       auto tex = Texture::fromImage(img);
       auto c = std::make_shared<Canvas>();
       c->setPosition(1400, 100);
       // The texture's 10 rows are spread over 20 units, so each colour is 10 wide. Along y 100
       // red fills 90 to 100 and blue 100 to 110, and 115 is outside.
       c->lineTexture(20, tex);
       c->moveTo(0, 0);
       c->lineTo(200, 0);  // rightwards: red above the path
       c->moveTo(0, 200);
       // The path runs at x 1400 from y 300 up to 200. The texture turns with the direction, which
       // puts red at 1390 to 1400 and blue at 1400 to 1410.
       c->lineTo(0, 100);  // upwards: the texture's top row lies on the left
       s.addChild(c);
     },
     {{1500, 95, kRed},
      {1500, 105, kBlue},
      {1500, 115, kWhite},
      {1405, 250, kBlue},
      {1395, 250, kRed},
      {1385, 250, kWhite}}},
};

// The case names become test names as they stand, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Render, ::testing::ValuesIn(kRenderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderOutput, PixelsAreUnpremultipliedArgb) {
  auto q = std::make_shared<Quad>(10, 10, QColor(255, 0, 0, 128));
  // The image takes the size of the object's bounds.
  const QImage img = Painter::renderToImage(*q);
  ASSERT_EQ(img.size(), QSize(10, 10));
  const quint32 p = Painter::getPixel32(img, 5, 5);
  EXPECT_NEAR(qAlpha(p), 128, 1);
  // Premultiplied storage would hold about 128 here; the full 255 shows that getPixel32 divides
  // the alpha out again.
  EXPECT_EQ(qRed(p), 255);
  // Column 10 is one past the last, and reading outside the image gives 0.
  EXPECT_EQ(Painter::getPixel32(img, 10, 5), 0u);
  // Scale and stage size.
  auto stage = std::make_shared<Stage>(1024, 768);
  EXPECT_EQ(stage->drawToImage(0.5).size(), QSize(1024, 768));
  // The stage is 2048 x 1536 units: 0.15 of that is 307.2 x 230.4, which comes out as 307 x 230.
  EXPECT_EQ(stage->drawToImage(0.15).size(), QSize(307, 230));
  stage->setColor(kBlue);
  EXPECT_TRUE(near(Painter::getPixel32(stage->drawToImage(0.1), 3, 3), kBlue));
  // A colour handed to drawToImage takes the place of the stage's own blue.
  EXPECT_TRUE(near(Painter::getPixel32(stage->drawToImage(0.1, kGreen), 3, 3), kGreen));
}

TEST(RenderOutput, TextShowsChineseAndLatin) {
  struct Case {
    const char* text;
  };
  for (const char* text : {"电路实验", "Ammeter"}) {
    auto field = std::make_shared<TextField>(200, 60, QString::fromUtf8(text), "Verdana", 30, kRed);
    const QImage img = Painter::renderToImage(*field, 1.0, kWhite);
    int reddish = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = QColor::fromRgba(img.pixel(x, y));
        // Counts strongly red pixels instead of comparing glyph shapes, which depend on the
        // installed fonts. Pale pixels at the edges of strokes do not count, so the total below
        // comes from real strokes.
        if (c.red() > 200 && c.green() < 60) ++reddish;
      }
    }
    EXPECT_GT(reddish, 100) << text;
  }
}

TEST(RenderOutput, WriteCheckPicture) {
  // A scene with every kind of object, written for a person to look at.
  auto stage = std::make_shared<Stage>(1024, 512);
  stage->setColor(QColor(0xEE, 0xEE, 0xE8));
  auto bg = std::make_shared<TiledImage>(
      displaytest::splitTexture(32, 32, QColor(0xDD, 0xDD, 0xD5), QColor(0xE8, 0xE8, 0xE0)), 2048,
      1024);
  stage->addChild(bg);
  for (int i = 0; i < 6; ++i) {
    auto img = std::make_shared<Image>(displaytest::splitTexture(
        120, 80, QColor::fromHsv(i * 60, 200, 230), QColor::fromHsv(i * 60, 200, 150)));
    // Half of 120 x 80, so that the picture turns about its middle and the position below gives
    // its centre.
    img->setPivot(60, 40);
    img->setPosition(150 + i * 170, 150);
    img->setRotation(i * 0.3);
    // Goes from 1.0 for the first picture down to 0.4 for the sixth.
    img->setAlpha(1.0 - i * 0.12);
    stage->addChild(img);
  }
  QImage rope(16, 12, QImage::Format_ARGB32_Premultiplied);
  rope.fill(Qt::transparent);
  {
    // The painter lives in its own block so that it has finished with the image before a texture
    // is made from it.
    QPainter p(&rope);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(QRectF(0, 1, 16, 10), 3, 3);
    p.setBrush(QColor(0xE0, 0x40, 0x20));
    p.drawEllipse(QRectF(4, 3, 6, 6));
  }
  auto wire = std::make_shared<Canvas>();
  wire->lineTexture(12, Texture::fromImage(rope));
  wire->moveTo(100, 400);
  wire->quadraticCurveTo(400, 700, 700, 400);
  wire->cubicCurveTo(800, 300, 900, 500, 1000, 350);
  stage->addChild(wire);
  auto shape = std::make_shared<Canvas>();
  shape->beginFill(0x3366CC, 0.7);
  shape->lineStyle(4, 0x112244);
  shape->drawCircle(1300, 400, 80);
  shape->endFill();
  stage->addChild(shape);
  auto clipBox = std::make_shared<Sprite>();
  clipBox->setPosition(1500, 250);
  // Smaller than the 400 x 300 text and quad inside, so the cut at its right and lower edges can
  // be seen.
  clipBox->setClipRect(QRectF(0, 0, 200, 120));
  auto bigText = std::make_shared<TextField>(
      400, 300, QString::fromUtf8("裁剪 Clip 裁剪 Clip 裁剪 Clip 裁剪 Clip"), "Verdana", 40,
      QColor(0x20, 0x60, 0x20), true);
  bigText->setHAlign(HAlign::Left);
  bigText->setVAlign(VAlign::Top);
  clipBox->addChild(std::make_shared<Quad>(400, 300, QColor(0xFF, 0xFF, 0xCC)));
  clipBox->addChild(bigText);
  stage->addChild(clipBox);
  auto label = std::make_shared<TextField>(600, 80, QString::fromUtf8("电学实验室 Physics Lab"),
                                           "Verdana", 48, QColor(0x22, 0x22, 0x66));
  label->setPosition(700, 20);
  stage->addChild(label);
  auto masked = std::make_shared<Sprite>();
  masked->setPosition(1800, 300);
  masked->addChild(std::make_shared<Quad>(200, 200, QColor(0xCC, 0x33, 0x99)));
  auto maskShape = std::make_shared<Canvas>();
  maskShape->beginFill(0);
  maskShape->drawCircle(100, 100, 90);
  maskShape->endFill();
  masked->setMask(maskShape);
  stage->addChild(masked);
  ParticleEmitter::Config pc;
  pc.emissionRate = 60;
  pc.speed = 150;
  pc.angleVariance = 0.6;
  pc.gravityY = 200;
  pc.startColor = QColor(255, 160, 0);
  pc.endColor = QColor(255, 0, 0, 0);
  pc.startSize = 14;
  pc.endSize = 4;
  auto sparks = std::make_shared<ParticleEmitter>(pc);
  sparks->setPosition(1300, 800);
  sparks->start();
  // Runs the emitter for 40 / 60, or two thirds of a second, by hand, so that the still picture
  // has particles in it.
  for (int i = 0; i < 40; ++i) sparks->advanceTime(1.0 / 60);
  stage->addChild(sparks);
  const QImage img = stage->drawToImage(0.5);
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(img.save(testsupport::picturePath("display_check.png")));
}

}  // namespace

namespace {

TEST(RenderCaching, CachedPicturesFollowChanges) {
  // Rotated and scaled pictures are kept as device pixels after two identical frames; every
  // later change must still show.
  auto stage = std::make_shared<Stage>(2048, 1024);
  auto img = std::make_shared<Image>(displaytest::splitTexture(40, 20, kRed, kBlue));
  img->setPosition(300, 100);
  img->setRotation(M_PI / 2);
  stage->addChild(img);
  // Each probe draws another whole frame, so probing also drives the caches: the loop below draws
  // the same scene eight times. Coordinates are pixels at scale 0.5, half the stage units.
  auto at = [&](int x, int y) { return Painter::getPixel32(stage->drawToImage(0.5), x, y); };
  for (int frame = 0; frame < 4; ++frame) {
    // Pixel (145, 55) is stage point (290, 110), in the red half of the turned picture; (145, 65)
    // is (290, 130), in the blue half.
    EXPECT_TRUE(near(at(145, 55), kRed)) << frame;
    EXPECT_TRUE(near(at(145, 65), kBlue)) << frame;
  }
  img->setX(400);  // moved: the cached picture moves along
  // 100 units to the right are 50 pixels. The old place must turn white again, or a stale picture
  // would be left standing.
  EXPECT_TRUE(near(at(195, 55), kRed));
  EXPECT_TRUE(near(at(145, 55), kWhite));
  img->setTexture(displaytest::splitTexture(40, 20, kGreen, kBlue));  // new content
  EXPECT_TRUE(near(at(195, 55), kGreen));
  img->setRotation(0);  // new rotation
  // Unturned, the picture covers pixels 200 to 220 by 50 to 60, with the colours meeting at 210.
  EXPECT_TRUE(near(at(205, 52), kGreen));
  EXPECT_TRUE(near(at(215, 52), kBlue));
  img->setAlpha(0.5);  // alpha applies to the blit
  // Half green over the white stage keeps green at 255 and leaves about 127 of red and blue.
  EXPECT_TRUE(near(at(205, 52), QColor(127, 255, 127), 10));
}

}  // namespace

namespace {

TEST(RenderCaching, CachedFramesMatchDirectOnes) {
  // The first frame draws directly, later ones blit cached pictures; they must agree.
  auto stage = std::make_shared<Stage>(2048, 1024);
  QImage rope(16, 12, QImage::Format_ARGB32_Premultiplied);
  rope.fill(QColor(40, 40, 40));
  auto wire = std::make_shared<Canvas>();
  wire->lineTexture(12, Texture::fromImage(rope));
  wire->moveTo(100, 700);
  wire->quadraticCurveTo(500, 1000, 900, 600);
  wire->beginFill(0x3366CC, 0.8);
  wire->drawCircle(1200, 500, 120);
  wire->endFill();
  stage->addChild(wire);
  for (int i = 0; i < 6; ++i) {
    auto img = std::make_shared<Image>(displaytest::splitTexture(120, 80, kRed, kGreen));
    img->setPivot(60, 40);
    img->setPosition(200 + i * 250, 250);
    // The turns run from 0 to 2.5 radians, so an upright picture is compared as well as slanted
    // ones.
    img->setRotation(i * 0.5);
    img->setAlpha(0.6 + i * 0.05);
    stage->addChild(img);
  }
  QImage tile(10, 10, QImage::Format_ARGB32_Premultiplied);
  tile.fill(kBlue);
  auto nine = std::make_shared<Scale9Image>(Texture::fromImage(tile), QRectF(4, 4, 2, 2));
  nine->setSize(300, 100);
  nine->setPosition(1500, 800);
  nine->setRotation(0.2);
  stage->addChild(nine);

  const QImage direct = stage->drawToImage(0.45);
  // This frame's result is dropped: it is drawn to show the same look a second time, so that the
  // third frame can use kept pictures.
  stage->drawToImage(0.45);
  const QImage cached = stage->drawToImage(0.45);
  ASSERT_EQ(direct.size(), cached.size());
  const int differing = testsupport::differingPixels(direct, cached);
  // Only edge pixels may differ (the cached picture sits on whole pixels).
  EXPECT_LT(differing, direct.width() * direct.height() / 200);
  EXPECT_NE(direct, QImage());
}

}  // namespace

namespace {

// A still backdrop kept as one opaque picture over the stage colour, the way a scene keeps its
// background.
class Backdrop : public Sprite {
  LAB_CLASS_NAME("test", Backdrop)
 public:
  void render(Painter& painter) override {
    // The bounds are taken in the backdrop's own coordinates. The lambda paints the children in
    // the ordinary way whenever the cache needs the picture, and the colour stands behind them
    // where they leave gaps.
    cache_.draw(
        painter, boundsWith(QTransform()), [this](Painter& p) { Sprite::render(p); },
        QColor(kStageColour));
  }
  // Has to equal the stage's colour, because the opaque picture shows it wherever the children
  // draw nothing; the test sets the stage from this same constant.
  static constexpr QRgb kStageColour = 0xFFC8B4A0;

 private:
  // Belongs to the object, so the picture lasts from one frame to the next.
  LayerCache cache_;
};

struct StageFillCase {
  const char* name;
  QRectF backdrop;            // the backdrop's picture, in stage units
  double alpha;               // the backdrop's alpha
  QRectF parentClip;          // empty: no clip around the backdrop
  std::vector<Probe> probes;  // on the 1024 x 512 frame, once the picture is cached
};

// googletest finds this function by the type of its argument and prints the case name in messages,
// instead of the bytes of the struct.
void PrintTo(const StageFillCase& c, std::ostream* os) {
  *os << c.name;
}

class StageFill : public ::testing::TestWithParam<StageFillCase> {};

TEST_P(StageFill, CachedBackdropFramesEqualTheDirectOneAndTheStageColourShowsAroundIt) {
  const StageFillCase& c = GetParam();
  auto stage = std::make_shared<Stage>(2048, 1024);
  stage->setColor(QColor::fromRgba(Backdrop::kStageColour));
  auto holder = std::make_shared<Sprite>();
  // A default QRectF is empty, and such cases leave the holder without a clip.
  if (!c.parentClip.isEmpty()) holder->setClipRect(c.parentClip);
  stage->addChild(holder);
  auto backdrop = std::make_shared<Backdrop>();
  backdrop->setAlpha(c.alpha);
  auto picture = std::make_shared<Image>(
      displaytest::splitTexture(int(c.backdrop.width()), int(c.backdrop.height()), kBlue, kGreen));
  picture->setPosition(c.backdrop.x(), c.backdrop.y());
  backdrop->addChild(picture);
  holder->addChild(backdrop);

  // Each frame starts from a colour nothing draws: wherever it is left, a fill went missing.
  const auto frame = [&] {
    QImage image(1024, 512, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter qp(&image);
    // Half scale turns the 2048 x 1024 units of the stage into the 1024 x 512 pixels of the image.
    stage->paint(qp, QTransform::fromScale(0.5, 0.5));
    return image;
  };
  const QImage direct = frame();
  // Shows the same look a second time so that the third frame comes from the kept picture; its own
  // result is not needed.
  frame();
  const QImage cached = frame();
  for (int y = 0; y < direct.height(); ++y) {
    for (int x = 0; x < direct.width(); ++x) {
      const QRgb a = direct.pixel(x, y);
      // Asserts instead of expecting, so that a wrong frame stops at its first bad pixel and does
      // not report up to 524,288 of them.
      ASSERT_TRUE(near(cached.pixel(x, y), QColor::fromRgba(a), 2))
          << c.name << " at " << x << "," << y << ": " << describe(cached.pixel(x, y))
          << " against " << describe(a);
    }
  }
  for (const Probe& p : c.probes) {
    // Reads the cached frame: the loop above showed that it agrees with the direct one, and the
    // probes show that the two are not wrong in the same way.
    const quint32 got = Painter::getPixel32(cached, p.x, p.y);
    EXPECT_TRUE(near(got, p.expected, 2))
        << c.name << " at " << p.x << "," << p.y << ": " << describe(got);
  }
}

const QColor kStage = QColor::fromRgba(Backdrop::kStageColour);

// Probes are in pixels, half the stage units. The part at (100, 100) of 1000 x 500 units fills
// pixels 50 to 550 by 50 to 300; an offset of 2 units leaves pixel column 0 to the stage; the clip
// of 1000 units ends at pixel 500. The translucent case is the mean of blue and the stage colour,
// (100, 90, 207).
const StageFillCase kStageFillCases[] = {
    {"covering the stage",
     QRectF(0, 0, 2048, 1024),
     1.0,
     {},
     {{10, 10, kBlue}, {1000, 500, kGreen}}},
    {"covering a part",
     QRectF(100, 100, 1000, 500),
     1.0,
     {},
     {{60, 60, kBlue}, {20, 20, kStage}, {800, 400, kStage}}},
    {"one pixel short of the stage's edge",
     QRectF(2, 0, 2048, 1024),
     1.0,
     {},
     {{0, 200, kStage}, {10, 10, kBlue}}},
    {"translucent",
     QRectF(0, 0, 2048, 1024),
     0.5,
     {},
     {{10, 10, QColor((0xC8 + 0) / 2, (0xB4 + 0) / 2, (0xA0 + 255) / 2)}}},
    {"inside a clip",
     QRectF(0, 0, 2048, 1024),
     1.0,
     QRectF(0, 0, 1000, 1024),
     {{10, 10, kBlue}, {800, 300, kStage}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StageFill, ::testing::ValuesIn(kStageFillCases),
                         [](const auto& info) {
                           // Test names may hold letters, digits and underscores, so "covering the
                           // stage" becomes "covering_the_stage". The cast matters because isalnum
                           // is undefined for negative char values.
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace

namespace {

// Draws through a cache on a painter at `scale`, counting how often the picture was painted.
struct CountingCache {
  RenderCache cache;
  // Counts direct drawing as well as the making of a kept picture, since both call the same
  // function; a mere blit leaves it unchanged.
  int painted = 0;
  // content is the key under which the cache knows a look, and it also goes into the fill colour.
  // The target and painters are new for each frame, so what carries over lies in the cache.
  void frame(quint64 content, double scale = 0.5, QSizeF size = QSizeF(200, 100)) {
    QImage target(600, 400, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter qp(&target);
    Painter painter(qp, QTransform::fromScale(scale, scale));
    cache.draw(painter, QRectF(QPointF(0, 0), size), content, [&](QPainter& p) {
      ++painted;
      p.fillRect(QRectF(QPointF(0, 0), size), QColor::fromRgb(QRgb(0xFF000000 | content)));
    });
  }
};

TEST(RenderCaching, LooksTakenInTurnAreBlittedOnceSeen) {
  CountingCache c;
  for (int round = 0; round < 3; ++round) {
    // No look is shown twice in a row, so the cache has to remember several looks at a time and
    // not just the latest.
    for (quint64 look : {1, 2, 3}) c.frame(look);
  }
  // The first round draws directly, the second makes the pictures, the third only blits.
  EXPECT_EQ(c.painted, 6);
  EXPECT_EQ(c.cache.pictureCount(), 3u);
  // A new transformation is a new look.
  c.frame(1, 0.25);
  // Scale 0.25 cannot use the picture kept for 0.5, so content 1 is drawn directly once more: 6 +
  // 1 = 7.
  EXPECT_EQ(c.painted, 7);
}

TEST(RenderCaching, KeptPicturesStayWithinTheirBudget) {
  CountingCache c;
  // Pictures of 1024 x 512 device pixels: two fill the budget.
  const QSizeF big(2048, 1024);
  for (int round = 0; round < 2; ++round) {
    // The second round brings each look back, so three pictures are wanted where two fit.
    for (quint64 look : {1, 2, 3}) c.frame(look, 0.5, big);
  }
  EXPECT_LE(c.cache.pictureCount(), 2u);
  // More looks than pictures: the oldest go.
  CountingCache many;
  for (quint64 look = 1; look <= 2 * RenderCache::kMaxPictures; ++look) {
    // Two frames in a row for each look: the first is drawn directly and the second makes the
    // picture. Twice as many looks as places go through, and the count must end exactly at the
    // limit.
    many.frame(look);
    many.frame(look);
  }
  EXPECT_EQ(many.cache.pictureCount(), RenderCache::kMaxPictures);
}

// The rope of a wire, with a pattern that runs along it in three pictures.
TEST(RenderCaching, RunningPatternFramesMatchDirectOnesAndFollowNewLines) {
  std::vector<std::shared_ptr<Texture>> looks;
  for (const QColor& c : {kRed, kGreen, kBlue})
    looks.push_back(displaytest::splitTexture(16, 12, c, QColor(40, 40, 40)));
  // Ropes differ in their texture and in the height of their right end, so the same function
  // serves the old line and the new one.
  const auto makeRope = [&](const std::shared_ptr<Texture>& look, double endY) {
    auto rope = std::make_shared<Canvas>();
    rope->lineTexture(12, look);
    rope->moveTo(100, 700);
    rope->quadraticCurveTo(500, 1000, 900, endY);
    return rope;
  };
  // Each look as the first, directly drawn frame of a rope of its own shows it.
  const auto directPicture = [&](size_t look, double endY) {
    // A new stage and a new rope have nothing kept, so this one frame is drawn directly and can
    // serve as the measure.
    auto stage = std::make_shared<Stage>(2048, 1024);
    stage->addChild(makeRope(looks[look], endY));
    return stage->drawToImage(0.45);
  };
  auto stage = std::make_shared<Stage>(2048, 1024);
  auto rope = makeRope(looks[0], 600);
  stage->addChild(rope);
  // Nine frames show each of the three looks three times, enough to go through direct drawing,
  // making the picture and reusing it.
  for (int frame = 0; frame < 9; ++frame) {
    const size_t look = size_t(frame) % looks.size();
    // Changes the texture of the stroke already laid down; the path is not drawn again.
    ASSERT_TRUE(rope->retexture(looks[look]));
    const QImage shown = stage->drawToImage(0.45);
    const QImage direct = directPicture(look, 600);
    // Only edge pixels may differ (a kept picture sits on whole pixels).
    EXPECT_LT(testsupport::differingPixels(shown, direct), 60) << "frame " << frame;
  }
  // New lines: no picture of the old ones shows again, whichever look it had.
  rope->clear();
  // The textures are those of the old rope, and only the right end moves, from y 600 to 300.
  // Pictures told apart by texture alone would bring the old line back here.
  rope->lineTexture(12, looks[0]);
  rope->moveTo(100, 700);
  rope->quadraticCurveTo(500, 1000, 900, 300);
  // Two rounds of the three looks, so each is compared on its first showing and again when it
  // comes back.
  for (int frame = 0; frame < 6; ++frame) {
    const size_t look = size_t(frame) % looks.size();
    ASSERT_TRUE(rope->retexture(looks[look]));
    EXPECT_LT(testsupport::differingPixels(stage->drawToImage(0.45), directPicture(look, 300)), 60)
        << "frame " << frame;
  }
}

}  // namespace
