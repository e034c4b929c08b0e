/*
 * Draws a known scene on a 2048 by 1536 stage, asks StageBitmapData for a picture of it and checks
 * size and pixels. The stage and the height reach the picture code through the statics
 * AppStr::sceneStage and AppStr::H, which the fixture sets before each test and restores or clears
 * afterwards, so a test may change them. The last test stands apart: it installs a fake native
 * extension and checks how AndroidTool turns its reply into a yes or no.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "physics/AppStr.h"
#include "physics/utils/AndroidTool.h"
#include "physics/utils/StageBitmapData.h"
#include "platform/device/NativeExtensions.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/Stage.h"
#include "support/FakeNativeExtension.h"

namespace {

using physics::AppStr;
using physics::utils::StageBitmapData;
using platform::display::Quad;
using platform::display::Stage;

class StagePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedH_ = AppStr::H;
    stage = std::make_shared<Stage>(2048, 1536);
    AppStr::H = 1536;
    AppStr::sceneStage = stage;
    // Red top-left quarter, blue bottom-right quarter, white elsewhere.
    auto red = std::make_shared<Quad>(1024, 768, Qt::red);
    auto blue = std::make_shared<Quad>(1024, 768, Qt::blue);
    // The two quads meet only at the centre, (1024, 768), so probes three pixels to either side of
    // it reveal a picture that is shifted or wrongly scaled.
    blue->setPosition(1024, 768);
    stage->addChild(red);
    stage->addChild(blue);
  }
  void TearDown() override {
    AppStr::H = savedH_;
    AppStr::sceneStage.reset();
  }
  static QColor at(const QImage& image, int x, int y) {
    return QColor::fromRgba(image.pixel(x, y));
  }

  std::shared_ptr<Stage> stage;

 private:
  int savedH_ = 0;
};

TEST_F(StagePicture, SizeAndPixelsAtAScale) {
  struct Case {
    double scale;
    QSize size;
  };
  // The size is 2048 and H times the scale: 0.15 gives 307.2 by 230.4, expected as 307 by 230.
  const Case cases[] = {{0.15, {307, 230}}, {0.5, {1024, 768}}, {1.0, {2048, 1536}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    const QImage picture = StageBitmapData::getStageBitmapData(c.scale);
    ASSERT_EQ(picture.size(), c.size);
    EXPECT_TRUE(picture.hasAlphaChannel());
    const int w = c.size.width();
    const int h = c.size.height();
    EXPECT_EQ(at(picture, 2, 2), QColor(Qt::red));
    EXPECT_EQ(at(picture, w / 2 - 3, h / 2 - 3), QColor(Qt::red));
    EXPECT_EQ(at(picture, w / 2 + 3, h / 2 + 3), QColor(Qt::blue));
    // The outermost pixel is probed without a margin, so a last row or column left uncovered by
    // the scaled scene would fail here.
    EXPECT_EQ(at(picture, w - 1, h - 1), QColor(Qt::blue));
    EXPECT_EQ(at(picture, w - 3, 3), QColor(Qt::white));
    EXPECT_EQ(at(picture, 3, h - 3), QColor(Qt::white));
  }
}

TEST_F(StagePicture, DefaultScaleIsAHalf) {
  EXPECT_EQ(StageBitmapData::getStageBitmapData().size(), QSize(1024, 768));
}

TEST_F(StagePicture, ShowsWhatTheTopLayerShowsAtThatMoment) {
  auto popup = std::make_shared<Quad>(200, 200, Qt::green);
  // The popup spans 924 to 1124 across and 668 to 868 down, so it covers the stage centre, which
  // is pixel (512, 384) at half scale. With the popup gone, that pixel is the first one of the
  // blue quad.
  popup->setPosition(924, 668);
  stage->addChild(popup);
  const QImage picture = StageBitmapData::getStageBitmapData(0.5);
  EXPECT_EQ(at(picture, 512, 384), QColor(Qt::green));
  popup->removeFromParent();
  EXPECT_EQ(at(StageBitmapData::getStageBitmapData(0.5), 512, 384), QColor(Qt::blue));
}

// Fine detail is averaged, not sampled: one-unit black and white stripes become an even grey
// in a thumbnail, at whatever scale the stage is shown.
TEST_F(StagePicture, ThumbnailsAreReducedSmoothly) {
  QImage stripes(400, 400, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < stripes.height(); ++y)
    for (int x = 0; x < stripes.width(); ++x)
      stripes.setPixel(x, y, (x % 2 == 0) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  auto image = std::make_shared<platform::display::Image>(
      platform::display::Texture::fromImage(stripes));
  // This spot lies in the white lower left quarter, clear of both coloured quads.
  image->setPosition(100, 900);
  stage->addChild(image);
  for (const double shown : {1.0, 0.9375, 0.5}) {
    stage->setRenderScale(shown);
    for (const double scale : {0.15, 0.5}) {
      SCOPED_TRACE(testing::Message() << "shown at " << shown << ", picture at " << scale);
      const QImage picture = StageBitmapData::getStageBitmapData(scale);
      // Inside the stripes, a margin of two pixels from their edges.
      const QRect inside = QRectF(100 * scale, 900 * scale, 400 * scale, 400 * scale)
                               .toAlignedRect()
                               .adjusted(2, 2, -2, -2);
      int worst = 0;
      for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
          worst = std::max(worst, std::abs(qGray(picture.pixel(x, y)) - 128));
      // A pixel sampled from a single stripe is 0 or 255, at least 127 away from 128, so one such
      // pixel is enough to fail.
      EXPECT_LT(worst, 24);
    }
  }
}

TEST_F(StagePicture, HeightFollowsAppStrAndWithoutAStageThePictureIsWhite) {
  AppStr::H = 1152;  // a wider window
  EXPECT_EQ(StageBitmapData::getStageBitmapData(0.5).size(), QSize(1024, 576));
  AppStr::sceneStage.reset();
  const QImage blank = StageBitmapData::getStageBitmapData(0.5);
  // The size is the same with no stage set, so it must not be taken from the stage.
  ASSERT_EQ(blank.size(), QSize(1024, 576));
  EXPECT_EQ(at(blank, 10, 10), QColor(Qt::white));
  EXPECT_TRUE(StageBitmapData::getStageBitmapData(0).isNull());
}

TEST(AndroidTool, ConnectedOnlyWhenTheExtensionSaysSo) {
  using physics::utils::AndroidTool;
  auto& tool = AndroidTool::getInstance();
  EXPECT_EQ(&tool, &AndroidTool::getInstance());
  EXPECT_FALSE(tool.isConnected());  // no extension on this system

  auto fake = std::make_shared<testsupport::FakeNativeExtension>(AndroidTool::EXTENSION_ID);
  platform::device::NativeExtensions::install(AndroidTool::EXTENSION_ID, fake);
  struct Case {
    std::optional<QString> reply;
    bool connected;
  };
  // Only the JSON boolean true counts as connected. No reply, text that is not JSON and the string
  // "yes" each give false without an error.
  const Case cases[] = {
      {QStringLiteral(R"({"isConnected":true,"typeName":"wifi"})"), true},
      {QStringLiteral(R"({"isConnected":false,"typeName":"none"})"), false},
      {std::nullopt, false},
      {QStringLiteral("not json"), false},
      {QStringLiteral(R"({"isConnected":"yes"})"), false},
  };
  for (const Case& c : cases) {
    // The tool is a single shared instance and the reply changes under it, so an answer remembered
    // from an earlier case would fail the next one.
    fake->setReply(AndroidTool::CONNECTIVITY_FUNCTION, c.reply);
    EXPECT_EQ(tool.isConnected(), c.connected) << c.reply.value_or("none").toStdString();
  }
  ASSERT_FALSE(fake->calls().empty());
  EXPECT_EQ(fake->calls().back().function, AndroidTool::CONNECTIVITY_FUNCTION);
  platform::device::NativeExtensions::uninstall(AndroidTool::EXTENSION_ID);
}

}  // namespace
