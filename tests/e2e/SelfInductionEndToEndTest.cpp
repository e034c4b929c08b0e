// The self-induction coil on the whole application: a dry cell, a knife switch, a lamp and the
// coil in one loop, all dragged out of the toolbox and wired by finger. Shutting the switch,
// the lamp does not light at once but brightens step by step while the coil's EMF dies away;
// opening it darkens the lamp; shutting it again delays it once more. Pictures of the bench
// along the way go to <build>/test-pictures/.

#include <QString>
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/SimpleCoilSkin.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecSinglePloeSingleThrowSwitch.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "support/PicturePath.h"

namespace {

using experimentalApparatus::ElecMagnetTool::SimpleCoilSkin;
using namespace experimentalApparatus::Electricity;

class SelfInductionEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void savePicture(const QString& name) {
    EXPECT_TRUE(stage_->drawToImage(1.0).save(testsupport::picturePath(name + ".png")));
  }
  // The lamp's brightness frame after every second display frame, until it has stood still
  // for a while.
  std::vector<int> brightnessWhileSettling(const ElecLampAndHolder& lamp, const QString& picture) {
    std::vector<int> seen{lamp.brightnessFrame()};
    for (int i = 0; i < 30; ++i) {
      frames(2);
      seen.push_back(lamp.brightnessFrame());
      if (i == 8) savePicture(picture);
    }
    return seen;
  }
};

TEST_F(SelfInductionEndToEndTest, TheLampLightsSlowlyBehindTheCoil) {
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {330, 1150});
  const auto knife = dragOut<ElecSinglePloeSingleThrowSwitch>(
      QStringLiteral("ElecSinglePloeSingleThrowSwitch"), {330, 500});
  const auto lamp = dragOut<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {1150, 500});
  const auto coil = dragOutQualified<SimpleCoilSkin>(
      QStringLiteral("experimentalApparatus.ElecMagnetTool::SimpleCoilSkin"), {1150, 1150});
  ASSERT_TRUE(cell && knife && lamp && coil);

  std::shared_ptr<ElecWire> wires[4];
  const QPointF parks[4] = {{250, 850}, {800, 400}, {1300, 850}, {800, 1350}};
  for (int i = 0; i < 4; ++i) {
    wires[i] = dragOut<ElecWire>(QStringLiteral("ElecWire"), parks[i]);
    ASSERT_NE(wires[i], nullptr) << i;
  }
  // cell -> switch -> lamp -> coil -> cell.
  connect(*wires[0], terminal(*cell, "bposter0"), terminal(*knife, "bposter0"));
  connect(*wires[1], terminal(*knife, "bposter1"), terminal(*lamp, "bposter0"));
  connect(*wires[2], terminal(*lamp, "bposter1"), terminal(*coil, "bposter0"));
  connect(*wires[3], terminal(*coil, "bposter1"), terminal(*cell, "bposter1"));
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(wires[i]->h1_mc->bindinger->friends().empty()) << i;
    EXPECT_FALSE(wires[i]->h2_mc->bindinger->friends().empty()) << i;
  }

  const auto grip = [&] { return knife->button_btn->localToGlobal({40, 10}); };
  if (!knife->isBreak) {
    tap(grip());
    wait(0.5);
  }
  ASSERT_TRUE(knife->isBreak);
  ASSERT_FALSE(coil->decaying());
  EXPECT_EQ(lamp->brightnessFrame(), 0);

  // Shut: at first the coil takes the whole cell; the lamp stays dark.
  tap(grip());
  ASSERT_FALSE(knife->isBreak);
  EXPECT_TRUE(coil->decaying());
  EXPECT_NEAR(coil->Power, 1.5, 0.01);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
  EXPECT_NEAR(coil->magLR1->magNum(), 15.0, 0.2);
  savePicture(QStringLiteral("self-induction-shut"));

  const std::vector<int> rising =
      brightnessWhileSettling(*lamp, QStringLiteral("self-induction-brightening"));
  EXPECT_TRUE(std::is_sorted(rising.begin(), rising.end())) << "the lamp only brightens";
  EXPECT_GE(std::set<int>(rising.begin(), rising.end()).size(), 4u) << "through several steps";
  const int lit = rising.back();
  EXPECT_GT(lit, 0);
  EXPECT_FALSE(lamp->isDamage);
  EXPECT_FALSE(coil->decaying());
  EXPECT_EQ(coil->Power, 0.0);
  EXPECT_NEAR(coil->magLR1->magNum(), 0.0, 0.01);
  savePicture(QStringLiteral("self-induction-lit"));

  // Open: dark at once. Shut again: delayed once more, to the same brightness.
  tap(grip());
  wait(0.5);
  ASSERT_TRUE(knife->isBreak);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
  wait(1.0);
  tap(grip());
  ASSERT_FALSE(knife->isBreak);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
  const std::vector<int> again = brightnessWhileSettling(*lamp, QStringLiteral("self-induction-again"));
  EXPECT_TRUE(std::is_sorted(again.begin(), again.end()));
  EXPECT_EQ(again.back(), lit);
}

}  // namespace
