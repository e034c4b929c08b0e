// Electromagnets, the solenoid and the induction coil pair on a bench with the real circuit and
// magnetic engines: pole strengths from the circuit's voltage, clips held and let go, the
// induced EMF of the small coil in the large one, its reset, and the links of the pair.

#include <QLineF>
#include <cmath>
#include <functional>

#include "MagKit.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriMag100cElectri.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriMag50cElectri.h"
#include "experimentalApparatus/ElecMagnetTool/PaperClip.h"
#include "experimentalApparatus/ElecMagnetTool/SolenoidElectri.h"
#include "experimentalApparatus/ElecMagnetTool/SolenoidalWinding.h"
#include "experimentalApparatus/ElecMagnetTool/SpacedCoil.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "simulation/Elect_Update.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;
using experimentalApparatus::BASEElectricity;
using magkit::MagFixture;

// A two-terminal source or load that records what the circuit hands it.
class Element : public kit::MiniLamp {
 public:
  Element(double volts, double ohms) {
    Power = volts;
    Resistance = ohms;
  }
  void setWorkPower(double volts) override { U = volts; }
  void setWorkElec(double amperes) override {
    I = amperes;
    ++currents;
  }
  double U = 0.0;
  double I = 0.0;
  int currents = 0;
};

class CoilBench : public MagFixture {
 protected:
  void SetUp() override {
    MagFixture::SetUp();
    circuit = std::make_shared<simulation::Elect_Update>();
    magRoot->engine = circuit;
  }
  // A wire between two terminals; its placing asks for no solve.
  std::shared_ptr<kit::MiniElecWire> wire(const BASEElectricity& a, const char* ta,
                                          const BASEElectricity& b, const char* tb) {
    auto w = std::make_shared<kit::MiniElecWire>();
    add(w);
    EXPECT_TRUE(w->drop(w->h1_mc, at(a, ta))) << ta;
    EXPECT_TRUE(w->drop(w->h2_mc, at(b, tb))) << tb;
    return w;
  }
  static QPointF at(const BASEElectricity& a, const char* terminal) {
    return a.member(QLatin1String(terminal))->localToGlobal(QPointF(0, 0));
  }
  // A series loop driven by the first element: from its bposter0 through every other element
  // from bposter0 to bposter1, back into its bposter1.
  std::vector<std::shared_ptr<kit::MiniElecWire>> loop(
      const std::vector<std::shared_ptr<BASEElectricity>>& parts) {
    std::vector<std::shared_ptr<kit::MiniElecWire>> wires;
    const size_t n = parts.size();
    for (size_t i = 0; i < n; ++i) {
      wires.push_back(wire(*parts[i], i == 0 ? "bposter0" : "bposter1", *parts[(i + 1) % n],
                           (i + 1) % n == 0 ? "bposter1" : "bposter0"));
    }
    parts.front()->diyChanged();
    return wires;
  }
  // Drags the small coil by a touch from where it stands: the shell moves, then the coil's own
  // handler sees the move step (a bench moves the shell after the handler; here the order is
  // turned so one step both moves and tests).
  void slide(SolenoidElectri& a, QPointF to) {
    const QPointF grip = a.picture->localToGlobal(QPointF(1, 1));
    stage->touchBegan(7, grip.x(), grip.y());
    a.realer.lock()->setPosition(to.x(), to.y());
    const QPointF now = a.picture->localToGlobal(QPointF(1, 1));
    stage->touchMoved(7, now.x(), now.y());
    stage->touchEnded(7, now.x(), now.y());
  }
  // Into a large coil by the bottom (its test point lands in the mouth at depth 25), then on
  // to a depth.
  void enter(SolenoidElectri& a, const SpacedCoil& b, double depth) {
    slide(a, atDepth(b, 25));
    slide(a, atDepth(b, depth));
  }
  // The small coil's origin for a depth in a large coil whose origin is `b`: depth 0 is 236
  // above the large coil's top; its test point (44.5, 247) lies in the mouth from depth 14 to 37.
  static QPointF atDepth(const SpacedCoil& b, double depth) {
    const QPointF top = b.localToGlobal(QPointF(0, 0));
    return {top.x() + 48, top.y() - 236 + depth};
  }

  std::shared_ptr<simulation::Elect_Update> circuit;
};

// ---- Pole strengths ----

struct PoleCase {
  const char* name;
  std::function<std::shared_ptr<CoilMagnet>()> make;
  double volts;
  double first;
  int capacity;
};

class PoleStrengths : public MagFixture, public ::testing::WithParamInterface<PoleCase> {};

TEST_P(PoleStrengths, FollowTurnsVoltsAndSignWithinTheClamp) {
  const PoleCase c = GetParam();
  auto magnet = place(c.make(), 800, 600);
  magnet->setWorkPower(c.volts);
  EXPECT_DOUBLE_EQ(magnet->firstPole()->magNum(), c.first);
  EXPECT_DOUBLE_EQ(magnet->secondPole()->magNum(), -c.first);
  EXPECT_EQ(magnet->firstPole()->capacity(), c.capacity);
}

std::shared_ptr<CoilMagnet> mag100() {
  return std::make_shared<ElectriMag100cElectri>();
}
std::shared_ptr<CoilMagnet> mag50() {
  return std::make_shared<ElectriMag50cElectri>();
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoleStrengths,
    ::testing::Values(
        PoleCase{"Turns100At1V5", mag100, 1.5, 30, 6},
        PoleCase{"Turns100At6VClamped", mag100, 6, 100, 20},
        PoleCase{"Turns100Reversed", mag100, -1.5, -30, 6},
        PoleCase{"Turns100ReversedClamped", mag100, -9, -100, 20},
        PoleCase{"Turns50At1V5", mag50, 1.5, 15, 3}, PoleCase{"Turns50At6V", mag50, 6, 60, 12},
        PoleCase{"Turns50At15VClamped", mag50, 15, 100, 20}, PoleCase{"Unpowered", mag100, 0, 0, 0},
        PoleCase{"SolenoidAt3V", [] { return std::make_shared<SolenoidalWinding>(); }, 3, 60, 12},
        PoleCase{"LargeCoilAt0V75", [] { return std::make_shared<SpacedCoil>(); }, 0.75, 15, 3},
        PoleCase{"SmallCoilReversed", [] { return std::make_shared<SolenoidElectri>(); }, -1.5, -30,
                 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoilBench, AnElectromagnetOnACellHoldsClipsUntilTheCircuitOpens) {
  auto cell = place(std::make_shared<Element>(1.5, 0.000001), 300, 900);
  auto magnet = place(std::make_shared<ElectriMag100cElectri>(), 900, 600);
  const auto wires = loop({cell, magnet});
  // The cell drives current into bposter0: the head (first pole) is north, about 30.
  EXPECT_NEAR(magnet->left->magNum(), 30.0, 1e-3);
  EXPECT_NEAR(magnet->right->magNum(), -30.0, 1e-3);

  std::vector<std::shared_ptr<PaperClip>> clips;
  const QPointF head = magnet->left->magPoint;
  for (int i = 0; i < 3; ++i) {
    clips.push_back(place(std::make_shared<PaperClip>(), head.x() - 60, head.y() + 15 * i));
  }
  magnet->diyChangedMag();
  std::vector<QPointF> held;
  for (const auto& clip : clips) {
    ASSERT_EQ(clip->holder(), magnet->left);
    held.push_back(clip->realer.lock()->localToGlobal(QPointF()));
  }

  // Taking one wire away opens the circuit: U = 0, both poles 0, every clip thrown off.
  bench->equipment->removeChild(wires[1]->realer.lock());
  EXPECT_DOUBLE_EQ(magnet->left->magNum(), 0.0);
  EXPECT_DOUBLE_EQ(magnet->right->magNum(), 0.0);
  EXPECT_TRUE(magnet->left->heldClips().empty());
  for (size_t i = 0; i < clips.size(); ++i) {
    EXPECT_EQ(clips[i]->holder(), nullptr) << i;
    EXPECT_NEAR(dist(clips[i]->realer.lock()->localToGlobal(QPointF()), held[i]), 50.0, 1e-6) << i;
  }
}

TEST_F(CoilBench, TurningTheCellRoundReversesThePoles) {
  auto cell = place(std::make_shared<Element>(-1.5, 0.000001), 300, 900);
  auto magnet = place(std::make_shared<ElectriMag50cElectri>(), 900, 600);
  loop({cell, magnet});
  EXPECT_NEAR(magnet->left->magNum(), -15.0, 1e-3);
  EXPECT_NEAR(magnet->right->magNum(), 15.0, 1e-3);
}

// ---- The coil pair ----

class PairBench : public CoilBench {
 protected:
  void SetUp() override {
    CoilBench::SetUp();
    big = place(std::make_shared<SpacedCoil>(), 600, 500);
    small = place(std::make_shared<SolenoidElectri>(), 1200, 300);
    meter = place(std::make_shared<Element>(0.0, 0.000001), 1400, 900);
    loop({small, meter});
  }
  // Into the large coil at a depth, settled: no EMF left and the reset done.
  void insert(double depth) {
    enter(*small, *big, depth);
    ASSERT_EQ(small->coil(), big);
    advance(SolenoidElectri::RESET_SECONDS + 0.01);
    ASSERT_DOUBLE_EQ(small->Power, 0.0);
  }

  std::shared_ptr<SpacedCoil> big;
  std::shared_ptr<SolenoidElectri> small;
  std::shared_ptr<Element> meter;
};

TEST_F(PairBench, TheSmallCoilEntersByItsBottomAndLeavesAboveTheMouth) {
  slide(*small, atDepth(*big, 10));  // its bottom still above the mouth
  EXPECT_EQ(small->coil(), nullptr);
  slide(*small, atDepth(*big, 100));  // beside the mouth, not through it
  EXPECT_EQ(small->coil(), nullptr);
  slide(*small, atDepth(*big, 25));
  EXPECT_EQ(small->coil(), big);
  slide(*small, atDepth(*big, 100));
  EXPECT_EQ(small->coil(), big);
  EXPECT_EQ(big->bind_SolenoidElectri(), small);
  EXPECT_NEAR(small->depth(), 100.0, 1e-9);
  // Drawn only above the large coil's rim; its slot is the mouth's.
  ASSERT_TRUE(small->clipRect().has_value());
  EXPECT_NEAR(small->clipRect()->bottom(), 236 - 100 + 23, 1e-9);
  const QPointF corner = big->localToGlobal(QPointF(0, 0));
  EXPECT_EQ(small->dragBound(), QRectF(corner.x() + 44, corner.y() - 236, 96, 469));
  slide(*small, atDepth(*big, 5));  // test point above the mouth's top
  EXPECT_EQ(small->coil(), nullptr);
  EXPECT_EQ(big->bind_SolenoidElectri(), nullptr);
  EXPECT_FALSE(small->clipRect().has_value());
  EXPECT_EQ(small->dragBound(), QRectF(0, 0, 2048, physics::AppStr::H));
}

struct EmfCase {
  const char* name;
  double volts;  // on the large coil, before and during the push
  double push;   // units deeper in one step
  double emf;
};

class InducedEmf : public PairBench, public ::testing::WithParamInterface<EmfCase> {};

TEST_P(InducedEmf, FollowsTheFluxChangeWithinTheClampAndDrivesTheSmallCircuit) {
  const EmfCase c = GetParam();
  big->setWorkPower(c.volts);
  insert(100);
  slide(*small, atDepth(*big, 100 + c.push));
  EXPECT_NEAR(small->Power, c.emf, 1e-12);
  EXPECT_NEAR(small->previousFlux(), c.volts * (100 + c.push), 1e-9);
  // The small coil's loop: its EMF over its own ohm.
  EXPECT_NEAR(meter->I, c.emf / 1.000003, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, InducedEmf,
                         ::testing::Values(EmfCase{"PushedAt3V", 3, 100, 0.05},
                                           EmfCase{"PulledAt3V", 3, -60, -0.05},
                                           EmfCase{"SmallPush", 0.01, 10, 0.00075},
                                           EmfCase{"SmallPull", 0.01, -10, -0.00075},
                                           EmfCase{"Unpowered", 0, 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PairBench, SwitchingTheLargeCoilOffInducesTheOppositePulse) {
  big->setWorkPower(3);
  insert(100);
  big->setWorkPower(0);
  EXPECT_DOUBLE_EQ(small->Power, -0.05);  // 0.0075 x (0 - 300), held to -0.05
  EXPECT_DOUBLE_EQ(big->firstPole()->magNum(), 0.0);
}

TEST_F(PairBench, TheEmfFallsTo0TwoHundredMillisecondsAfterTheLastChange) {
  big->setWorkPower(0.01);
  insert(100);
  slide(*small, atDepth(*big, 110));
  ASSERT_NEAR(small->Power, 0.00075, 1e-12);
  advance(0.15);
  // A further change within the 200 ms starts them again.
  slide(*small, atDepth(*big, 120));
  advance(0.15);
  EXPECT_NEAR(small->Power, 0.00075, 1e-12);
  EXPECT_TRUE(small->resetPending());
  advance(0.06);
  EXPECT_DOUBLE_EQ(small->Power, 0.0);
  EXPECT_DOUBLE_EQ(meter->I, 0.0);
  EXPECT_FALSE(small->resetPending());
}

TEST_F(PairBench, ThePendingResetBelongsToTheCoilAndGoesWithIt) {
  big->setWorkPower(3);
  insert(100);
  slide(*small, atDepth(*big, 150));
  ASSERT_TRUE(small->resetPending());
  drop(small);
  EXPECT_FALSE(small->resetPending());
  EXPECT_EQ(big->bind_SolenoidElectri(), nullptr);
  const std::weak_ptr<SolenoidElectri> gone = small;
  small.reset();
  EXPECT_TRUE(gone.expired());
  advance(0.5);  // nothing left to run
}

TEST_F(PairBench, OnlyTheFirstFreeLargeCoilOfThePassIsTried) {
  // The later coil goes to the bottom of the bench: the first one now comes first in the pass.
  auto lower = place(std::make_shared<SpacedCoil>(), 1000, 500);
  ASSERT_EQ(bench->equipment->getChildIndex(lower->realer.lock()), 0);
  small->diyChangedMag();
  enter(*small, *lower, 100);
  EXPECT_EQ(small->coil(), nullptr);
  enter(*small, *big, 100);
  EXPECT_EQ(small->coil(), big);

  // With the first one taken, a second small coil can enter only the other.
  auto second = place(std::make_shared<SolenoidElectri>(), 1600, 300);
  enter(*second, *big, 100);
  EXPECT_EQ(second->coil(), nullptr);
  EXPECT_EQ(big->bind_SolenoidElectri(), small);
  enter(*second, *lower, 100);
  EXPECT_EQ(second->coil(), lower);
}

TEST_F(PairBench, DeletingEitherCoilUnlinksThePair) {
  enter(*small, *big, 100);
  ASSERT_EQ(small->coil(), big);
  drop(big);
  EXPECT_EQ(small->coil(), nullptr);
  EXPECT_FALSE(small->clipRect().has_value());
  auto other = place(std::make_shared<SpacedCoil>(), 300, 500);
  enter(*small, *other, 100);
  EXPECT_EQ(small->coil(), other);

  drop(small);
  EXPECT_EQ(other->bind_SolenoidElectri(), nullptr);
  auto next = place(std::make_shared<SolenoidElectri>(), 1500, 300);
  enter(*next, *other, 100);
  EXPECT_EQ(next->coil(), other);
}

TEST_F(PairBench, DraggingTheLargeCoilCarriesTheSmallOneAndItsWires) {
  enter(*small, *big, 100);
  ASSERT_EQ(small->coil(), big);
  const QPointF before = small->realer.lock()->localToGlobal(QPointF());
  const QPointF grip = big->picture->localToGlobal(QPointF(1, 1));
  stage->touchBegan(3, grip.x(), grip.y());
  stage->touchMoved(3, grip.x() + 40, grip.y() - 30);
  stage->touchEnded(3, grip.x() + 40, grip.y() - 30);
  const QPointF after = small->realer.lock()->localToGlobal(QPointF());
  EXPECT_NEAR(after.x() - before.x(), 40, 1e-9);
  EXPECT_NEAR(after.y() - before.y(), -30, 1e-9);
  // The wire head on the small coil's terminal came along.
  const auto head = small->terminalOf(QStringLiteral("bposter0"))->friends().front();
  ASSERT_TRUE(head->stagePosition().has_value());
  EXPECT_NEAR(QLineF(*head->stagePosition(), at(*small, "bposter0")).length(), 0.0, 1e-6);
}

// ---- Both coils of the pair in one loop ----

TEST_F(CoilBench, BothCoilsOfThePairInOneLoopSettle) {
  auto cell = place(std::make_shared<Element>(0.0, 0.5), 300, 900);
  auto big = place(std::make_shared<SpacedCoil>(), 600, 500);
  auto small = place(std::make_shared<SolenoidElectri>(), 1200, 300);
  auto meter = place(std::make_shared<Element>(0.0, 0.000001), 1400, 900);
  loop({cell, big, small, meter});
  enter(*small, *big, 150);
  ASSERT_EQ(small->coil(), big);
  ASSERT_DOUBLE_EQ(small->Power, 0.0);

  const long long passes = circuit->fullPassCount();
  meter->currents = 0;
  // Switching on: B's voltage jumps, A's EMF re-solves the very loop B is in.
  cell->Power = 1.5;
  cell->diyChanged();
  EXPECT_EQ(circuit->fullPassCount(), passes + 1);
  EXPECT_LE(meter->currents, 4) << "the loop kept re-solving itself";
  // Every part reads the one solution with A's EMF in it; B's poles follow its latest voltage.
  const double emf = small->Power;
  const double current = (1.5 - emf) / (0.5 + 1 + 1 + 0.000001 + 4 * 0.000001);
  EXPECT_DOUBLE_EQ(emf, 0.05);
  EXPECT_NEAR(meter->I, current, 1e-9);
  EXPECT_NEAR(big->curPower, current * 1.0, 1e-9);
  EXPECT_NEAR(big->firstPole()->magNum(), CoilMagnet::strengthFor(big->curPower, 6), 1e-6);

  // Pushing A deeper settles too, and after 200 ms the loop is back to the cell alone.
  slide(*small, atDepth(*big, 200));
  EXPECT_LE(meter->currents, 8);
  advance(SolenoidElectri::RESET_SECONDS + 0.01);
  EXPECT_DOUBLE_EQ(small->Power, 0.0);
  EXPECT_NEAR(meter->I, 1.5 / (2.5 + 0.000005), 1e-9);
  advance(1.0);
  EXPECT_FALSE(small->resetPending());
}

}  // namespace
