// A pupil's electromagnetism lesson on the whole application: a nail electromagnet wired to a
// cell picks up paper clips and turns a compass, and drops the clips when a wire is taken off;
// then the small coil, wired to the sensitive galvanometer, is pushed into the large coil on a
// cell and pulled out again, and the galvanometer kicks one way and the other. Pictures of both
// go to <build>/test-pictures/.

#include <QLineF>
#include <cmath>

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriMag100cElectri.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/PaperClip.h"
#include "experimentalApparatus/ElecMagnetTool/SensitivityGalvanometer.h"
#include "experimentalApparatus/ElecMagnetTool/SolenoidElectri.h"
#include "experimentalApparatus/ElecMagnetTool/SpacedCoil.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "physics/base/KvLabel.h"
#include "platform/device/UncaughtErrors.h"
#include "support/PicturePath.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;
using experimentalApparatus::Electricity::DryBattery;
using experimentalApparatus::Electricity::ElecWire;

class ElectromagnetEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  template <class T>
  std::shared_ptr<T> take(const char* name, QPointF drop) {
    return takeMagnetic<T>(name, drop);
  }
  // The large coil goes to the bottom of the bench as it arrives, so it is looked up there.
  std::shared_ptr<SpacedCoil> takeLargeCoil(QPointF drop) {
    const auto shelf = bench_->equipmentContainer();
    const int before = shelf->numChildren();
    take<SpacedCoil>("SpacedCoil", drop);
    EXPECT_EQ(shelf->numChildren(), before + 1);
    const auto shell =
        std::dynamic_pointer_cast<physics::view::EquipmentShell>(shelf->getChildAt(0));
    return shell ? std::dynamic_pointer_cast<SpacedCoil>(shell->apparatus()) : nullptr;
  }
  std::shared_ptr<ElecWire> wireOut(QPointF park) {
    return dragOut<ElecWire>(QStringLiteral("ElecWire"), park);
  }
  void picture(const char* name) {
    EXPECT_TRUE(stage_->drawToImage(1.0).save(testsupport::picturePath(name)));
  }
  // A finger's drag in small steps, one display frame each, without letting go.
  void steps(QPointF& finger, QPointF by, int count) {
    for (int i = 0; i < count; ++i) {
      finger += by / count;
      clock_->advance(16);
      move(finger);
      frames(1);
    }
  }
  void SetUp() override {
    e2e::LabEndToEndTest::SetUp();
    errorsBefore_ = platform::device::UncaughtErrors::reportedCount();
  }
  void TearDown() override {
    EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore_);
    e2e::LabEndToEndTest::TearDown();
  }

 private:
  int errorsBefore_ = 0;
};

TEST_F(ElectromagnetEndToEndTest, AnElectromagnetOnACellHoldsClipsAndTurnsACompass) {
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {300, 1150});
  const auto magnet = take<ElectriMag100cElectri>("ElectriMag100cElectri", {800, 650});
  const auto compass = take<MagnetNeedle>("MagnetNeedle", {1094, 470});
  ASSERT_TRUE(cell && magnet && compass);
  EXPECT_DOUBLE_EQ(magnet->left->magNum(), 0.0) << "unwired, it is no magnet";
  EXPECT_NEAR(compass->needleRotation(), M_PI / 2, 1e-9);

  const auto a = wireOut({200, 850});
  const auto b = wireOut({1300, 1000});
  ASSERT_TRUE(a && b);
  connect(*a, terminal(*cell, "bposter0"), terminal(*magnet, "bposter0"));
  connect(*b, terminal(*magnet, "bposter1"), terminal(*cell, "bposter1"));
  wait(0.4);
  // Current in at bposter0: the nail's head is north, about as strong as a bar magnet.
  EXPECT_NEAR(magnet->left->magNum(), 30.0, 0.5);
  EXPECT_NEAR(magnet->right->magNum(), -magnet->left->magNum(), 1e-12);
  // Above the tip (a south pole) the field points down to it.
  EXPECT_NEAR(std::fabs(compass->needleRotation()), M_PI, 0.2);

  const QPointF head = magnet->left->magPoint;
  std::vector<std::shared_ptr<PaperClip>> clips;
  for (const QPointF off : {QPointF(-70, -40), QPointF(-75, 10), QPointF(-60, 55)}) {
    clips.push_back(take<PaperClip>("PaperClip", head + off));
    ASSERT_TRUE(clips.back());
  }
  for (const auto& clip : clips) EXPECT_EQ(clip->holder(), magnet->left);
  picture("electromagnet-holding-clips.png");

  // Taking a wire's head off the cell opens the circuit: the clips fall off, the compass is free.
  drag(stagePos(*b->h2_mc), {1200, 1300});
  wait(0.6);
  EXPECT_DOUBLE_EQ(magnet->left->magNum(), 0.0);
  for (const auto& clip : clips) EXPECT_EQ(clip->holder(), nullptr);
  EXPECT_NEAR(compass->needleRotation(), M_PI / 2, 1e-9);
}

TEST_F(ElectromagnetEndToEndTest, PushingTheSmallCoilIntoThePoweredLargeOneKicksTheGalvanometer) {
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {250, 1200});
  const auto big = takeLargeCoil({600, 800});
  const auto small = take<SolenoidElectri>("SolenoidElectri", {1100, 500});
  const auto meter = take<SensitivityGalvanometer>("SensitivityGalvanometer", {1150, 1050});
  ASSERT_TRUE(cell && big && small && meter);

  std::shared_ptr<ElecWire> w[4];
  const QPointF parks[4] = {{150, 950}, {850, 1250}, {1300, 300}, {1400, 800}};
  for (int i = 0; i < 4; ++i) {
    w[i] = wireOut(parks[i]);
    ASSERT_TRUE(w[i]) << i;
  }
  connect(*w[0], terminal(*cell, "bposter0"), terminal(*big, "bposter0"));
  connect(*w[1], terminal(*big, "bposter1"), terminal(*cell, "bposter1"));
  connect(*w[2], terminal(*small, "bposter0"), terminal(*meter, "bposter0"));
  connect(*w[3], terminal(*meter, "bposter1"), terminal(*small, "bposter1"));
  wait(0.6);
  EXPECT_GT(big->curPower, 1.0);
  EXPECT_EQ(meter->title->text(), "0 mA");

  // Take the small coil by its middle and bring its bottom to the large coil's mouth.
  const QPointF origin = small->localToGlobal(QPointF(0, 0));
  QPointF finger = origin + QPointF(44, 150);
  const QPointF mouthSlot = big->localToGlobal(QPointF(48, -236 + 25));
  down(finger);
  steps(finger, mouthSlot - origin, 12);
  steps(finger, {0, 4}, 2);
  ASSERT_EQ(small->coil(), big);
  EXPECT_EQ(big->bind_SolenoidElectri(), small);

  // Pushing it deeper: a current one way while it moves.
  steps(finger, {0, 40}, 10);
  EXPECT_GT(small->Power, 0.0);
  EXPECT_NE(meter->title->text(), "0 mA");
  EXPECT_FALSE(meter->title->text().startsWith('-')) << meter->title->text().toStdString();
  EXPECT_FALSE(meter->isDamage);
  picture("coil-pushed-into-coil.png");
  // Held still, the current dies away.
  wait(0.4);
  EXPECT_DOUBLE_EQ(small->Power, 0.0);
  EXPECT_EQ(meter->title->text(), "0 mA");

  // Pulling it out: the other way.
  steps(finger, {0, -40}, 10);
  EXPECT_LT(small->Power, 0.0);
  EXPECT_TRUE(meter->title->text().startsWith('-')) << meter->title->text().toStdString();
  up(finger);
  wait(0.4);
  EXPECT_EQ(meter->title->text(), "0 mA");

  // Dragging the large coil carries the small one with its wires.
  const QPointF smallBefore = small->localToGlobal(QPointF(0, 0));
  const QPointF grip = big->localToGlobal(QPointF(150, 150));
  drag(grip, grip + QPointF(-60, 0));
  wait(0.4);
  EXPECT_EQ(small->coil(), big);
  EXPECT_NEAR(small->localToGlobal(QPointF(0, 0)).x() - smallBefore.x(), -60, 1.0);
  EXPECT_LT(QLineF(stagePos(*w[2]->h1_mc), terminal(*small, "bposter0")).length(), 2.0);
  picture("coil-pair-carried.png");
}

}  // namespace
