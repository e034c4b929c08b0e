// The three-phase set and the parallel-wire clip on the whole application, dragged out of the
// toolbox and wired by finger: the coil's rotor turns once all three phases are joined, and the
// clip's wires bow together when the cell drives them opposite ways. The stage pictures are
// written under the build tree.

#include "LabEndToEnd.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/ElecMagnetTool/SupportHaveMagnets.h"
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseCoil.h"
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseSupply.h"
#include "experimentalApparatus/ElecMagnetTool/WireRetainingClip.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "support/PicturePath.h"

namespace {

using experimentalApparatus::ElecMagnetTool::ThreePhaseCoil;
using experimentalApparatus::ElecMagnetTool::ThreePhaseSupply;
using experimentalApparatus::ElecMagnetTool::WireRetainingClip;
using namespace experimentalApparatus::Electricity;

// Ends in "::" so that a bare class name can be appended to give the qualified name that
// dragOutQualified takes.
const QString kTool = QStringLiteral("experimentalApparatus.ElecMagnetTool::");

// Adds stage pictures and wire placing to the shared bench fixture. The tests drag the apparatus
// out first, then the wires, then join terminals, and read the physics only after a wait.
class CurrentSetEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void savePicture(const QString& name) {
    // The name comes without its extension. A failed save marks the test as failed but does not
    // stop it, so the later checks still run.
    EXPECT_TRUE(stage_->drawToImage(1.0).save(testsupport::picturePath(name + ".png")));
  }
  // The result can be null, so callers assert on it before they dereference the wire.
  std::shared_ptr<ElecWire> wireAt(QPointF park) {
    return dragOut<ElecWire>(QStringLiteral("ElecWire"), park);
  }
};

TEST_F(CurrentSetEndToEndTest, TheCoilTurnsOnceAllThreePhasesAreWired) {
  const auto supply = dragOutQualified<ThreePhaseSupply>(kTool + "ThreePhaseSupply", {400, 700});
  const auto coil = dragOutQualified<ThreePhaseCoil>(kTool + "ThreePhaseCoil", {1000, 520});
  ASSERT_TRUE(supply && coil);
  const QPointF parks[3] = {{250, 1150}, {650, 1250}, {1050, 1150}};
  std::shared_ptr<ElecWire> w[3];
  for (int i = 0; i < 3; ++i) {
    w[i] = wireAt(parks[i]);
    ASSERT_NE(w[i], nullptr) << i;
  }
  // Only phases 0 and 1 are joined here, each to the terminal of the same name; the third wire
  // stays parked so that the incomplete set can be checked first.
  for (int i = 0; i < 2; ++i) {
    const QString name = QStringLiteral("bposter%1").arg(i);
    connect(*w[i], terminal(*supply, name), terminal(*coil, name));
  }
  wait(0.5);
  EXPECT_FALSE(coil->flag) << "two phases only";
  // A joined phase already carries its 1.5 while the flag is still false, so power in one bar is
  // not enough to start the rotor.
  EXPECT_NEAR(coil->bar1_->tempPower, 1.5, 1e-4);
  connect(*w[2], terminal(*supply, "bposter2"), terminal(*coil, "bposter2"));
  wait(0.5);
  EXPECT_TRUE(coil->flag);
  EXPECT_TRUE(coil->zhuanMC->isPlaying());
  // isPlaying() alone would not show movement, so the frame is noted and must differ 0.2 s later.
  const int frame = coil->zhuanMC->currentFrame();
  wait(0.2);
  EXPECT_NE(coil->zhuanMC->currentFrame(), frame);
  savePicture(QStringLiteral("three-phase-set-turning"));

  // The supply's switch flips by a tap and the coil keeps turning.
  const QPointF sw = supply->kaiguan->localToGlobal(QPointF(30, 22));
  tap(sw);
  wait(0.3);
  EXPECT_TRUE(supply->switchShowsOn());
  EXPECT_TRUE(coil->flag);
}

TEST_F(CurrentSetEndToEndTest, ParallelWiresOnACellBowTogetherWhenTheCurrentRunsDownAndUp) {
  const auto clip = dragOutQualified<WireRetainingClip>(kTool + "WireRetainingClip", {900, 700});
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {350, 1250});
  ASSERT_TRUE(clip && cell);
  const QPointF parks[3] = {{250, 500}, {1300, 1250}, {600, 350}};
  std::shared_ptr<ElecWire> w[3];
  for (int i = 0; i < 3; ++i) {
    w[i] = wireAt(parks[i]);
    ASSERT_NE(w[i], nullptr) << i;
  }
  connect(*w[0], terminal(*cell, "bposter0"), terminal(*clip, "bposter0"));
  // This jumper puts both clip wires in series: the current enters at bposter0, leaves at
  // bposter1, then enters the second wire at bposter3 and returns from bposter2.
  connect(*w[1], terminal(*clip, "bposter1"), terminal(*clip, "bposter3"));
  connect(*w[2], terminal(*clip, "bposter2"), terminal(*cell, "bposter1"));
  wait(0.5);
  // The cell's 1.5 V is split over two equal bars, 1.5 / 2 = 0.75 each; the second reads negative
  // because it is fed from its far end.
  EXPECT_NEAR(clip->bar1_->tempPower, 0.75, 1e-4);
  EXPECT_NEAR(clip->bar2_->tempPower, -0.75, 1e-4);
  EXPECT_NEAR(clip->rote, -15.0, 1e-3);
  // Wire 1 bows towards wire 2: its drawn line reaches past x 20 + 5 in the clip.
  EXPECT_GT(clip->wire1->localBounds().right(), 25.0 + 5.0);
  // The mirror of the check on wire 1: the left edge must pass 75 - 5 = 70, towards the other
  // wire.
  EXPECT_LT(clip->wire2->localBounds().left(), 75.0 - 5.0);
  savePicture(QStringLiteral("parallel-wires-together"));
}

}  // namespace

namespace {

TEST_F(CurrentSetEndToEndTest, ACellAcrossAllThreeSegmentsSwingsTheConductorOut) {
  const auto stand = dragOutQualified<experimentalApparatus::ElecMagnetTool::SupportHaveMagnets>(
      kTool + "SupportHaveMagnets", {700, 700});
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {350, 1250});
  ASSERT_TRUE(stand && cell);
  const auto w0 = wireAt({250, 450});
  const auto w1 = wireAt({1100, 1250});
  ASSERT_TRUE(w0 && w1);
  // Only the outer terminals, bposter0 and bposter3, are wired, so the segments share the voltage
  // in series, 1.5 / 3 = 0.5 each, and reading the third one shows the current gets right through.
  connect(*w0, terminal(*cell, "bposter0"), terminal(*stand, "bposter0"));
  connect(*w1, terminal(*stand, "bposter3"), terminal(*cell, "bposter1"));
  wait(0.8);
  // 1.5 V over the three segments: 260 + 90, held at 300.
  EXPECT_NEAR(stand->bar3_->tempPower, 0.5, 1e-4);
  EXPECT_NEAR(stand->conductor->x(), 300.0, 1e-3);
  savePicture(QStringLiteral("segmented-conductor-swung"));
}

}  // namespace
