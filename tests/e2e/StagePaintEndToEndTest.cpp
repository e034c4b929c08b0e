// The window's paint of the whole application: once the bench's background picture is kept, the
// stage leaves out its own fill beneath it, and the frame must come out exactly as it did with
// the fill, at window scales that map the stage onto whole pixels and at ones that do not.

#include <QImage>
#include <QPainter>

#include "LabEndToEnd.h"
#include "experimentalApparatus/Electricity/DryBattery.h"

namespace {

class StagePaintEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  // One window paint into a picture first filled with a colour the lab never shows.
  QImage paint(double scale) {
    QImage image(int(2048 * scale), int(1536 * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    stage_->paint(painter, QTransform::fromScale(scale, scale), 1.0);
    return image;
  }
};

TEST_F(StagePaintEndToEndTest, KeptBackgroundLeavesOutTheFillWithTheSamePicture) {
  ASSERT_TRUE(dragOut<experimentalApparatus::Electricity::DryBattery>("DryBattery", {700, 800}));
  const auto scene = entry_->sceneMain();
  for (const double scale : {0.5, 0.9375, 0.3333}) {
    SCOPED_TRACE(scale);
    paint(scale);                        // the first paint at a new scale draws the tiles directly
    const QImage withFill = paint(scale);  // the stage fills, then the picture is made and copied
    const QImage withoutFill = paint(scale);
    EXPECT_EQ(withoutFill, withFill);
    EXPECT_NE(withoutFill.pixelColor(withoutFill.width() - 1, withoutFill.height() - 1),
              QColor(255, 0, 255));
  }
  // A scene drawn see-through lets the fill show again.
  scene->setAlpha(0.5);
  const QImage seeThrough = paint(0.5);
  EXPECT_NE(seeThrough.pixelColor(4, 4), QColor(255, 0, 255));
  scene->setAlpha(1.0);
}

}  // namespace
