// The magnetic pass and its calculator: the field law, nearest active poles, what the pass
// hands out, and the lists it leaves on the bodies.

#include <QStringList>
#include <cmath>

#include "MagKit.h"
#include "simulation/MagneticFieldCore.h"

namespace {

using magkit::MagFixture;
using magkit::Probe;
using simulation::MagneticFieldCore;

struct LawCase {
  double magNum;
  double px, py;  // the point, the pole standing at (0, 0)
  double bx, by;
};

class MagFieldLawTest : public ::testing::TestWithParam<LawCase> {};

TEST_P(MagFieldLawTest, AwayFromNorthTowardsSouthByTheInverseSquare) {
  const LawCase c = GetParam();
  MagneticFieldCore core;
  core.appendOne("p", c.magNum, 0, 0);
  const auto b = core.getMagV(c.px, c.py);
  EXPECT_NEAR(b.x, c.bx, 1e-9 + std::fabs(c.bx) * 1e-12);
  EXPECT_NEAR(b.y, c.by, 1e-9 + std::fabs(c.by) * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MagFieldLawTest,
    ::testing::Values(LawCase{30, 100, 0, 3000, 0}, LawCase{-30, 100, 0, -3000, 0},
                      LawCase{50, 0, -200, 0, -1250}, LawCase{-50, 0, -200, 0, 1250},
                      LawCase{30, 30, 40, 30.0 * 1e6 / 2500 * 0.6, 30.0 * 1e6 / 2500 * 0.8},
                      // no cut-off far away, nothing at the pole itself or from strength 0
                      LawCase{30, 1e6, 0, 3e-5, 0}, LawCase{30, 0, 0, 0, 0},
                      LawCase{0, 10, 0, 0, 0}));

TEST(MagFieldSumTest, SumsTheEntriesLeftInAndNothingWithoutEntries) {
  MagneticFieldCore core;
  EXPECT_EQ(core.getMagV(5, 5).x, 0);
  core.appendOne("s", -30, 0, 0);
  core.appendOne("n", 30, 200, 0);
  // Midway both pull towards the south pole.
  EXPECT_NEAR(core.getMagV(100, 0).x, -6000, 1e-9);
  EXPECT_NEAR(core.getMagV(100, 0, {"n"}).x, -3000, 1e-9);
  const auto none = core.getMagV(100, 0, {"n", "s"});
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
}

TEST_F(MagFixture, EveryActivePoleHearsItsNearestAndTheFieldOfTheOthers) {
  auto south = place(std::make_shared<Probe>(-30), 100, 100);  // pole point (120, 120)
  auto north = place(std::make_shared<Probe>(30), 300, 100);   // (320, 120)
  pass(south);
  ASSERT_GT(south->calls, 0);
  EXPECT_EQ(south->lastNear.lock(), north);
  EXPECT_DOUBLE_EQ(south->last.nearNum, 30);
  // Its own entry is left out: only the north pole 200 away, pushing away from it.
  EXPECT_NEAR(south->last.x, -30.0 * 1e6 / 40000, 1e-9);
  EXPECT_EQ(north->lastNear.lock(), south);
  EXPECT_NEAR(north->last.x, -30.0 * 1e6 / 40000, 1e-9);
}

TEST_F(MagFixture, NoActivePoleMeansNoResultAndTiesGoToTheTopmost) {
  auto clipLike = place(std::make_shared<Probe>(0), 500, 500);
  auto idle = place(std::make_shared<Probe>(0), 600, 500);
  pass(clipLike);
  EXPECT_EQ(clipLike->calls, 0);
  EXPECT_EQ(idle->calls, 0);

  // Two poles 100 away on either side; the one added later is higher on the bench.
  auto lower = place(std::make_shared<Probe>(30), 400, 500);
  auto upper = place(std::make_shared<Probe>(-30), 600, 500);
  drop(idle);
  pass(clipLike);
  ASSERT_GT(clipLike->calls, 0);
  EXPECT_EQ(clipLike->lastNear.lock(), upper);
  EXPECT_NE(clipLike->lastNear.lock(), lower);
  EXPECT_DOUBLE_EQ(clipLike->last.nearNum, -30);
}

TEST_F(MagFixture, APoleOfStrengthZeroIsNobodysNearest) {
  auto a = place(std::make_shared<Probe>(30), 100, 100);
  auto zero = place(std::make_shared<Probe>(0), 150, 100);
  auto b = place(std::make_shared<Probe>(-30), 400, 100);
  pass(a);
  EXPECT_EQ(a->lastNear.lock(), b);
  EXPECT_EQ(zero->lastNear.lock(), a);
}

TEST_F(MagFixture, ThePassListsOnlyLiveBodiesAndNeverNests) {
  auto a = place(std::make_shared<Probe>(30), 100, 100);
  auto b = place(std::make_shared<Probe>(-30), 300, 100);
  pass(a);
  ASSERT_EQ(a->allCompArr->size(), 2u);
  EXPECT_EQ(a->allCompArr, b->allCompArr);
  // A pass asked for from inside a hook is dropped.
  const int before = field().passCount();
  struct Nester : Probe {
    using Probe::Probe;
    std::function<void()> hook;
    void caculateBegin() override {
      if (hook) hook();
    }
  };
  auto n = place(std::make_shared<Nester>(5.0), 700, 100);
  const int settled = field().passCount();
  n->hook = [&] { pass(a); };
  pass(n);
  EXPECT_EQ(field().passCount(), settled + 1);
  EXPECT_GT(settled, before);
  // The lists hold nobody alive: a dropped body expires in them and readings skip it.
  const std::weak_ptr<Probe> gone = b;
  drop(b);
  b.reset();
  n->hook = nullptr;
  EXPECT_TRUE(gone.expired());
  field().freshMag(12.0);
  pass(a);
  EXPECT_EQ(a->allCompArr->size(), 2u);
}

TEST_F(MagFixture, TheArrivalPassNeverRunsForABodyDeletedBeforeIt) {
  auto keep = place(std::make_shared<Probe>(30), 100, 100);
  const int before = field().passCount();
  auto quick = std::make_shared<Probe>(-30);
  add(quick, 300, 100);
  advance(0.1);
  drop(quick);
  const int afterRemoval = field().passCount();  // the removal's own pass
  quick.reset();
  advance(0.5);
  EXPECT_EQ(field().passCount(), afterRemoval);
  EXPECT_LE(afterRemoval, before + 1);
}

}  // namespace
