// The capacitor's ramp between full passes (charging toward a cell, discharging through a lamp,
// holding its charge off the circuit) and the transformer's secondary EMF from its primary taps,
// with the real engine; the feedback of a secondary wired into its own primary ends.

#include <cmath>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/Electricity/Capacitance.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/Electricity/VariableElecTransformator.h"
#include "experimentalApparatus/Electricity/measuring/MeasuringKit.h"
#include "experimentalApparatus/_BindingPoster.h"

namespace {

using namespace experimentalApparatus::Electricity;
using measuretest::MeasuringBench;

constexpr double kLink = 0.000001;

class CapacitorTest : public MeasuringBench {
 protected:
  void SetUp() override {
    MeasuringBench::SetUp();
    capacitor = std::make_shared<Capacitance>();
    capacitorShell = add(capacitor, 600, 300);
  }
  std::shared_ptr<Capacitance> capacitor;
  std::shared_ptr<kit::DynamicSprite> capacitorShell;
};

TEST_F(CapacitorTest, ChargesFromACellAlongItsRampToSixtyThreePercentInSixtyFrames) {
  auto cell = std::make_shared<DryBattery>();
  add(cell, 100, 100);
  wire(*cell, "bposter0", *capacitor, "bposter0");
  wire(*capacitor, "bposter1", *cell, "bposter1");
  solve(*cell);
  // Solved as 1 MOhm: nearly all of the cell's 1.5 V stands across it.
  const double target = 1.5 * 1000000.0 / (1000000.0 + 3 * kLink);
  EXPECT_NEAR(capacitor->Vu(), target, 1e-12);
  EXPECT_TRUE(capacitor->has_set_Vu());
  EXPECT_TRUE(capacitor->charging());
  EXPECT_EQ(capacitor->Power, 0.0);

  // tau = |Vu| / 5 = 0.3 ramp units, one unit per 100 ticks, a tick every second frame.
  struct Step {
    int frames;
    double time;
  } steps[] = {{1, 0.0}, {1, 0.01}, {58, 0.3}, {60, 0.6}};
  double previous = 0.0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.time);
    frames(s.frames);
    EXPECT_NEAR(capacitor->rampTime(), s.time, 1e-12);
    if (s.time > 0) {
      EXPECT_NEAR(capacitor->Power, target * (1.0 - std::exp(-s.time / (target / 5.0))), 1e-9);
      EXPECT_GT(capacitor->Power, previous);
      previous = capacitor->Power;
    }
  }
  EXPECT_NEAR(capacitor->presentVoltage(), target * (1.0 - std::exp(-2.0)), 1e-9);
}

TEST_F(CapacitorTest, ARampWithNothingToDoAsksTheEngineForNothing) {
  root->engine = engine;  // the recording engine
  struct Case {
    double target;
    int updates;  // re-solves in ten frames
  } cases[] = {{0.0, 0}, {1.5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    engine->calls.clear();
    capacitor->stopCharge();
    capacitor->V0 = 0.0;
    capacitor->setVu(c.target);
    capacitor->startCharge();
    frames(10);
    EXPECT_EQ(engine->count("update_power", capacitor.get()), c.updates);
    EXPECT_TRUE(std::isfinite(capacitor->Power));
    if (c.target == 0.0) {
      EXPECT_EQ(capacitor->Power, 0.0);
    }
  }
}

TEST_F(CapacitorTest, TakenOutOfItsLoopItHoldsItsChargeAndDischargesThroughALamp) {
  auto cell = std::make_shared<DryBattery>();
  const auto cellShell = add(cell, 100, 100);
  auto w1 = wire(*cell, "bposter0", *capacitor, "bposter0");
  auto w2 = wire(*capacitor, "bposter1", *cell, "bposter1");
  solve(*cell);
  frames(120);  // two time constants
  const double charged = capacitor->Power;
  EXPECT_NEAR(charged, 1.5 * (1.0 - std::exp(-2.0)), 1e-6);

  // Off the circuit: it keeps its voltage and stops ticking.
  w1->removeFromParent();
  w2->removeFromParent();
  remove(cellShell);
  frames(10);
  EXPECT_FALSE(capacitor->charging());
  EXPECT_EQ(capacitor->Power, charged);

  // Across a "0.75W,2.5V" lamp it drives the lamp and runs down toward 0.
  auto lamp = std::make_shared<ElecLampAndHolder>();
  add(lamp, 900, 300);
  wire(*capacitor, "bposter0", *lamp, "bposter0");
  wire(*lamp, "bposter1", *capacitor, "bposter1");
  solve(*lamp);
  EXPECT_EQ(capacitor->V0, charged);
  EXPECT_NEAR(capacitor->Vu(), 0.0, 1e-4);
  frames(2);
  EXPECT_TRUE(lamp->valid);
  const int lit = lamp->brightnessFrame();
  EXPECT_GT(lit, 0);
  frames(58);
  const double v0 = capacitor->V0;
  const double vu = capacitor->Vu();
  EXPECT_NEAR(capacitor->Power, vu + (v0 - vu) * std::exp(-0.3 / (std::fabs(v0) / 5.0)), 1e-12);
  EXPECT_LT(lamp->brightnessFrame(), lit);
}

TEST_F(CapacitorTest, LeavingTheBenchStopsTheRamp) {
  auto cell = std::make_shared<DryBattery>();
  add(cell, 100, 100);
  wire(*cell, "bposter0", *capacitor, "bposter0");
  wire(*capacitor, "bposter1", *cell, "bposter1");
  solve(*cell);
  ASSERT_TRUE(capacitor->charging());
  remove(capacitorShell);
  EXPECT_FALSE(capacitor->charging());
  const long long passes = circuit->fullPassCount();
  const double held = capacitor->Power;
  frames(20);
  EXPECT_EQ(capacitor->Power, held);
  EXPECT_EQ(circuit->fullPassCount(), passes);
}

// ---- Transformer ----

class TransformerTest : public MeasuringBench {
 protected:
  void SetUp() override {
    MeasuringBench::SetUp();
    transformer = std::make_shared<VariableElecTransformator>();
    add(transformer, 300, 600);
    cell = std::make_shared<DryBattery>();
    add(cell, 100, 100);
    cell->Power = 4.0;
  }
  std::shared_ptr<VariableElecTransformator> transformer;
  std::shared_ptr<DryBattery> cell;
};

TEST_F(TransformerTest, TheSecondaryEmfFollowsThePrimaryTap) {
  struct Case {
    const char* tap;
    double emf;  // 4 V across 1, 2 or 3 one-ohm parts
  } cases[] = {{"bposter1", 4.0 / 2}, {"bposter2", (2.0 + 2.0) / 8}, {"bposter3", 4.0 / 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    bench->equipment->removeChildren();
    transformer = std::make_shared<VariableElecTransformator>();
    add(transformer, 300, 600);
    cell = std::make_shared<DryBattery>();
    add(cell, 100, 100);
    cell->Power = 4.0;
    auto lamp = std::make_shared<ElecLampAndHolder>();
    add(lamp, 1200, 200);
    wire(*cell, "bposter0", *transformer, "bposter0");
    wire(*transformer, c.tap, *cell, "bposter1");
    wire(*transformer, "bposter4", *lamp, "bposter0");
    wire(*lamp, "bposter1", *transformer, "bposter5");
    solve(*cell);
    EXPECT_NEAR(transformer->secondaryEmf(), c.emf, 1e-5);
    EXPECT_NEAR(transformer->bars[3]->Power, c.emf, 1e-5);
    EXPECT_NEAR(transformer->bars[4]->Power, 3 * c.emf, 3e-5);
    EXPECT_EQ(transformer->secondaryState(), 1);
    // The secondary drives the lamp through its own 1 ohm.
    const double ohms = lamp->Resistance;
    EXPECT_NEAR(std::fabs(transformer->bars[3]->tempElec), c.emf / (1.0 + ohms), 1e-5);
    EXPECT_TRUE(lamp->valid);
  }
}

TEST_F(TransformerTest, TheSameVoltagesAgainRunNoFurtherPass) {
  wire(*cell, "bposter0", *transformer, "bposter0");
  wire(*transformer, "bposter2", *cell, "bposter1");
  solve(*cell);
  ASSERT_NEAR(transformer->secondaryEmf(), 0.5, 1e-5);
  const long long passes = circuit->fullPassCount();
  transformer->caculateOver();
  transformer->caculateOver();
  EXPECT_EQ(circuit->fullPassCount(), passes);
  // bar4_ drives E and bar5_ 3 E, wired or not.
  EXPECT_NEAR(transformer->bars[3]->Power + transformer->bars[4]->Power, 2.0, 4e-5);
}

TEST_F(TransformerTest, ASecondaryWiredIntoItsOwnPrimaryEnds) {
  // Cell, resistor, the first primary part and the whole secondary in one series loop: every
  // pass changes E, which changes the primary current, which changes E again.
  auto resistor = std::make_shared<ElecResistance>();
  add(resistor, 1200, 200);
  wire(*cell, "bposter0", *resistor, "bposter0");
  wire(*resistor, "bposter1", *transformer, "bposter0");
  wire(*transformer, "bposter1", *transformer, "bposter4");
  wire(*transformer, "bposter6", *cell, "bposter1");
  const long long passes = circuit->fullPassCount();
  solve(*cell);
  const long long ran = circuit->fullPassCount() - passes;
  EXPECT_GE(ran, 2);
  EXPECT_LE(ran, 2 * (VariableElecTransformator::MAX_FEEDBACK_DEPTH + 1));
  EXPECT_TRUE(std::isfinite(transformer->secondaryEmf()));
  EXPECT_EQ(transformer->secondaryState(), 2);
  // Frames later nothing runs on by itself.
  const long long settled = circuit->fullPassCount();
  frames(5);
  EXPECT_EQ(circuit->fullPassCount(), settled);
}

TEST_F(TransformerTest, EachHiddenPostIsATerminalOfItsOwn) {
  const auto x2 = transformer->owenBindingers.value("bposterX2");
  const auto x3 = transformer->owenBindingers.value("bposterX3");
  ASSERT_NE(x2, nullptr);
  ASSERT_NE(x3, nullptr);
  EXPECT_NE(x2, x3);
  EXPECT_EQ(transformer->bars[2]->terminalOf("bposter0"), x2);
  EXPECT_EQ(transformer->bars[4]->terminalOf("bposter0"), x3);
  // Wire heads never reach them: they stand at the transformer's origin.
  EXPECT_EQ(x2->binPoster.lock()->x(), 0.0);
  EXPECT_EQ(transformer->innerPosts[2]->y(), 0.0);
}

}  // namespace
