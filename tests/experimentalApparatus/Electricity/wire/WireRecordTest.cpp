// The wire's record: what it holds, the round trip, re-snapping on restore, the restore's own
// settling, and records whose rope is short or garbled.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WireTestKit.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"

namespace {

using namespace wiretest;
using experimentalApparatus::_BindingPoster;

// Every test takes a map from getData, in some cases edits it, and feeds it to setData on the same
// wire or a new one, then checks heads, rope points or terminals. Head coordinates in the map are
// local to the wire, so a copy reaches the same stage points only in a shell at the same place.
// setData places the heads, snaps a head flagged true if a terminal is in reach, draws one rope
// step and leaves a timer to settle the rope. Rope points read before and after frames() therefore
// differ while that timer runs.
class WireRecordTest : public WireBench {};

// The lamp's terminal stands exactly on h1_mc, at distance 0, so only the null flag keeps the copy
// from snapping to it.
TEST_F(WireRecordTest, AnUntouchedWireRecordsNoFlagsAndRestoresWithoutSnapping) {
  const auto lamp = addLamp(0, -50);  // bposter0 at the new wire's h1_mc
  const auto wire = addWire();
  const QVariantMap record = wire->getData();
  EXPECT_EQ(record.value("classType").toString(), "experimentalApparatus.Electricity::ElecWire");
  EXPECT_EQ(record.value("uid").toString(), wire->uid);
  EXPECT_EQ(record.value("isDamage"), QVariant(false));
  EXPECT_EQ(record.value("h1_x").toDouble(), 0);
  EXPECT_EQ(record.value("h2_x").toDouble(), 190);
  // value() also gives a null for a missing key, so contains() is needed to prove that the flag is
  // written as null, meaning never dropped, as distinct from false, dropped free.
  EXPECT_TRUE(record.contains("h1IsNearToBinding"));
  EXPECT_TRUE(record.value("h1IsNearToBinding").isNull());
  EXPECT_TRUE(record.value("h2IsNearToBinding").isNull());
  EXPECT_EQ(record.value("firstDrag"), QVariant(false));
  const QVariantList rope = record.value("lineShapeArray").toList();
  ASSERT_EQ(rope.size(), 6);
  // The end slots stay null because the heads' places are held in h1_x to h2_y; they keep list
  // index and rope point number equal.
  EXPECT_TRUE(rope.first().isNull());
  EXPECT_TRUE(rope.last().isNull());
  for (int i = 1; i <= 4; ++i) {
    const QVariantMap p = rope[i].toMap();
    EXPECT_EQ(p.value("n").toInt(), i);
    EXPECT_EQ(QPointF(p.value("x").toDouble(), p.value("y").toDouble()), wire->ropePoints()[i]);
    // The speeds belong in the record because the next rope step starts from them; without them a
    // restored rope would move on differently.
    EXPECT_TRUE(p.contains("sx") && p.contains("sy"));
  }
  EXPECT_EQ(wire->objectData, record);

  const auto copy = addWire();
  copy->setData(record);
  EXPECT_FALSE(copy->h1_mc->isNearToBinding.has_value());
  EXPECT_FALSE(lamp->bPsArr[0]->hasFriends());
}

TEST_F(WireRecordTest, ARecordRoundTripsAndBoundHeadsSnapAgain) {
  const auto lamp = addLamp(400, 300);
  const auto wire = addWire(100, 600);
  clock->advance(500);
  // The drop is about 22 units from bposter0 at (400, 350), inside the reach of 100. The recorded
  // head is then (300, -250), which is (400, 350) less the shell's (100, 600).
  dragHead(*wire->h1_mc, {420, 360});   // snaps to bposter0
  dragHead(*wire->h2_mc, {1000, 700});  // stays free
  frames(7);
  const QVariantMap record = wire->getData();
  EXPECT_EQ(record.value("h1IsNearToBinding"), QVariant(true));
  EXPECT_EQ(record.value("h2IsNearToBinding"), QVariant(false));
  EXPECT_EQ(record.value("firstDrag"), QVariant(true));

  // The bench rebuilds: a new wire in a shell at the recorded place, on top of the lamp.
  bench->equipment->removeChild(wire->realer.lock());
  // The original must be off the terminal before the copy snaps, or the junction below would have
  // three members instead of two.
  EXPECT_FALSE(lamp->bPsArr[0]->hasFriends());
  const auto copy = addWire(100, 600);
  copy->setData(record);
  EXPECT_EQ(copy->uid, wire->uid);
  EXPECT_TRUE(kit::isJunction({_BindingPoster::of(copy->h1_mc), lamp->bPsArr[0]}));
  EXPECT_FALSE(_BindingPoster::of(copy->h2_mc)->hasFriends());
  EXPECT_EQ(stagePos(*copy->h1_mc), QPointF(400, 350));
  EXPECT_EQ(stagePos(*copy->h2_mc), QPointF(1000, 700));
  // Restored silently: a restored wire is younger than 100 ms.
  EXPECT_EQ(resources->sounds.count("dao_xian_lian_jie"), 1);

  // setData drew once: the same step from the same rope as one more drawing of the original.
  wire->setWorkElecDel(0);
  const QVariantMap again = copy->getData();
  const QVariantMap moved = wire->getData();
  for (const char* key : {"uid", "classType", "isDamage", "h1_x", "h1_y", "h2_x", "h2_y",
                          "lineShapeArray", "firstDrag"}) {
    EXPECT_EQ(again.value(key), moved.value(key)) << key;
  }
  // The removed original's heads were released; the copy's are bound as recorded.
  for (const char* key : {"h1IsNearToBinding", "h2IsNearToBinding"}) {
    EXPECT_EQ(again.value(key), record.value(key)) << key;
  }
}

TEST_F(WireRecordTest, ARestoredFlagStaysAsRecordedWhateverTheSnap) {
  const auto wire = addWire(100, 600);
  QVariantMap record = wire->getData();
  record["h1IsNearToBinding"] = true;  // nothing to snap to any more
  wire->setData(record);
  EXPECT_EQ(wire->h1_mc->isNearToBinding, std::optional<bool>(true));
  EXPECT_DOUBLE_EQ(wire->h1_mc->alpha(), 1.0);
  EXPECT_EQ(stagePos(*wire->h1_mc), QPointF(100, 600));
}

// The frame handler restarted by followLinkObj is not involved here, so isSettling() is false
// while the rope still moves.
TEST_F(WireRecordTest, ARestoredWireSettlesFor500msOnItsOwnTimer) {
  const auto wire = addWire();
  QVariantMap record = wire->getData();
  record["h2_x"] = 300.0;
  record["h2_y"] = 150.0;
  wire->setData(record);
  EXPECT_FALSE(wire->isSettling());  // no head snapped: no frame handler
  const auto first = wire->ropePoints();
  frames(10);
  EXPECT_NE(wire->ropePoints(), first);
  // 34 frames at 1/60 s make about 567 ms. The exact comparison below shows that drawing has
  // stopped, not merely slowed.
  frames(24);  // past 500 ms
  const auto settled = wire->ropePoints();
  frames(10);
  EXPECT_EQ(wire->ropePoints(), settled);
}

TEST_F(WireRecordTest, LeavingTheStageStopsTheRestoreTimer) {
  const auto wire = addWire();
  wire->setData(wire->getData());
  // About 33 ms, so the timer is still running when the wire leaves; the 40 frames after it, about
  // 667 ms, would outlast it.
  frames(2);
  bench->equipment->removeChild(wire->realer.lock());
  const auto left = wire->ropePoints();
  frames(40);
  EXPECT_EQ(wire->ropePoints(), left);
}

TEST_F(WireRecordTest, AShortOrGarbledRopeComesBackStraight) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const auto point = [](QVariant x, QVariant y, QVariant sx = 0.0, QVariant sy = 0.0) {
    return QVariantMap{{"n", 1}, {"x", x}, {"y", y}, {"sx", sx}, {"sy", sy}};
  };
  const QVariantMap good = point(10.0, 5.0);
  struct Case {
    const char* what;
    QVariant rope;
  } cases[] = {
      {"absent", QVariant()},
      {"not a list", QVariant(42)},
      {"empty", QVariantList{}},
      {"three long", QVariantList{QVariant(), good, good}},
      {"an element no record", QVariantList{QVariant(), good, "x", good, good, QVariant()}},
      {"a coordinate no number", QVariantList{QVariant(), good, point("abc", 1.0), good, good}},
      {"a speed missing",
       QVariantList{QVariant(), good, good, QVariantMap{{"x", 1.0}, {"y", 1.0}}, good, QVariant()}},
      {"not a number", QVariantList{QVariant(), good, good, point(nan, 1.0), good, QVariant()}},
      {"infinite", QVariantList{QVariant(), good, good, good, point(1.0, 1.0, inf), QVariant()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto wire = addWire();
    QVariantMap record = wire->getData();
    record["h2_x"] = 400.0;
    record["h2_y"] = 100.0;
    // An invalid QVariant stands for a record without the key, so the key is removed rather than
    // set to null.
    if (c.rope.isValid()) {
      record["lineShapeArray"] = c.rope;
    } else {
      record.remove("lineShapeArray");
    }
    wire->setData(record);
    frames(40);
    // Evenly along the line from head to head, sagging a little.
    const auto p = wire->ropePoints();
    for (int i = 1; i <= 4; ++i) {
      // One non-finite point would spread to its neighbours, since each step averages them, so
      // this is checked before the comparisons.
      ASSERT_TRUE(std::isfinite(p[i].x()) && std::isfinite(p[i].y())) << i;
      EXPECT_GT(p[i].x(), p[i - 1].x()) << i;
      // The straight line is y = x / 4. At rest the step adds a sag of 10, 15, 15 and 10 to points
      // 1 to 4, which the tolerance of 25 covers.
      EXPECT_NEAR(p[i].y(), 100.0 * p[i].x() / 400.0, 25.0) << i;
    }
    for (const auto& piece : wire->linePieces()) {
      EXPECT_TRUE(std::isfinite(piece.end.x()) && std::isfinite(piece.end.y()));
    }
  }
}

// The coordinates left usable, h1_y 0 and h2_x 190, equal the heads' present places, so the result
// is the same whether they are applied alone or dropped with their partner.
TEST_F(WireRecordTest, HeadsWithoutUsableRecordedPositionsStayWhereTheyAre) {
  const auto wire = addWire();
  QVariantMap record = wire->getData();
  record.remove("h1_x");
  record["h2_y"] = std::numeric_limits<double>::quiet_NaN();
  wire->setData(record);
  EXPECT_EQ(QPointF(wire->h1_mc->x(), wire->h1_mc->y()), QPointF(0, 0));
  EXPECT_EQ(QPointF(wire->h2_mc->x(), wire->h2_mc->y()), QPointF(190, 0));
}

}  // namespace
