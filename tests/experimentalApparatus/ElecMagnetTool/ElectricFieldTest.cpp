// The electric pass and its calculator: sharing charge in contact groups, induced numbers,
// fields and what the pass hands to the bodies.

#include <QStringList>
#include <cmath>

#include "FieldKit.h"
#include "simulation/ElectricFieldCore.h"
#include "simulation/Vector2DMath.h"

namespace {

using fieldkit::FieldFixture;
using fieldkit::Plate;
using simulation::ElectricFieldCore;
using simulation::Vector2DMath;

TEST(Vector2DMathTest, DistancesAndRunningSum) {
  Vector2DMath sum(1, 2);
  sum.add(Vector2DMath(2, 2));
  EXPECT_DOUBLE_EQ(sum.x, 3);
  EXPECT_DOUBLE_EQ(sum.y, 4);
  EXPECT_DOUBLE_EQ(sum.length(), 5);
  EXPECT_DOUBLE_EQ(sum.dist(Vector2DMath(0, 0)), 5);
  EXPECT_DOUBLE_EQ(sum.dist_XY(3, 1), 3);
  EXPECT_DOUBLE_EQ(sum.distSquared_XY(0, 0), 25);
}

struct InducedCase {
  double distance;
  double a, b;
  double ganA, ganB;
};

class InducedNumberTest : public ::testing::TestWithParam<InducedCase> {};

TEST_P(InducedNumberTest, WeightOfDistanceTimesTheOtherCharge) {
  const InducedCase c = GetParam();
  ElectricFieldCore core;
  core.appendOne("a", c.a, 100, 100);
  core.appendOne("b", c.b, 100 + c.distance, 100);
  core.caculate();
  EXPECT_NEAR(core.elecArr()[0].ganNum, c.ganA, 1e-9);
  EXPECT_NEAR(core.elecArr()[1].ganNum, c.ganB, 1e-9);
}

// An entry's induced number comes from the size of the other charge, so 10 and -4 at close range
// give 4 and 10. The weight is 1 up to a distance of 40, then 40 / distance, and it drops to 0 at
// 120 itself: at 80 it is 0.5, giving 2 and 5. Distance 0 has full weight.
INSTANTIATE_TEST_SUITE_P(
    Table, InducedNumberTest,
    ::testing::Values(InducedCase{30, 10, -4, 4, 10}, InducedCase{40, 10, -4, 4, 10},
                      InducedCase{80, 10, -4, 2, 5},
                      InducedCase{119.999, 3, 3, 3 * 40 / 119.999, 3 * 40 / 119.999},
                      InducedCase{120, 10, -4, 0, 0}, InducedCase{0, 2, -6, 6, 2}));

TEST(InducedNumberTest, SumsOverEveryOtherEntry) {
  ElectricFieldCore core;
  core.appendOne("a", 0, 0, 0);
  core.appendOne("b", 5, 20, 0);
  core.appendOne("c", -3, 0, 80);
  core.caculate();
  // Sizes are added, so charges of opposite sign do not cancel: 5 at distance 20 has full weight
  // and -3 at distance 80 counts half, which makes 6.5.
  EXPECT_NEAR(core.elecArr()[0].ganNum, 5 + 3 * 0.5, 1e-9);
}

struct FieldCase {
  double charge;
  double distance;
  double expectedX;  // field along +x at the point (distance, 0)
};

class FieldLawTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldLawTest, InverseSquareWithinReach) {
  const FieldCase c = GetParam();
  ElectricFieldCore core;
  core.appendOne("q", c.charge, 0, 0);
  const Vector2DMath e = core.getElecV(c.distance, 0);
  EXPECT_NEAR(e.x, c.expectedX, std::fabs(c.expectedX) * 1e-12 + 1e-9);
  EXPECT_DOUBLE_EQ(e.y, 0);
}

// The law is 9e9 * charge / distance squared, pointing away from a positive charge: 9e9 * 10 /
// 10000 = 9e6. The reach of 240 is inclusive, 9e9 / 57600 = 156250, and just past it the field is
// 0. At the charge itself, where the quotient has no value, the field is 0 too.
INSTANTIATE_TEST_SUITE_P(Table, FieldLawTest,
                         ::testing::Values(FieldCase{10, 100, 9000000},
                                           FieldCase{-10, 100, -9000000}, FieldCase{1, 240, 156250},
                                           FieldCase{1, 240.001, 0}, FieldCase{0, 50, 0},
                                           FieldCase{5, 0, 0}));

TEST(FieldLawTest, ExcludingAnEntryTakesAwayExactlyItsField) {
  ElectricFieldCore core;
  core.appendOne("a", 4, 0, 0);
  core.appendOne("b", -7, 60, 50);
  core.appendOne("c", 2, 30, -40);
  const Vector2DMath all = core.getElecV(20, 10);
  const Vector2DMath without = core.getElecV(20, 10, {"b"});
  const Vector2DMath b = ElectricFieldCore::getOneElecV(core.elecArr()[1], 20, 10);
  EXPECT_NEAR(all.x - without.x, b.x, 1e-6);
  EXPECT_NEAR(all.y - without.y, b.y, 1e-6);
  // Towards the negative charge.
  EXPECT_GT(b.x, 0);
  EXPECT_GT(b.y, 0);
}

// ---- The pass on a bench ----

struct ShareCase {
  std::vector<double> charges;
  double each;
};

// WithParamInterface is used instead of TestWithParam because FieldFixture already brings in
// ::testing::Test, and a second copy of that base would be ambiguous.
class ShareTest : public FieldFixture, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareTest, TouchingCarriersTakeTheAverageFlooredToATenth) {
  const ShareCase c = GetParam();
  std::vector<std::shared_ptr<Plate>> plates;
  // A row of overlapping plates: each touches its neighbour.
  for (size_t i = 0; i < c.charges.size(); ++i) {
    // Plates are 40 wide by default, so a step of 30 overlaps neighbours by 10, while plates two
    // places apart do not touch.
    plates.push_back(place(std::make_shared<Plate>(c.charges[i]), 100 + 30.0 * i, 300));
  }
  pass(plates.front());
  for (const auto& p : plates) EXPECT_DOUBLE_EQ(p->elecNum(), c.each);
}

// Flooring goes towards minus infinity, not towards zero: -5 / 3 = -1.67 becomes -1.7, while 1 / 3
// becomes 0.3. The group's total may therefore shift a little, here from -5 to -5.1 and from 1 to
// 0.9.
INSTANTIATE_TEST_SUITE_P(Table, ShareTest,
                         ::testing::Values(ShareCase{{5, 0}, 2.5}, ShareCase{{-5, 0}, -2.5},
                                           ShareCase{{-5, 0, 0}, -1.7}, ShareCase{{1, 0, 0}, 0.3},
                                           ShareCase{{100, 100}, 100}));

TEST_F(FieldFixture, AStableGroupNeverLosesATenthOverManyPasses) {
  // 0.3 + 0.3 is 0.6 less a hair in binary; halving and flooring that would give 0.2.
  for (const double q : {0.3, 0.7, -0.1, 1.1}) {
    const auto a = place(std::make_shared<Plate>(q), 100, 300);
    const auto b = place(std::make_shared<Plate>(q), 130, 300);
    for (int i = 0; i < 20; ++i) pass(a);
    EXPECT_DOUBLE_EQ(a->elecNum(), q);
    EXPECT_DOUBLE_EQ(b->elecNum(), q);
    // Both plates leave the bench, as the next pair takes the same two places and would otherwise
    // join their contact group.
    drop(a);
    drop(b);
  }
}

TEST_F(FieldFixture, GroupsFollowContactThroughOtherCarriers) {
  // A and C do not touch each other, but both touch B.
  const auto a = place(std::make_shared<Plate>(9), 100, 300);
  const auto b = place(std::make_shared<Plate>(0), 135, 300);
  const auto c = place(std::make_shared<Plate>(0), 170, 300);
  // Only sharing an edge with C: no contact.
  const auto d = place(std::make_shared<Plate>(4), 210, 300);
  // 9 + 0 + 0 over three plates gives 3. friendArr lists the whole group, so a names c as well as
  // b, while huiArr() has no entry for d, which stands alone.
  pass(a);
  for (const auto& p : {a, b, c}) EXPECT_DOUBLE_EQ(p->elecNum(), 3);
  EXPECT_DOUBLE_EQ(d->elecNum(), 4);
  EXPECT_EQ(a->friendArr.size(), 2u);
  EXPECT_TRUE(d->friendArr.empty());
  ASSERT_EQ(field().huiArr().size(), 1u);
  EXPECT_EQ(field().huiArr()[0].size(), 3u);
}

TEST_F(FieldFixture, CarriersThatCannotTouchKeepTheirCharge) {
  const auto a = place(std::make_shared<Plate>(8), 100, 300);
  auto aloof = std::make_shared<Plate>(0);
  // This takes the plate out of contact although it overlaps a by 30; otherwise the two would
  // share the 8 and show 4 each.
  aloof->canhit = false;
  place(aloof, 110, 300);
  // Counted as a carrier, though it never built a contact region: it is simply never touched.
  const auto regionless = place(std::make_shared<fieldkit::Regionless>(6), 105, 305);
  pass(a);
  EXPECT_DOUBLE_EQ(a->elecNum(), 8);
  EXPECT_DOUBLE_EQ(aloof->elecNum(), 0);
  EXPECT_DOUBLE_EQ(regionless->elecNum(), 6);
  EXPECT_EQ(field().core().elecArr().size(), 3u);
}

TEST_F(FieldFixture, AShieldedCarrierKeepsItsChargeAndIsNoPartOfTheField) {
  auto shielded = std::make_shared<Plate>(9);
  shielded->canCreateGanYingElec = true;
  shielded->setGanNum(1.5);
  shielded->isLock = true;
  const auto a = place(std::make_shared<Plate>(6), 100, 300);
  place(shielded, 130, 300);
  const auto c = place(std::make_shared<Plate>(0), 160, 300);
  const int ganBefore = shielded->ganCalls;
  const int fieldBefore = shielded->fieldCalls;
  const int oversBefore = shielded->overs;
  // The shielded plate still links its neighbours: a and c stand 60 apart and do not touch, yet
  // they share the 6 as 3 and 3. Its own 9 is neither added nor counted in the divisor.
  pass(a);
  EXPECT_DOUBLE_EQ(a->elecNum(), 3);
  EXPECT_DOUBLE_EQ(c->elecNum(), 3);
  EXPECT_DOUBLE_EQ(shielded->elecNum(), 9);
  EXPECT_DOUBLE_EQ(shielded->ganNum(), 1.5);
  EXPECT_EQ(shielded->ganCalls, ganBefore);
  EXPECT_EQ(shielded->fieldCalls, fieldBefore);
  EXPECT_EQ(shielded->overs, oversBefore);
  EXPECT_EQ(field().core().elecArr().size(), 2u);
  // All shielded: nothing is averaged over nobody.
  a->isLock = c->isLock = true;
  a->setElecNum(1);
  pass(a);
  EXPECT_DOUBLE_EQ(a->elecNum(), 1);
  EXPECT_DOUBLE_EQ(c->elecNum(), 3);
}

TEST_F(FieldFixture, TheFieldAtACarrierLeavesItselfOut) {
  // Charge points 100 apart on a line; regions apart so no charge is shared.
  const auto a = place(std::make_shared<Plate>(10, 20, 20), 90, 290);
  const auto b = place(std::make_shared<Plate>(5, 20, 20), 190, 290);
  // b feels a alone, 9e9 * 10 / 100² = 9e6 pointing away from it, and a feels b alone, half as
  // strong and to the left.
  pass(a);
  EXPECT_NEAR(b->lastField.x(), 9000000, 1e-3);
  EXPECT_NEAR(b->lastField.y(), 0, 1e-6);
  EXPECT_NEAR(a->lastField.x(), -4500000, 1e-3);
  // Induced numbers go back in carrier order (the top of the bench first).
  EXPECT_EQ(field().core().elecArr()[0].uid, b->uid);
}

TEST_F(FieldFixture, CoincidingChargePointsInduceButAddNoField) {
  // The last argument sets the charge point relative to the body: 100 + 10 and 600 - 490 both give
  // x = 110. The bodies stay far apart, so no charge is shared.
  const auto a = place(std::make_shared<Plate>(4, 20, 20, QPointF(10, 10)), 100, 100);
  const auto b = place(std::make_shared<Plate>(-2, 20, 20, QPointF(-490, 10)), 600, 100);
  a->canCreateGanYingElec = b->canCreateGanYingElec = true;
  a->fresh_elecPoint();
  b->fresh_elecPoint();
  pass(a);
  EXPECT_EQ(a->elecPoint, b->elecPoint);
  EXPECT_DOUBLE_EQ(a->ganNum(), 2);
  EXPECT_DOUBLE_EQ(b->ganNum(), 4);
  EXPECT_EQ(a->lastField, QPointF());
}

TEST_F(FieldFixture, ListsHandedOutHoldNoBodyAlive) {
  auto a = place(std::make_shared<Plate>(1), 100, 300);
  const auto b = place(std::make_shared<Plate>(0), 400, 300);
  pass(b);
  ASSERT_EQ(b->staCompArr->size(), 2u);
  EXPECT_EQ(b->staCompArr, a->staCompArr);  // the engine's own list
  const std::weak_ptr<Plate> gone = a;
  // The bench lets go of a, then the test does. b still holds the shared list at that moment, so
  // expiry proves that the list does not own its bodies.
  drop(a);
  a.reset();
  EXPECT_TRUE(gone.expired());
  // The next pass runs on what remains.
  pass(b);
  EXPECT_EQ(b->staCompArr->size(), 1u);
}

TEST_F(FieldFixture, APassAskedForInsideAPassIsDropped) {
  const auto a = place(std::make_shared<Plate>(1), 100, 300);
  const int before = field().passCount();
  // The pass calls onOver, and diyChanged() asks for another pass from within it. If that one ran,
  // it would call onOver again and never end.
  a->onOver = [&] { a->diyChanged(); };
  pass(a);
  EXPECT_EQ(field().passCount(), before + 1);
}

TEST_F(FieldFixture, ABodyOffTheBenchGivesAnEmptyPass) {
  const auto loose = std::make_shared<Plate>(1);
  const int before = field().passCount();
  pass(loose);  // no shell, no bench
  EXPECT_EQ(field().passCount(), before + 1);
  EXPECT_TRUE(field().core().elecArr().empty());
}

}  // namespace
