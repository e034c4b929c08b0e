/*
 * Checks how named regions are cut from a sheet image, how a touch is matched to pixels and how
 * two objects are tested for overlap. The region tests give PNGManager a small colour sheet with
 * an XML list and recognise the regions by their colour. The stage tests place objects at an
 * offset and a scale of 2, so local and stage coordinates differ and a mix-up of the two changes
 * the result.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "physics/utils/PNGManager.h"
#include "physics/utils/SceneDraw2.h"
#include "physics/utils/SceneHitTestObject.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using namespace physics::utils;
using namespace platform::display;

// A sheet of four 10 x 10 colour cells in a row: red, green, blue, yellow.
QImage sheet() {
  QImage image(40, 10, QImage::Format_ARGB32);
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 10; ++y) image.setPixelColor(x, y, colours[x / 10]);
  }
  return image;
}

// The last region starts at (35, 5) on a 40 x 10 sheet, so only its first 5 x 5 pixels have a
// source. Its pixel (4, 4) comes from sheet pixel (39, 9), which is yellow, while (9, 9) would be
// (44, 14), outside the sheet.
const QByteArray kRegions = R"(<root>
  <item name="leftArm" x="0" y="0" width="10" height="10"/>
  <item name="left" x="10" y="0" width="10" height="10"/>
  <item name="xin" x="20" y="0" width="10" height="5"/>
  <item name="right" x="35" y="5" width="10" height="10"><note>tail</note></item>
</root>)";

TEST(PNGManager, TheFirstRegionWhoseNameBeginsWithTheText) {
  const PNGManager manager(sheet(), kRegions);
  ASSERT_TRUE(manager.isValid());
  ASSERT_EQ(manager.regions().size(), 4u);

  struct Case {
    const char* name;
    QSize size;
    QColor topLeft;
  };
  const Case cases[] = {
      {"left", {10, 10}, Qt::red},  // "leftArm" is listed before the exact match
      {"lef", {10, 10}, Qt::red},
      {"xin", {10, 5}, Qt::blue},
      {"ri", {10, 10}, Qt::yellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = manager.getBitmapData(c.name);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), c.size);
    EXPECT_EQ(QColor::fromRgba(data->pixel(0, 0)), c.topLeft);
    const auto bitmap = manager.getBitmap(c.name);
    ASSERT_TRUE(bitmap);
    EXPECT_DOUBLE_EQ(bitmap->width(), c.size.width());
  }
  // A region reaching past the sheet keeps the rest transparent.
  const auto right = manager.getBitmapData("right");
  EXPECT_EQ(qAlpha(right->pixel(9, 9)), 0);
  EXPECT_EQ(QColor::fromRgba(right->pixel(4, 4)), QColor(Qt::yellow));

  EXPECT_FALSE(manager.getBitmapData("luoxianguan"));
  EXPECT_FALSE(manager.getBitmap("luoxianguan"));

  // Attributes are expected as text, so x is "35" and not a number. In childArr a nested element
  // is a map, while plain text is a bare string.
  const QVariantMap d = manager.regions()[3].description;
  EXPECT_EQ(d.value("nodeName").toString(), "item");
  EXPECT_EQ(d.value("x").toString(), "35");
  const QVariantList children = d.value("childArr").toList();
  ASSERT_EQ(children.size(), 1);
  const QVariantMap note = children[0].toMap();
  EXPECT_EQ(note.value("nodeName").toString(), "note");
  EXPECT_EQ(note.value("childArr").toList(), QVariantList{"tail"});
}

TEST(PNGManager, MalformedListHasNoRegions) {
  const PNGManager manager(sheet(), "<root><item name=");
  EXPECT_FALSE(manager.isValid());
  EXPECT_FALSE(manager.getBitmap("left"));
}

// The bitmap has three bands: alpha 255 for x 0 to 9, 254 for 10 to 19 and 0 for 20 to 29. At
// position 100 and scale 2 they cover stage x 100 to 120, 120 to 140 and 140 to 160. So 119.9 maps
// to 9.95 and hits, while 121 maps to 10.5, where alpha 254 already counts as a miss.
TEST(SceneDraw2, HitsOnlyFullyOpaquePixels) {
  QImage bitmap(30, 10, QImage::Format_ARGB32);
  bitmap.fill(Qt::transparent);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) bitmap.setPixelColor(x, y, QColor(255, 0, 0, 255));
    for (int x = 10; x < 20; ++x) bitmap.setPixelColor(x, y, QColor(255, 0, 0, 254));
  }
  auto stage = std::make_shared<Stage>();
  auto body = SceneDraw2::getNoAlphaImage(bitmap);
  body->setPosition(100, 100);
  body->setScale(2);
  stage->addChild(body);
  struct Case {
    double x, y;
    bool hit;
  };
  const Case cases[] = {{101, 101, true},  {119.9, 119.9, true}, {121, 101, false},
                        {139, 110, false}, {141, 101, false},    {170, 101, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(stage->hitTest({c.x, c.y}, true) == body, c.hit);
  }
  // A touch on a transparent part falls through to what lies below.
  auto below = std::make_shared<Quad>(100, 100);
  below->setPosition(100, 100);
  // Index 0 puts the quad beneath the body, so it can answer only where the body lets the touch
  // through.
  stage->addChildAt(below, 0);
  EXPECT_EQ(stage->hitTest({150, 105}, true), below);
  EXPECT_EQ(stage->hitTest({105, 105}, true), body);
}

// The quad a covers 0 to 100 on both axes. For bx = -35, b spans 50 - 70 = -20 to 0 and only
// touches a; for -34.9 it ends at 0.2 and overlaps. Compared in local coordinates, bx = 25 would
// wrongly count as a hit.
TEST(SceneHitTestObject, BoundsOverlapInStageCoordinates) {
  auto stage = std::make_shared<Stage>();
  auto a = std::make_shared<Quad>(100, 100);
  stage->addChild(a);
  auto holder = std::make_shared<Sprite>();
  holder->setPosition(50, 0);
  holder->setScale(2);
  stage->addChild(holder);
  auto b = std::make_shared<Quad>(10, 10);
  holder->addChild(b);
  struct Case {
    double bx, by;
    bool hit;
  };
  // b is 20 x 20 on the stage, placed at 50 + 2 * bx.
  const Case cases[] = {{0, 0, true},   {24, 0, true},   {25, 0, false},  // touching at x = 100
                        {0, 50, false}, {0, 49.9, true}, {-35, 0, false}, {-34.9, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bx << "," << c.by);
    b->setPosition(c.bx, c.by);
    EXPECT_EQ(SceneHitTestObject::hitTestObject(*a, *b), c.hit);
    EXPECT_EQ(SceneHitTestObject::hitTestObject(*b, *a), c.hit);
  }
}

}  // namespace
