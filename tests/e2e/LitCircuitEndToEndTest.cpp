// A pupil's first circuit on the whole application: a dry cell, a knife switch, a slide rheostat
// and a lamp dragged out of the toolbox, four silver wires dragged from terminal to terminal,
// the switch thrown, the slider pulled. Every step is a touch on the stage.
//
// LAB_E2E_PICTURE names a file to receive the lit bench (unset: nothing is written).

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <memory>

#include "LabEndToEnd.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecSinglePloeSingleThrowSwitch.h"
#include "experimentalApparatus/Electricity/ElecSlideRheostat.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/core/MagCore.h"

namespace {

using namespace experimentalApparatus::Electricity;

class LitCircuitEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  // Drags both heads of `wire` onto their terminals.
  void connect(ElecWire& wire, QPointF first, QPointF second) {
    drag(stagePos(*wire.h1_mc), first);
    wait(0.3);
    drag(stagePos(*wire.h2_mc), second);
    wait(0.6);
    EXPECT_LT(QLineF(stagePos(*wire.h1_mc), first).length(), 2.0);
    EXPECT_LT(QLineF(stagePos(*wire.h2_mc), second).length(), 2.0);
  }

  // Mean warmth (how far red and green stand above blue: the lamp's glow is yellow on a grey-blue
  // bench) of a stage square around `p` in a picture drawn at `scale`.
  static double glow(const QImage& picture, QPointF p, double scale, int half = 6) {
    double sum = 0;
    int n = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) {
        const QPoint q(int(p.x() * scale) + dx, int(p.y() * scale) + dy);
        if (!picture.rect().contains(q)) continue;
        const QColor c = picture.pixelColor(q);
        sum += (c.redF() + c.greenF()) / 2 - c.blueF();
        ++n;
      }
    return n ? sum / n : 0;
  }
};

TEST_F(LitCircuitEndToEndTest, APupilWiresASwitchedDimmableLamp) {
  // Bench layout: cell bottom left, switch top left, rheostat bottom right, lamp top right.
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {330, 1150});
  const auto knife = dragOut<ElecSinglePloeSingleThrowSwitch>(
      QStringLiteral("ElecSinglePloeSingleThrowSwitch"), {330, 500});
  const auto rheostat =
      dragOut<ElecSlideRheostat>(QStringLiteral("ElecSlideRheostat"), {1100, 1150});
  const auto lamp = dragOut<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {1150, 500});
  ASSERT_TRUE(cell && knife && rheostat && lamp);

  std::shared_ptr<ElecWire> wires[4];
  const QPointF parks[4] = {{250, 850}, {800, 400}, {1300, 850}, {800, 1300}};
  for (int i = 0; i < 4; ++i) {
    wires[i] = dragOut<ElecWire>(QStringLiteral("ElecWire"), parks[i]);
    ASSERT_NE(wires[i], nullptr) << i;
  }
  // cell -> switch -> rheostat (coil end, then bar end: the coil left of the slider is in
  // series) -> lamp -> cell.
  connect(*wires[0], terminal(*cell, "bposter0"), terminal(*knife, "bposter0"));
  connect(*wires[1], terminal(*knife, "bposter1"), terminal(*lamp, "bposter0"));
  connect(*wires[2], terminal(*lamp, "bposter1"), terminal(*rheostat, "slidPoster3"));
  connect(*wires[3], terminal(*rheostat, "slidPoster0"), terminal(*cell, "bposter1"));
  // Every head joined its terminal.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(wires[i]->h1_mc->bindinger->friends().empty()) << i;
    EXPECT_FALSE(wires[i]->h2_mc->bindinger->friends().empty()) << i;
  }

  ASSERT_TRUE(physics::core::MagCore::getInstance()->showElecLine());
  // The upper half of the grip: shut, its lower half lies under the head on bposter1.
  const auto grip = [&] { return knife->button_btn->localToGlobal({40, 10}); };
  if (!knife->isBreak) {
    tap(grip());
    wait(0.5);
  }
  ASSERT_TRUE(knife->isBreak);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
  for (const auto& w : wires) EXPECT_FALSE(w->dotsShown());

  const auto glass = [&] {
    const auto& bulb = *lamp->lamp;
    return bulb.parentObject()->localToGlobal(bulb.bounds().center());
  };
  constexpr double kScale = 0.5;
  const QImage dark = stage_->drawToImage(kScale);

  // Shut: the lamp lights and current runs in every wire.
  tap(grip());
  wait(0.5);
  ASSERT_FALSE(knife->isBreak);
  const int lit = lamp->brightnessFrame();
  EXPECT_GT(lit, 0);
  EXPECT_FALSE(lamp->isDamage);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(wires[i]->dotsShown()) << i;

  const QImage bright = stage_->drawToImage(kScale);
  // The glass turns yellow, and so does the halo beside it.
  EXPECT_GT(glow(bright, glass(), kScale, 15), glow(dark, glass(), kScale, 15) + 0.1);
  const QPointF halo = glass() - QPointF(50, 0);
  EXPECT_GT(glow(bright, halo, kScale), glow(dark, halo, kScale) + 0.05);
  if (const QByteArray file = qgetenv("LAB_E2E_PICTURE"); !file.isEmpty()) {
    EXPECT_TRUE(stage_->drawToImage(1.0).save(QString::fromLocal8Bit(file)));
  }

  // Open: dark, no current; shut again: lit as before.
  tap(grip());
  wait(0.5);
  EXPECT_TRUE(knife->isBreak);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
  for (const auto& w : wires) EXPECT_FALSE(w->dotsShown());
  tap(grip());
  wait(0.5);
  EXPECT_FALSE(knife->isBreak);
  EXPECT_EQ(lamp->brightnessFrame(), lit);

  // Pull the slider a little way right: more coil in the loop, a dimmer lamp, still lit.
  EXPECT_DOUBLE_EQ(rheostat->per(), 0.0);
  const QPointF slider = rheostat->drager->localToGlobal({28, 38});
  drag(slider, slider + QPointF(40, 0));
  wait(0.5);
  EXPECT_GT(rheostat->per(), 0.05);
  EXPECT_LT(lamp->brightnessFrame(), lit);
  // To the far end: 20 ohms, too little left for a glow.
  drag(rheostat->drager->localToGlobal({28, 38}),
       rheostat->drager->localToGlobal({28, 38}) + QPointF(600, 0));
  wait(0.5);
  EXPECT_DOUBLE_EQ(rheostat->per(), 1.0);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
}

}  // namespace
