// Current dots: the picture cadence set by the current, its direction, the switch, the engine's
// prune call and currents that are no number.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "WireTestKit.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"

namespace {

using namespace wiretest;

class CurrentDotsTest : public WireBench {
 protected:
  void SetUp() override {
    WireBench::SetUp();
    ElecWire::setShowElecLine(true);
  }

  // 1 to 5 for the dot pictures of the wire's colour, 0 for the plain line, -1 for anything else.
  int shownPicture(const ElecWire& wire, const QString& base = "ElecWireLineStyle") const {
    const auto texture = wire.lineTexture();
    if (texture == resources->getTexture(ElecWire::LINE_ATLAS, base)) return 0;
    for (int i = 1; i <= 5; ++i) {
      if (texture == resources->getTexture(ElecWire::LINE_ATLAS, base + QString::number(i))) {
        return i;
      }
    }
    return -1;
  }

  std::vector<int> pictures(const ElecWire& wire, int n) {
    std::vector<int> shown;
    for (int i = 0; i < n; ++i) {
      frames(1);
      shown.push_back(shownPicture(wire));
    }
    return shown;
  }
};

TEST_F(CurrentDotsTest, TheCurrentSetsThePictureStepPerFrameAndItsSignTheOrder) {
  struct Case {
    double amperes;
    std::vector<int> shown;
  } cases[] = {
      {1.0, {1, 2, 3, 4, 5, 1, 2}},
      {0.5, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 1}},
      {0.25, {1, 1, 1, 1, 2, 2, 2, 2, 3}},
      {2.0, {1, 3, 5, 2, 4, 1}},
      {0.0, {5, 5, 5, 5}},  // zero in a live loop: the dots stand (on the reversed list)
      {-1.0, {5, 4, 3, 2, 1, 5}},
      {-0.5, {5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 5}},
      {-0.25, {5, 5, 5, 5, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amperes);
    const auto wire = addWire();
    wire->setWorkElec(c.amperes);
    EXPECT_EQ(pictures(*wire, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_TRUE(wire->dotsShown());
  }
}

TEST_F(CurrentDotsTest, ANewCurrentKeepsTheRunningCountAndOnlyChangesSpeedAndOrder) {
  const auto wire = addWire();
  wire->setWorkElec(1.0);
  EXPECT_EQ(pictures(*wire, 3), (std::vector<int>{1, 2, 3}));
  wire->setWorkElec(-1.0);  // count is 3: the reversed list at 3, 4, 0 ...
  EXPECT_EQ(pictures(*wire, 3), (std::vector<int>{2, 1, 5}));
}

TEST_F(CurrentDotsTest, SwitchingTheDisplayOffDrawsThePlainLineOnceThenNothing) {
  const auto wire = addWire();
  wire->setWorkElec(0.5);
  frames(4);
  ElecWire::setShowElecLine(false);
  // Moved without a restart: any later drawing would move the rope.
  wire->h2_mc->setPosition(260, 40);
  frames(1);
  EXPECT_EQ(shownPicture(*wire), 0);
  EXPECT_FALSE(wire->dotsShown());
  const auto after = wire->ropePoints();
  frames(5);
  EXPECT_EQ(wire->ropePoints(), after);
  // Switched on again, the dots run on from where they stood.
  ElecWire::setShowElecLine(true);
  EXPECT_EQ(pictures(*wire, 3), (std::vector<int>{3, 3, 4}));
}

TEST_F(CurrentDotsTest, ThePruneCallStopsTheDotsAtOnce) {
  const auto wire = addWire();
  wire->setWorkElec(1.0);
  frames(2);
  // The engine's calls on a wire whose loop opened.
  wire->setWorkElec(0);
  wire->setWorkElecDel(0);
  EXPECT_EQ(shownPicture(*wire), 0);
  EXPECT_FALSE(wire->hasEventListener(platform::display::Event::ENTER_FRAME));
  const auto after = wire->ropePoints();
  wire->h2_mc->setPosition(260, 40);
  frames(5);
  EXPECT_EQ(shownPicture(*wire), 0);
  EXPECT_EQ(wire->ropePoints()[1], after[1]);
  EXPECT_EQ(wire->ropePoints()[4], after[4]);
}

TEST_F(CurrentDotsTest, WithTheDisplayOffNoDotsAreDrawn) {
  ElecWire::setShowElecLine(false);
  const auto wire = addWire();
  wire->setWorkElec(1.0);
  wire->followLinkObj();
  EXPECT_EQ(pictures(*wire, 3), (std::vector<int>{0, 0, 0}));
}

TEST_F(CurrentDotsTest, ACurrentThatIsNoNumberShowsNoDots) {
  const double cases[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  for (double amperes : cases) {
    SCOPED_TRACE(amperes);
    const auto wire = addWire();
    wire->setWorkElec(0.5);
    frames(2);
    wire->setWorkElec(amperes);
    EXPECT_EQ(shownPicture(*wire), 0);
    EXPECT_EQ(pictures(*wire, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(wire->dotsShown());
    // A later real current runs the dots again, from a valid picture.
    wire->setWorkElec(1.0);
    const auto shown = pictures(*wire, 2);
    EXPECT_GE(shown[0], 1);
    EXPECT_EQ(shown[1], shown[0] % 5 + 1);
  }
}

TEST_F(CurrentDotsTest, AHugeCurrentStillPicksAPicture) {
  const auto wire = addWire();
  wire->setWorkElec(1e300);
  for (int picture : pictures(*wire, 4)) {
    EXPECT_GE(picture, 1);
    EXPECT_LE(picture, 5);
  }
}

}  // namespace
