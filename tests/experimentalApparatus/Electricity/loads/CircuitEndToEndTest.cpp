// The apparatus in a circuit solved by the real engine: a cell lights a lamp through two wires,
// the knife switch breaks the loop, the rheostat dims the lamp, too many cells burn it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecSinglePloeSingleThrowSwitch.h"
#include "experimentalApparatus/Electricity/ElecSlideRheostat.h"
#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "simulation/Elect_Update.h"

namespace {

using namespace experimentalApparatus::Electricity;

class CircuitEndToEndTest : public electest::ElecBench {
 protected:
  void SetUp() override {
    electest::ElecBench::SetUp();
    root->engine = std::make_shared<simulation::Elect_Update>();
    cell = std::make_shared<DryBattery>();
    lamp = std::make_shared<ElecLampAndHolder>();
    add(cell, 100, 200);
    add(lamp, 900, 300);
  }
  // A wire from one terminal to another, on top of the bench.
  void wire(const kit::BASEElectricity& a, const QString& ta, const kit::BASEElectricity& b,
            const QString& tb) {
    auto w = std::make_shared<electest::FramedElecWire>();
    add(w);
    ASSERT_TRUE(w->drop(w->h1_mc, electest::stagePointOf(a, ta)));
    ASSERT_TRUE(w->drop(w->h2_mc, electest::stagePointOf(b, tb)));
  }
  void solve() { cell->diyChanged(); }
  // The lamp's voltage ratio gives its frame: floor(r / 1.2 * 12 - 1).
  static int frameFor(double volts, double rated) {
    return std::max(0, int(std::floor(volts / rated / 1.2 * 12 - 1)));
  }

  std::shared_ptr<DryBattery> cell;
  std::shared_ptr<ElecLampAndHolder> lamp;
};

TEST_F(CircuitEndToEndTest, ACellLightsALampThroughTwoWires) {
  lamp->deassignData(lamp->numerical->items.at(0).data);  // 0.75 W, 2.5 V: 8.333 ohms
  wire(*cell, "bposter0", *lamp, "bposter0");
  wire(*lamp, "bposter1", *cell, "bposter1");
  solve();
  const double r = 2.5 * 2.5 / 0.75;
  const double volts = 1.5 * r / (r + 3 * 0.000001);
  EXPECT_TRUE(lamp->valid);
  EXPECT_TRUE(lamp->lamp->visible());
  EXPECT_EQ(lamp->brightnessFrame(), frameFor(volts, 2.5));
  // Just under 0.6 of its rating: the cell and the wires take a little.
  EXPECT_EQ(lamp->brightnessFrame(), 4);
  EXPECT_FALSE(lamp->isDamage);
}

TEST_F(CircuitEndToEndTest, OpeningTheSwitchDarkensTheLamp) {
  const auto knife = std::make_shared<ElecSinglePloeSingleThrowSwitch>();
  add(knife, 500, 600);
  wire(*cell, "bposter0", *knife, "bposter0");
  wire(*knife, "bposter1", *lamp, "bposter0");
  wire(*lamp, "bposter1", *cell, "bposter1");
  solve();
  EXPECT_EQ(lamp->brightnessFrame(), 0);  // the switch starts open
  EXPECT_FALSE(lamp->valid);

  tap(knife->button_btn->localToGlobal({40, 35}));  // shut: the tap re-solves at once
  EXPECT_FALSE(knife->isBreak);
  EXPECT_TRUE(lamp->valid);
  EXPECT_EQ(lamp->brightnessFrame(), 4);
  wait(0.4);
  tap(knife->button_btn->localToGlobal({40, 35}));  // open again
  EXPECT_TRUE(knife->isBreak);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
}

TEST_F(CircuitEndToEndTest, TheRheostatDimsTheLamp) {
  const auto rheostat = std::make_shared<ElecSlideRheostat>();
  add(rheostat, 300, 700);
  lamp->deassignData(lamp->numerical->items.at(1).data);  // 2.5 W, 3 V: 3.6 ohms
  // Cell, coil end, slider bar, lamp: the coil between the left end and the slider is in series.
  wire(*cell, "bposter0", *rheostat, "slidPoster0");
  wire(*rheostat, "slidPoster3", *lamp, "bposter0");
  wire(*lamp, "bposter1", *cell, "bposter1");
  struct Case {
    double per;
  } cases[] = {{0.0}, {0.1}, {0.3}, {1.0}};
  int previous = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.per);
    rheostat->setPer(c.per);
    solve();
    const double coil = std::max(20 * c.per, 0.000001);
    const double volts = 1.5 * 3.6 / (3.6 + coil + 0.000001 * 5);
    EXPECT_EQ(lamp->brightnessFrame(), frameFor(volts, 3.0));
    EXPECT_LE(lamp->brightnessFrame(), previous);
    previous = lamp->brightnessFrame();
  }
  EXPECT_EQ(previous, 0);
}

TEST_F(CircuitEndToEndTest, TwoCellsLightARatedLampAndThreeBurnItOutOfTheCircuit) {
  for (const int cells : {2, 3}) {
    SCOPED_TRACE(cells);
    bench->equipment->removeChildren();
    std::vector<std::shared_ptr<DryBattery>> chain;
    for (int i = 0; i < cells; ++i) {
      chain.push_back(std::make_shared<DryBattery>());
      add(chain.back(), 100 + 300 * i, 200);
    }
    lamp = std::make_shared<ElecLampAndHolder>();
    add(lamp, 900, 600);
    lamp->deassignData(lamp->numerical->items.at(1).data);  // 2.5 W, 3 V
    for (int i = 0; i + 1 < cells; ++i) wire(*chain[i], "bposter1", *chain[i + 1], "bposter0");
    wire(*chain.back(), "bposter1", *lamp, "bposter1");
    wire(*lamp, "bposter0", *chain.front(), "bposter0");
    chain.front()->diyChanged();
    if (cells == 2) {
      EXPECT_FALSE(lamp->isDamage);
      EXPECT_EQ(lamp->brightnessFrame(), 8);  // just under the rating's frame 9
      continue;
    }
    EXPECT_TRUE(lamp->isDamage);
    EXPECT_TRUE(lamp->valid);  // dropped only by the re-solve 10 ms later
    wait(0.011);
    EXPECT_FALSE(lamp->valid);
    wait(0.5);
    EXPECT_TRUE(lamp->tisi()->parent());
  }
}

}  // namespace
