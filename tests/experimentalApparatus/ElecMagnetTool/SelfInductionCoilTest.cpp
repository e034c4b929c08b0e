// The self-induction coil: the decay of its EMF step by step (alone, with a recording engine),
// and in loops solved by the real engine: a load in series takes its current over twenty steps,
// an oscillating loop with a capacitor holds the coil still, and a coil that leaves the bench
// stops at once.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "MagKit.h"
#include "experimentalApparatus/ElecMagnetTool/SimpleCoilSkin.h"
#include "experimentalApparatus/Electricity/Capacitance.h"
#include "simulation/Elect_Update.h"

namespace {

using experimentalApparatus::ElecMagnetTool::SimpleCoilSkin;
using experimentalApparatus::Electricity::Capacitance;

// A two-terminal element that records the current the engine hands it.
class Load : public kit::MiniLamp {
 public:
  explicit Load(double ohms, double emf = 0.0) {
    Resistance = ohms;
    Power = emf;
  }
  void setWorkElec(double amperes) override { current = amperes; }
  double current = 0.0;
};

class CoilFixture : public magkit::MagFixture {
 protected:
  void SetUp() override {
    magkit::MagFixture::SetUp();
    coil = std::make_shared<SimpleCoilSkin>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) stage->advanceFrame(1.0 / 60);
  }
  int steps() const { return engine->count(QStringLiteral("update_power"), coil.get()); }
  // Lets a running decay end (a bounded number of frames).
  void settle() {
    for (int i = 0; i < 200 && coil->decaying(); ++i) frames(1);
  }
  // Swaps the recording engine for the real one.
  void useRealEngine() { magRoot->engine = real; }
  // A wire from one terminal to another, on top of the bench.
  void wire(const kit::BASEElectricity& a, const char* ta, const kit::BASEElectricity& b,
            const char* tb) {
    auto w = std::make_shared<kit::MiniElecWire>();
    add(w);
    wires.push_back(w);
    ASSERT_TRUE(w->drop(w->h1_mc, *a.terminalOf(QLatin1String(ta))->stagePosition()));
    ASSERT_TRUE(w->drop(w->h2_mc, *b.terminalOf(QLatin1String(tb))->stagePosition()));
  }

  std::shared_ptr<SimpleCoilSkin> coil;
  std::shared_ptr<simulation::Elect_Update> real = std::make_shared<simulation::Elect_Update>();
  std::vector<std::shared_ptr<kit::MiniElecWire>> wires;
};

TEST_F(CoilFixture, ANewCoilStandsWithItsTerminalsAndPoleWhereItsPictureHasThem) {
  place(coil, 300, 400);
  EXPECT_EQ(coil->qualifiedClassName(), "experimentalApparatus.ElecMagnetTool::SimpleCoilSkin");
  EXPECT_DOUBLE_EQ(coil->Resistance, 1.0);
  EXPECT_DOUBLE_EQ(coil->Power, 0.0);
  EXPECT_FALSE(coil->hasSetCoilPower());
  EXPECT_FALSE(coil->isDianCiZhenDang());
  EXPECT_DOUBLE_EQ(coil->maxResistance(), 100000000.0);
  EXPECT_DOUBLE_EQ(coil->minResistance(), 0.000001);
  // The engine reads the terminals as bposter0 and bposter1; their markers carry other names.
  EXPECT_EQ(coil->member(QStringLiteral("bposter0")), coil->bposter0);
  EXPECT_EQ(coil->bposter0->name(), "lightPoster0");
  EXPECT_EQ(coil->bposter1->name(), "lightPoster1");
  EXPECT_TRUE(coil->owenBindingers.contains(QStringLiteral("lightPoster1")));
  EXPECT_EQ(*coil->terminalOf(QStringLiteral("bposter0"))->stagePosition(), QPointF(347, 550));
  EXPECT_EQ(*coil->terminalOf(QStringLiteral("bposter1"))->stagePosition(), QPointF(630, 550));
  EXPECT_EQ(coil->magLR1->thisObj.lock(), coil);
  EXPECT_EQ(coil->magLR1->magPoint, QPointF(472, 481));
  EXPECT_EQ(coil->zuheCompArrMag.size(), 1u);
  EXPECT_EQ(coil->rotateHandle(), nullptr);
}

struct DecayCase {
  const char* name;
  double from;
  double to;
  double power;  // the EMF the jump gives
  // The EMF after each step while it is not yet over; the last step always leaves 0.
  std::vector<double> path;
  friend void PrintTo(const DecayCase& c, std::ostream* os) { *os << c.name; }
};

class CoilDecayTest : public CoilFixture, public ::testing::WithParamInterface<DecayCase> {};

TEST_P(CoilDecayTest, TheJumpBecomesAnEmfThatFallsToZeroInTwentySteps) {
  const DecayCase& c = GetParam();
  place(coil, 300, 400);
  coil->setPower12(c.from);
  settle();
  engine->calls.clear();

  coil->setPower12(c.to);
  EXPECT_TRUE(coil->hasSetCoilPower());
  EXPECT_NEAR(coil->Power, c.power, 1e-12);
  EXPECT_NEAR(coil->delU(), (c.to - c.from) / 20, 1e-15);
  ASSERT_TRUE(coil->decaying());
  for (size_t k = 0; k < c.path.size(); ++k) {
    frames(1);
    EXPECT_EQ(steps(), int(k)) << "a step every second frame";
    frames(1);
    ASSERT_EQ(steps(), int(k) + 1);
    EXPECT_NEAR(coil->Power, c.path[k], 1e-9) << "after step " << k + 1;
  }
  frames(2);
  // Exactly twenty: the last one leaves no EMF at all and ends the decay.
  EXPECT_EQ(steps(), 20);
  EXPECT_EQ(coil->Power, 0.0);
  EXPECT_EQ(coil->previousVoltage(), c.to);
  EXPECT_FALSE(coil->decaying());
  frames(10);
  EXPECT_EQ(steps(), 20);
  for (const auto& call : engine->calls) EXPECT_TRUE(call.coil) << "every step drives the coil";
}

std::vector<double> linear(double power, double step) {
  std::vector<double> out;
  for (int k = 1; k < 20; ++k) out.push_back(power - k * step);
  return out;
}
// Through a change of sign: half the jump, ten steps down to 0, then within one step above it.
std::vector<double> flipped(double power, double step) {
  const double towardsZero = power > 0 ? -step : step;
  std::vector<double> out;
  for (int k = 1; k < 20; ++k) out.push_back(k <= 10 ? power + k * towardsZero : (k % 2) * step);
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Jumps, CoilDecayTest,
    ::testing::Values(DecayCase{"closing_1_5V", 0, 1.5, 1.5, linear(1.5, 0.075)},
                      DecayCase{"closing_reversed_3V", 0, -3, -3, linear(-3, -0.15)},
                      DecayCase{"sign_flip", 1.5, -1.5, -1.5, flipped(-1.5, 0.15)},
                      DecayCase{"sign_flip_upwards", -1, 1, 1, flipped(1, 0.1)},
                      DecayCase{"falling_to_a_lower_voltage", 3, 1, -2, linear(-2, -0.1)},
                      // Jumps whose sums round the other way: the last gap comes out just
                      // under one step rather than just over it.
                      DecayCase{"rounding_0_065V", 0, 0.065, 0.065, linear(0.065, 0.00325)},
                      DecayCase{"rounding_0_169V", 0, 0.169, 0.169, linear(0.169, 0.00845)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoilFixture, AJumpTooSmallToDecayStaysAsTheEmf) {
  place(coil, 300, 400);
  engine->calls.clear();
  coil->setPower12(0.02);
  EXPECT_DOUBLE_EQ(coil->Power, 0.02);
  EXPECT_FALSE(coil->decaying());
  frames(20);
  EXPECT_EQ(steps(), 0);
  EXPECT_DOUBLE_EQ(coil->Power, 0.02);
  // setDef clears it.
  coil->setDef();
  EXPECT_EQ(coil->Power, 0.0);
  EXPECT_FALSE(coil->hasSetCoilPower());
  // No change at all starts nothing either.
  coil->setPower12(0.02);
  EXPECT_EQ(coil->Power, 0.0);
  EXPECT_FALSE(coil->decaying());
}

TEST_F(CoilFixture, LeavingTheBenchMidDecayStopsItsFrameWorkAtOnce) {
  place(coil, 300, 400);
  coil->setPower12(1.5);
  frames(6);
  ASSERT_EQ(steps(), 3);
  drop(coil);
  EXPECT_FALSE(coil->decaying());
  const double left = coil->Power;
  frames(60);
  EXPECT_EQ(steps(), 3);
  EXPECT_EQ(coil->Power, left);
}

TEST_F(CoilFixture, ADecayHeldInOscillationMakesNoSteps) {
  place(coil, 300, 400);
  coil->setPower12(1.5);
  frames(2);
  ASSERT_EQ(steps(), 1);
  coil->setIsDianCiZhenDang(true);
  coil->Resistance = 5;
  frames(30);
  EXPECT_EQ(steps(), 1);
  EXPECT_EQ(coil->Power, 0.0);
  EXPECT_EQ(coil->Resistance, 1.0);
  EXPECT_DOUBLE_EQ(coil->previousVoltage(), 0.075);
  // The listener stays while the loop oscillates.
  EXPECT_TRUE(coil->decaying());
}

TEST_F(CoilFixture, ThePoleFollowsTheVoltageAcrossTheCoil) {
  place(coil, 300, 400);
  struct Row {
    double volts;
    double strength;
    int clips;
  };
  for (const Row& r : {Row{1.5, 15, 3}, Row{-3, -30, 6}, Row{0, 0, 0}, Row{12, 100, 20}}) {
    coil->setWorkPower(r.volts);
    EXPECT_NEAR(coil->magLR1->magNum(), r.strength, 1e-9) << r.volts;
    EXPECT_EQ(coil->magLR1->capacity(), r.clips) << r.volts;
  }
}

TEST_F(CoilFixture, InSeriesWithALoadTheCurrentRisesOverTwentySteps) {
  useRealEngine();
  const auto cell = std::make_shared<Load>(0.000001, 1.5);
  const auto load = std::make_shared<Load>(10.0);
  place(cell, 100, 900);
  place(load, 900, 900);
  place(coil, 400, 300);
  // The coil has stood open since it was placed unwired.
  EXPECT_DOUBLE_EQ(coil->Resistance, coil->maxResistance());
  wire(*cell, "bposter0", *coil, "bposter0");
  wire(*coil, "bposter1", *load, "bposter0");
  wire(*load, "bposter1", *cell, "bposter1");
  cell->diyChanged();

  // The first solve saw the whole 1.5 V across the coil, which now opposes it.
  EXPECT_NEAR(coil->Power, 1.5, 1e-6);
  EXPECT_NEAR(coil->delU(), 0.075, 1e-8);
  EXPECT_NEAR(load->current, 0.0, 1e-6);
  EXPECT_NEAR(coil->magLR1->magNum(), 15.0, 1e-4);
  for (int k = 1; k <= 20; ++k) {
    frames(2);
    EXPECT_NEAR(load->current, 0.0075 * k, 1e-6) << "step " << k;
  }
  EXPECT_FALSE(coil->decaying());
  EXPECT_EQ(coil->Power, 0.0);
  EXPECT_NEAR(load->current, 0.15, 1e-6);
  EXPECT_NEAR(coil->magLR1->magNum(), 0.0, 1e-4);

  // Opening the loop drops the coil; closing it again delays the current once more.
  load->isBreak = true;
  cell->diyChanged();
  EXPECT_EQ(load->current, 0.0);
  EXPECT_FALSE(coil->hasSetCoilPower());
  EXPECT_EQ(coil->Power, 0.0);
  EXPECT_DOUBLE_EQ(coil->Resistance, coil->maxResistance());
  settle();
  load->isBreak = false;
  cell->diyChanged();
  EXPECT_NEAR(coil->Power, 1.5, 1e-6);
  EXPECT_NEAR(load->current, 0.0, 1e-6);
  frames(20);
  EXPECT_NEAR(load->current, 0.0075 * 10, 1e-6);

  // Taken off the bench mid-decay: no more steps, and the loop is solved without it.
  drop(coil);
  EXPECT_FALSE(coil->decaying());
  frames(40);
  EXPECT_EQ(load->current, 0.0);
}

TEST_F(CoilFixture, WithOneCapacitorAndNoSourceTheCoilOscillatesAndHoldsStill) {
  useRealEngine();
  const auto capacitor = std::make_shared<Capacitance>();
  place(capacitor, 900, 900);
  place(coil, 300, 300);
  wire(*capacitor, "bposter0", *coil, "bposter0");
  wire(*coil, "bposter1", *capacitor, "bposter1");
  capacitor->diyChanged();
  ASSERT_TRUE(coil->isDianCiZhenDang());
  EXPECT_EQ(coil->Resistance, 1.0);

  // A running decay is held at no EMF and makes no steps.
  coil->setPower12(1.5);
  coil->Resistance = 7;
  frames(30);
  EXPECT_EQ(coil->Power, 0.0);
  EXPECT_EQ(coil->Resistance, 1.0);
  EXPECT_EQ(coil->previousVoltage(), 0.0);

  // Leaving the loop ends the oscillation.
  drop(wires[0]);
  capacitor->diyChanged();
  EXPECT_FALSE(coil->isDianCiZhenDang());
  EXPECT_DOUBLE_EQ(coil->Resistance, coil->maxResistance());
}

}  // namespace
