// The bench as the window paints it while a pupil's circuit runs: a dry cell and a lamp joined
// by two wires, current dots running along them. Every frame the window draws must show what a
// full picture of the stage shows, and once the dots are switched off a still bench draws no
// frame at all.

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <memory>

#include "LabEndToEnd.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "support/PictureDiff.h"

namespace {

using namespace experimentalApparatus::Electricity;

class BenchPaintingEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  // One window frame at 1280 pixels wide, drawn over a colour the lab never shows: wherever
  // it is left, something (the stage colour under the background) was not drawn.
  QImage windowFrame(double scale) {
    QImage frame(int(2048 * scale), int(stage_->stageHeight() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    frame.fill(kUnpainted);
    QPainter qp(&frame);
    stage_->paint(qp, QTransform::fromScale(scale, scale));
    return frame;
  }
  static constexpr QRgb kUnpainted = 0xFFFF00FF;
};

TEST_F(BenchPaintingEndToEndTest, RunningDotsPaintAsAFullPictureAndAStillBenchDrawsNothing) {
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {500, 1100});
  const auto lamp = dragOut<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {900, 600});
  ASSERT_TRUE(cell && lamp);
  const auto one = dragOut<ElecWire>(QStringLiteral("ElecWire"), {400, 700});
  const auto two = dragOut<ElecWire>(QStringLiteral("ElecWire"), {1100, 1000});
  ASSERT_TRUE(one && two);
  connect(*one, terminal(*cell, "bposter0"), terminal(*lamp, "bposter0"));
  connect(*two, terminal(*lamp, "bposter1"), terminal(*cell, "bposter1"));
  ElecWire::setShowElecLine(true);
  wait(1.5);
  ASSERT_TRUE(one->dotsShown() && two->dotsShown());
  ASSERT_GT(lamp->brightnessFrame(), 0);

  // The dots take turns between their pictures: drawn directly at first, then from kept
  // pictures. Every window frame agrees with a full picture of the stage.
  const double scale = 1280.0 / 2048.0;
  // The window at this size for a moment first: the still parts are kept as pictures.
  windowFrame(scale);
  windowFrame(scale);
  int drawn = 0;
  for (int i = 0; i < 40; ++i) {
    wait(1.0 / 60);
    if (!stage_->needsRepaint()) continue;
    ++drawn;
    const QImage frame = windowFrame(scale);
    const QImage full = stage_->drawToImage(scale);
    ASSERT_EQ(frame.size(), full.size());
    int unpainted = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) unpainted += frame.pixel(x, y) == kUnpainted;
    EXPECT_EQ(unpainted, 0) << "frame " << i;
    // Only edge pixels may differ (kept pictures sit on whole pixels).
    EXPECT_LT(testsupport::differingPixels(frame, full), frame.width() * frame.height() / 500)
        << "frame " << i;
  }
  EXPECT_GT(drawn, 5);

  // The show-current switch off: the plain lines are drawn once, then nothing changes.
  ElecWire::setShowElecLine(false);
  wait(0.5);
  windowFrame(scale);
  EXPECT_FALSE(one->dotsShown());
  for (int i = 0; i < 60; ++i) {
    wait(1.0 / 60);
    EXPECT_FALSE(stage_->needsRepaint()) << "frame " << i;
  }
  ElecWire::setShowElecLine(true);
}

}  // namespace
