// Magnets, the compass and paper clips on a bench with a real magnetic engine.

#include <QRectF>
#include <cmath>

#include "MagKit.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetBar.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetHorseShoe.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/PaperClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Sprite.h"

namespace {

using experimentalApparatus::ElecMagnetTool::MagnetBar;
using experimentalApparatus::ElecMagnetTool::MagnetHorseShoe;
using experimentalApparatus::ElecMagnetTool::MagnetNeedle;
using experimentalApparatus::ElecMagnetTool::PaperClip;
using experimentalApparatus::ElecMagnetTool::StaticMagBC;
using magkit::MagFixture;
using magkit::Probe;

// Puts magnet poles, paper clips and a compass on a bench and checks what a magnetic pass does to
// them. The clip tests place bodies, run a pass and then read the bond from both ends, the clip's
// holder() and the pole's list, which have to agree. The compass tests read the needle, which
// follows the field where there is one and the device readings where there is none. The strength
// rules checked first, a clamp at 100 either way and a capacity per pole, are what the later clip
// counts rest on.
TEST(MagBodyTest, StrengthsClampPolarityFollowsTheSignAndCapacityRoundsHalvesUp) {
  Probe south(-30);
  EXPECT_EQ(south.ciji, -1);
  // Zero strength counts as positive polarity, so ciji gives a usable sign here too, not 0.
  Probe none(0);
  EXPECT_EQ(none.ciji, 1);
  south.setMagNum(150);
  EXPECT_DOUBLE_EQ(south.magNum(), 100);
  south.setMagNum(-150);
  EXPECT_DOUBLE_EQ(south.magNum(), -100);
  // Capacity is the size of the strength divided by 5, with halves rounded up: 12.5 / 5 = 2.5
  // gives 3, 2.4 / 5 = 0.48 gives 0, and -22.4 gives 4 because the sign is dropped first.
  const std::pair<double, int> table[] = {{30, 6},  {-30, 6}, {12.5, 3}, {2.4, 0},
                                          {2.5, 1}, {0, 0},   {100, 20}, {-22.4, 4}};
  for (const auto& [strength, capacity] : table) {
    EXPECT_EQ(StaticMagBC::capacityFor(strength), capacity) << strength;
  }
}

// One row of the pull table. The distance runs along x from the pole point to the clip, so a row
// changes only strength and reach.
struct PullCase {
  double strength;
  double distance;
  bool held;
};

class ClipPullTest : public MagFixture, public ::testing::WithParamInterface<PullCase> {};

// Checks the bond from both sides, since the clip's holder and the pole's list are separate
// records. The rows pin two strict limits: strength 30 holds at 119 units but not at 120, and at
// 50 units a strength of 5.1 holds while 5 and -5 do not.
TEST_P(ClipPullTest, TheNearestPolePicksUpAClipCloseEnoughWhenStrongEnough) {
  const PullCase c = GetParam();
  auto pole = place(std::make_shared<Probe>(c.strength), 400, 400);  // pole point (420, 420)
  auto clip = place(std::make_shared<PaperClip>(), 420 + c.distance, 420);
  pass(clip);
  if (c.held) {
    ASSERT_EQ(clip->holder(), pole);
    EXPECT_TRUE(pole->hasXi(*clip));
    // A held clip's point has to lie within the pole's hit box. The box is widened by a millionth
    // on each side because a point resting on the edge could fall outside through rounding.
    const QRectF box = pole->hitSP->getBounds(nullptr).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    EXPECT_TRUE(box.contains(clip->magPoint));
  } else {
    EXPECT_EQ(clip->holder(), nullptr);
    EXPECT_FALSE(pole->hasXi(*clip));
    // A clip that is not taken must not be moved either.
    EXPECT_NEAR(clip->magPoint.x(), 420 + c.distance, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ClipPullTest,
                         ::testing::Values(PullCase{30, 119, true}, PullCase{30, 120, false},
                                           PullCase{-30, 60, true}, PullCase{5, 50, false},
                                           PullCase{5.1, 50, true}, PullCase{-5, 50, false}));

// Shows that capacity limits a pole even for clips within reach, and that clips leave in reverse
// order of attachment when the strength drops.
TEST_F(MagFixture, APoleFillsToItsCapacityAndLetsTheLastAttachedGoWhenItWeakens) {
  auto magnet = place(std::make_shared<MagnetBar>(), 600, 600);
  const QPointF pole = magnet->right->magPoint;
  std::vector<std::shared_ptr<PaperClip>> clips;
  // A pass after each placement makes the order of attachment equal the order in the vector, which
  // the later index checks need. The last clip sits 60 across and 60 down, about 84.9 units from
  // the pole.
  for (int i = 0; i < 7; ++i) {
    clips.push_back(place(std::make_shared<PaperClip>(), pole.x() + 60, pole.y() + 10 * i));
    pass(magnet);
  }
  const QPointF seventh = clips[6]->magPoint;
  ASSERT_EQ(magnet->right->heldClips().size(), 6u);
  EXPECT_EQ(clips[6]->holder(), nullptr);
  EXPECT_NEAR(clips[6]->magPoint.x(), seventh.x(), 1e-9);

  std::vector<QPointF> before;
  // Shell positions are taken in stage coordinates before the release, so the distance each freed
  // clip is moved can be measured.
  for (const auto& c : clips) before.push_back(c->realer.lock()->localToGlobal(QPointF()));
  // Strength 20 gives a capacity of 20 / 5 = 4, so two of the six held clips have to go.
  magnet->right->setMagNum(20);
  pass(magnet);
  const auto held = magnet->right->heldClips();
  ASSERT_EQ(held.size(), 4u);
  // The four that stay are the first four attached, still in their original order.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(held[size_t(i)], clips[size_t(i)]);
  for (int i = 4; i < 6; ++i) {
    EXPECT_EQ(clips[size_t(i)]->holder(), nullptr);
    EXPECT_TRUE(clips[size_t(i)]->xiPareObj.expired()) << "a released clip names no pole";
    const QPointF now = clips[size_t(i)]->realer.lock()->localToGlobal(QPointF());
    // A released clip is set down exactly 50 units from where its shell was; only the distance is
    // checked, not the direction.
    EXPECT_NEAR(dist(now, before[size_t(i)]), 50.0, 1e-6);
  }
}

// The clip's choice of pole comes from distance alone: a full nearest pole is not skipped in
// favour of the next one.
TEST_F(MagFixture, AFullNearestPoleLeavesTheClipFreeEvenBesideAPoleWithRoom) {
  auto full = place(std::make_shared<Probe>(5.1), 400, 400);  // capacity 1
  // The first clip is 50 units from the pole point at (420, 420), a distance at which strength 5.1
  // still holds, and it uses up the single place.
  auto first = place(std::make_shared<PaperClip>(), 470, 420);
  pass(full);
  ASSERT_EQ(first->holder(), full);
  auto roomy = place(std::make_shared<Probe>(30), 600, 400);  // pole point (620, 420)
  auto second = place(std::make_shared<PaperClip>(), 500, 420);  // 80 from full, 120 from roomy
  pass(second);
  EXPECT_EQ(second->holder(), nullptr);
  EXPECT_TRUE(roomy->heldClips().empty());
}

// An existing bond outranks nearness and strength, so a clip cannot end up in two lists at once.
TEST_F(MagFixture, AHeldClipIsListedByOnePoleOnly) {
  auto a = place(std::make_shared<Probe>(30), 400, 400);
  auto clip = place(std::make_shared<PaperClip>(), 470, 420);
  pass(a);
  ASSERT_EQ(clip->holder(), a);
  // A stronger pole brought right onto the clip becomes its nearest.
  const QPointF at = clip->magPoint;
  // A probe's pole point lies (20, 20) from its position, so subtracting 20 and adding 3 puts this
  // pole 3 units to the right of the clip's point.
  auto b = place(std::make_shared<Probe>(90), at.x() - 20 + 3, at.y() - 20);
  pass(b);
  EXPECT_EQ(clip->holder(), a);
  EXPECT_FALSE(b->hasXi(*clip));
  EXPECT_TRUE(b->heldClips().empty());
}

// The clip refers to its pole weakly, so deleting the magnet must both end the bond and let the
// pole be destroyed.
TEST_F(MagFixture, DeletingAMagnetFreesItsClipsWhichNeverTouchTheDeletedPole) {
  auto magnet = place(std::make_shared<MagnetBar>(), 600, 600);
  const QPointF pole = magnet->left->magPoint;
  auto clip = place(std::make_shared<PaperClip>(), pole.x() - 60, pole.y());
  pass(magnet);
  ASSERT_EQ(clip->holder(), magnet->left);
  const QPointF where = clip->magPoint;
  // A weak pointer watches the pole without keeping it alive. The test's own shared pointer is
  // reset after the drop for the same reason; otherwise the pole could not expire.
  const std::weak_ptr<StaticMagBC> gonePole = magnet->left;
  drop(magnet);
  magnet.reset();
  EXPECT_TRUE(gonePole.expired());
  EXPECT_TRUE(clip->xiPareObj.expired());
  EXPECT_EQ(clip->magPoint, where);
  // Picking the clip up and dropping it again reaches no pole.
  stage->touchBegan(1, where.x(), where.y());
  stage->touchEnded(1, where.x(), where.y());
  pass(clip);
  EXPECT_EQ(clip->holder(), nullptr);
}

// A touch takes the clip out of play until it ends. No pass is called between the release and the
// last check, so the touch's end alone has to bring about the new bond.
TEST_F(MagFixture, PickingUpAHeldClipFreesItAndDroppingItNearAPoleAttachesItAgain) {
  auto pole = place(std::make_shared<Probe>(30), 400, 400);
  auto clip = place(std::make_shared<PaperClip>(), 480, 420);
  pass(pole);
  ASSERT_EQ(clip->holder(), pole);
  // The point is read after the pass because attaching can move the clip, and the touch has to
  // land on it.
  const QPointF at = clip->magPoint;
  stage->touchBegan(1, at.x(), at.y());
  EXPECT_EQ(clip->holder(), nullptr);
  EXPECT_FALSE(clip->canXi());
  pass(pole);
  EXPECT_EQ(clip->holder(), nullptr) << "a clip in the hand is not attracted";
  stage->touchEnded(1, at.x(), at.y());
  EXPECT_EQ(clip->holder(), pole);
}

// Deletion from the clip's side: the raw xiItemArr is checked as well as heldClips(), so no entry
// for the deleted clip may linger in it.
TEST_F(MagFixture, DeletingAHeldClipTakesItOffItsPole) {
  auto pole = place(std::make_shared<Probe>(30), 400, 400);
  auto clip = place(std::make_shared<PaperClip>(), 480, 420);
  pass(pole);
  ASSERT_EQ(pole->heldClips().size(), 1u);
  drop(clip);
  EXPECT_TRUE(pole->heldClips().empty());
  EXPECT_TRUE(pole->xiItemArr.empty());
}

// Calls the pole's move and rotate handlers directly, since setting the shell's position here
// involves no drag.
TEST_F(MagFixture, MovingAMagnetCarriesItsClipsAndRotatingTurnsThem) {
  auto magnet = place(std::make_shared<MagnetHorseShoe>(), 800, 600);
  const QPointF pole = magnet->right->magPoint;
  auto clip = place(std::make_shared<PaperClip>(), pole.x() + 40, pole.y());
  pass(magnet);
  ASSERT_EQ(clip->holder(), magnet->right);
  const QPointF offset = clip->magPoint - magnet->right->magPoint;
  // A shift of (100, 50). The clips are moved before the pole point is refreshed, and afterwards
  // the clip must have the same offset from the pole as before.
  magnet->realer.lock()->setPosition(900, 650);
  magnet->right->fresh_xiItem_move_Arr();
  magnet->right->fresh_magPoint();
  EXPECT_NEAR(dist(clip->magPoint - magnet->right->magPoint, offset), 0.0, 1e-6);
  const double turned = clip->rotation();
  // The argument is a change in radians added to the clip's present rotation, not a new angle.
  magnet->right->fresh_xiItem_rotate_Arr(0.5);
  EXPECT_NEAR(clip->rotation(), turned + 0.5, 1e-12);
}

// The needle rests at a quarter turn in a zero field, and canFreshMag() is true just in that
// state, which is what lets device readings in.
TEST_F(MagFixture, TheCompassLiesAlongTheFieldAndPointsRightWithoutOne) {
  auto compass = place(std::make_shared<MagnetNeedle>(), 1000, 700);
  pass(compass);
  EXPECT_NEAR(compass->needleRotation(), M_PI / 2, 1e-12);
  EXPECT_TRUE(compass->canFreshMag());
  // A north pole straight above pushes the field down: the needle's upper end turns down.
  auto north = place(std::make_shared<Probe>(30), 980, 480);  // pole point (1000, 500)
  pass(compass);
  // Half a turn either way is the same direction, so the sign is dropped before comparing.
  EXPECT_NEAR(std::fabs(compass->needleRotation()), M_PI, 1e-9);
  EXPECT_FALSE(compass->canFreshMag());
  // Removing the last pole gives a zero field again.
  drop(north);
  EXPECT_NEAR(compass->needleRotation(), M_PI / 2, 1e-12);
  EXPECT_TRUE(compass->canFreshMag());
}

TEST_F(MagFixture, DeviceReadingsTurnAFreeCompassAfterTheIgnoredOnes) {
  auto compass = place(std::make_shared<MagnetNeedle>(), 1000, 700);
  // The pass over an empty field leaves the needle at 90 degrees and the compass open to readings.
  pass(compass);
  const auto degrees = [&] { return compass->needleRotation() * 180.0 / M_PI; };
  struct Step {
    double reading;
    double expected;  // degrees after it
  };
  // The order of the rows matters, because each reading is judged against a stored one and a
  // running count. Sizes are compared without sign: -10.5 is within 1 of 10.9, and 11.5 is exactly
  // 1 from -10.5, which is enough to turn the needle. The readings that are too close start no new
  // run of ignored ones, or 11.5 would be skipped.
  const Step steps[] = {
      {40, 90},    {41, 90},    {42, 90},   {43, 90},  {44, 90},  // the first five are ignored
      {10, -100},                                                  // accepted
      {50, -100},  {60, -100},  {70, -100}, {80, -100},            // four ignored after it
      {10.9, -100}, {-10.5, -100},          // within 1 of the last (and stored)
      {11.5, -102},                          // exactly 1 from the stored -10.5; 11.5 rounds up
      {1, -102},   {1, -102},   {1, -102},  {1, -102},
      {-30.5, -60},                                                // halves round up: -30
  };
  int i = 0;
  for (const Step& s : steps) {
    field().freshMag(s.reading);
    EXPECT_NEAR(degrees(), s.expected, 1e-9) << "step " << i << " reading " << s.reading;
    ++i;
  }
}

TEST_F(MagFixture, DeviceReadingsNeverMoveACompassInAField) {
  auto compass = place(std::make_shared<MagnetNeedle>(), 1000, 700);
  place(std::make_shared<Probe>(30), 980, 480);
  pass(compass);
  const double inField = compass->needleRotation();
  // The first five readings use up the initial ignored run. The sixth, 40, would turn a free
  // compass to -130 degrees, so it is the one that really tests the field's priority.
  for (double r : {1.0, 2.0, 3.0, 4.0, 5.0, 40.0, 41.5, 90.0}) field().freshMag(r);
  EXPECT_DOUBLE_EQ(compass->needleRotation(), inField);
}

// The rotation belongs to compnent, not to the shell, and has to survive the trip through the
// record into a magnet that was never placed on the bench.
TEST_F(MagFixture, ARestoredMagnetTakesItsSavedRotation) {
  auto magnet = place(std::make_shared<MagnetBar>(), 600, 600);
  magnet->compnent->setRotation(0.75);
  const QVariantMap record = magnet->getData();
  auto copy = std::make_shared<MagnetBar>();
  copy->setData(record);
  EXPECT_DOUBLE_EQ(copy->compnent->rotation(), 0.75);
}

}  // namespace
