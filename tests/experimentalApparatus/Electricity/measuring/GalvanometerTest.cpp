// The centre-zero galvanometer: its reading table in milliamperes, the needle held at the stops,
// burn-out either way, repair and restore, on a bench with the real engine and atlases.

#include <QtMath>
#include <cmath>

#include "experimentalApparatus/ElecMagnetTool/SensitivityGalvanometer.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"
#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/Electricity/measuring/MeasuringKit.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace {

using experimentalApparatus::ElecMagnetTool::SensitivityGalvanometer;
using namespace experimentalApparatus::Electricity;
using measuretest::MeasuringBench;

// Drives the galvanometer both directly through setWorkElec() and inside a solved circuit, and
// checks its reading, the needle's target angle, the damage flag and what a saved record brings
// back. The fixture either places a lone meter or wires one into a loop whose cell stays in cell_;
// a test then picks the range and calls solve() on that cell. The needle's tween, the re-solve
// after a burn-out and the repair hint come with a delay, so the order of checks and waits
// matters.
class GalvanometerTest : public MeasuringBench {
 protected:
  std::shared_ptr<SensitivityGalvanometer> meterAt(double x, double y) {
    auto meter = std::make_shared<SensitivityGalvanometer>();
    add(meter, x, y);
    return meter;
  }
  // A 1.5 V cell driving 20 ohms through the meter, entering it at `entry`: 75 mA.
  std::shared_ptr<SensitivityGalvanometer> loop(const char* entry, const char* exit) {
    // The loop is wired but not solved here, so a test can choose the range before the first
    // current reaches the meter. On the starting 50 mA range the 75 mA would burn it.
    auto cell = std::make_shared<DryBattery>();
    add(cell, 100, 100);
    auto load = std::make_shared<ElecResistance>();
    add(load, 900, 200);
    load->deassignData({20});
    auto meter = meterAt(600, 700);
    wire(*cell, "bposter0", *load, "bposter0");
    wire(*load, "bposter1", *meter, entry);
    wire(*meter, exit, *cell, "bposter1");
    // Kept because solve() needs a part of the circuit to start from; a further call of loop()
    // replaces it.
    cell_ = cell;
    return meter;
  }
  std::shared_ptr<DryBattery> cell_;
};

TEST_F(GalvanometerTest, ANewMeterReadsZeroUprightOnTheFiftyMilliampereRange) {
  auto meter = meterAt(300, 300);
  EXPECT_EQ(meter->rangeLabel->text(), "0~50mA");
  EXPECT_EQ(meter->title->text(), "0 mA");
  EXPECT_EQ(meter->range(), 0.05);
  EXPECT_EQ(meter->numIndex(), 0u);
  EXPECT_EQ(meter->line->rotation(), 0.0);
  // The arc about 131.5 wide (packed to whole pixels), its top 75.25 above the pivot, centred.
  EXPECT_NEAR(meter->limit->width(), 131.5, 1.0);
  // Half the angle the arc subtends at the pivot (141, 194.45), as the mean of its left and right
  // parts. With the left edge at 75.25 and a width of 131.5 both parts are atan(65.75 / 75.25),
  // about 41.1 degrees. The right part uses the picture's actual width, since packing can shift it
  // by a fraction of a pixel.
  EXPECT_NEAR(meter->maxAngle,
              std::atan2(141.0 - 75.25, 194.45 - 119.2) / 2.0 +
                  std::atan2(75.25 + meter->limit->width() - 141.0, 194.45 - 119.2) / 2.0,
              1e-9);
  EXPECT_EQ(meter->getData().value("classType").toString(),
            "experimentalApparatus.ElecMagnetTool::SensitivityGalvanometer");
}

// The needle works from the reading rounded to whole milliamperes: 0.0123 A reads 12 mA and stands
// at 12 / 50 = 0.24 of maxAngle, and -0.0001 A becomes 0 mA without a sign. Past full scale the
// needle stays at the stop while the number goes on rising, up to 60 mA, 1.2 times the range; 61
// mA burns the meter.
TEST_F(GalvanometerTest, ReadingTableInMilliamperesWithTheNeedleHeldAtEitherStop) {
  struct Case {
    double amperes;
    double needle;  // in maxAngle; NaN: burns
    const char* reading;
  } cases[] = {
      {0.03, 0.6, "30 mA"},      {-0.03, -0.6, "-30 mA"},   {-0.012, -0.24, "-12 mA"},
      {0.055, 1.0, "55 mA"},     {-0.055, -1.0, "-55 mA"},  {0.06, 1.0, "60 mA"},
      {-0.06, -1.0, "-60 mA"},   {0.0123, 0.24, "12 mA"},  {0.0, 0.0, "0 mA"},
      {-0.0001, 0.0, "0 mA"},    {0.061, NAN, "0 mA"},      {-0.061, NAN, "0 mA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amperes);
    // Damage outlasts the call that caused it, so a row needs a meter of its own.
    auto meter = meterAt(300, 300);
    meter->setWorkElec(c.amperes);
    const bool burns = std::isnan(c.needle);
    EXPECT_EQ(meter->isDamage, burns);
    if (burns) {
      // A burn-out throws the needle to 80 degrees on the side of the current, well past the
      // maxAngle that holds ordinary readings.
      EXPECT_NEAR(meter->needleTarget(), qDegreesToRadians(c.amperes > 0 ? 80.0 : -80.0), 1e-12);
      EXPECT_TRUE(meter->animation->visible());
    } else {
      EXPECT_NEAR(meter->needleTarget(), c.needle * meter->maxAngle, 1e-12);
      EXPECT_EQ(meter->title->text(), QString::fromUtf8(c.reading));
    }
    wait(0.6);
    if (!burns) {
      EXPECT_NEAR(meter->line->rotation(), meter->needleTarget(), 1e-9);
    }
    meter->removeFromParent();
  }
}

TEST_F(GalvanometerTest, RangeTextsAndIndexFollowTheAppliedRangeAndBadRangesAreRefused) {
  auto meter = meterAt(300, 300);
  struct Case {
    double range;
    const char* text;
    unsigned index;
  } cases[] = {{3, "0~3000mA", 1}, {15, "0~15000mA", 2}, {100, "0~100000mA", 3},
               {0.05, "0~50mA", 0}, {0.5, "0~500mA", 0}};
  // The order of the rows counts: 0.05 sets the list back to index 0 before the unlisted 0.5
  // arrives, and 0.5 is then the range that the refused values below must leave in place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    meter->deassignData({c.range});
    EXPECT_EQ(meter->rangeLabel->text(), c.text);
    EXPECT_EQ(meter->numIndex(), c.index);
  }
  EXPECT_EQ(meter->numerical->index, 0) << "an unlisted range leaves the list's index";
  for (const double bad : {0.0, -1.0, double(NAN), double(INFINITY)}) {
    meter->deassignData({bad});
    EXPECT_EQ(meter->range(), 0.5);
  }
}

TEST_F(GalvanometerTest, EveryRangeTextStaysOnOneLineWithinTheMetersWidth) {
  auto meter = meterAt(300, 300);
  const double face = meter->bg->width();
  for (const double range : {0.05, 3.0, 15.0, 100.0}) {
    meter->deassignData({range});
    SCOPED_TRACE(meter->rangeLabel->text().toStdString());
    const auto& label = meter->rangeLabel;
    // Centred in its box: the text's own extent lies within the meter's.
    const QSizeF text = label->textRenderer()->measureText();
    // The box need not match the meter's picture, so the true ends of the text are the box's
    // centre less and plus half the measured width.
    const double centre = label->x() + label->width() / 2.0;
    EXPECT_LE(text.width(), label->width());
    EXPECT_GE(centre - text.width() / 2.0, 0.0);
    EXPECT_LE(centre + text.width() / 2.0, face);
    EXPECT_LT(text.height(), 2.0 * 30);
  }
}

TEST_F(GalvanometerTest, CurrentEitherWayThroughARealLoopBurnsTowardsItsSide) {
  struct Case {
    const char* entry;
    const char* exit;
    double degrees;
  } cases[] = {{"bposter0", "bposter1", 80.0}, {"bposter1", "bposter0", -80.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    auto meter = loop(c.entry, c.exit);
    // The wide range goes on before the first solve, so the 75 mA stands at 0.075 / 3 = 0.025 of
    // maxAngle instead of burning the meter.
    meter->deassignData({3});
    solve(*cell_);
    EXPECT_EQ(meter->title->text(), c.degrees > 0 ? "75 mA" : "-75 mA");
    EXPECT_NEAR(meter->needleTarget(), (c.degrees > 0 ? 0.025 : -0.025) * meter->maxAngle, 1e-12);

    // Back on 50 mA: 1.5 times the range.
    meter->deassignData({0.05});
    // No solve() is needed for this: the new range is checked against the current already flowing.
    EXPECT_TRUE(meter->isDamage);
    EXPECT_NEAR(meter->needleTarget(), qDegreesToRadians(c.degrees), 1e-12);
    EXPECT_TRUE(meter->animation->isPlaying());
    EXPECT_EQ(meter->tisi()->parent(), nullptr) << "the hint waits for the animation";
    // The damaged meter is left out 10 ms later and handed 0.
    wait(0.02);
    EXPECT_EQ(meter->title->text(), "0 mA");
    EXPECT_NEAR(meter->needleTarget(), 0.0, 1e-12);
    wait(1.0);
    EXPECT_NE(meter->tisi()->parent(), nullptr);
    // Clears the old circuit so that the next row's loop stands alone on the bench.
    bench->equipment->removeChildren();
  }
}

TEST_F(GalvanometerTest, RepairStillOverRangeBurnsAgainAndOnAWiderRangeReads) {
  auto meter = loop("bposter0", "bposter1");
  solve(*cell_);
  ASSERT_TRUE(meter->isDamage);
  wait(1.0);
  // The repair solves the circuit again by itself, so the unchanged current burns the meter once
  // more within the call.
  meter->repairE();
  EXPECT_TRUE(meter->isDamage) << "75 mA is still over 60 mA";
  wait(1.0);
  EXPECT_NE(meter->tisi()->parent(), nullptr);

  // The range has to be widened before the repair, because repairE() sends the 75 mA through the
  // meter at once.
  meter->deassignData({3});
  meter->repairE();
  EXPECT_FALSE(meter->isDamage);
  EXPECT_EQ(meter->tisi()->parent(), nullptr);
  EXPECT_FALSE(meter->animation->visible());
  EXPECT_EQ(meter->title->text(), "75 mA");
  EXPECT_EQ(meter->numIndex(), 1u);
  meter->repairE();  // not damaged: nothing
  EXPECT_FALSE(meter->isDamage);
}

// A restored burn-out appears in its end state, with hint and picture there at once and no
// animation played. Index 3 selects 100 A and 1 selects 3 A, while 7, -1 and a text that is no
// number leave the starting 0.05 A.
TEST_F(GalvanometerTest, RestoreKeepsTheRangeAndDamageAndIgnoresAnIndexOutOfTheList) {
  struct Case {
    QVariant index;
    double range;
  } cases[] = {{3, 100.0}, {1, 3.0}, {7, 0.05}, {-1, 0.05}, {"x", 0.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index.toString().toStdString());
    auto meter = meterAt(300, 300);
    meter->setData({{"uid", "g1"}, {"isDamage", true}, {"numIndex", c.index}});
    EXPECT_EQ(meter->range(), c.range);
    EXPECT_TRUE(meter->isDamage);
    EXPECT_NE(meter->tisi()->parent(), nullptr);
    EXPECT_FALSE(meter->animation->isPlaying());
    EXPECT_TRUE(meter->animation->visible());
    EXPECT_EQ(meter->getData().value("numIndex").toUInt(), meter->numIndex());
    meter->removeFromParent();
  }
}

// Both classes call their scale picture limit, yet the widths differ. The ammeter is built first
// and measured last, so the check also shows that building the galvanometer leaves it unchanged.
TEST_F(GalvanometerTest, KeepsItsOwnPicturesBesideTheNeedleAmmeter) {
  auto ammeter = std::make_shared<ElecAmpereMeter>();
  add(ammeter, 100, 100);
  auto meter = meterAt(600, 100);
  EXPECT_EQ(meter->bg->width(), 282.0);
  EXPECT_NEAR(meter->limit->width(), 131.5, 1.0);
  EXPECT_EQ(ammeter->limit->width(), 160.0);
}

}  // namespace
