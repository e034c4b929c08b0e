// The needle ammeter, the school ammeter and the multimeter: ranges, readings and their number
// texts, needle angles, burn-out both ways and repair, the dial's snapping, colours and modes,
// each in circuits solved by the real engine whose values are worked out by hand.

#include <QtMath>
#include <cmath>
#include <limits>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/Electricity/InlandAmpereMeter.h"
#include "experimentalApparatus/Electricity/MeterText.h"
#include "experimentalApparatus/Electricity/UniversalMetre.h"
#include "experimentalApparatus/Electricity/measuring/MeasuringKit.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace {

using namespace experimentalApparatus::Electricity;
using measuretest::MeasuringBench;

// Checks three meters on two levels: with currents or bar voltages handed to them directly, and in
// wired circuits. A circuit test places the parts, sets the ranges, wires the terminals, solves,
// and then reads text, needle and damage flag; a burn-out reaches the rest of the circuit only
// after a wait(). The dial's snapping and the number texts are tested without a bench. kLink is
// the small resistance in ohms that the expected currents count for a wire, for the cell and for
// the multimeter in current mode.
constexpr double kLink = 0.000001;

class MetersTest : public MeasuringBench {
 protected:
  // A cell, and a lamp with one of its ratings: "0.75W,2.5V" (0) is 25/3 ohms, "2.5W,3V" (1)
  // 3.6 ohms.
  std::shared_ptr<DryBattery> cellAt(double x, double y) {
    auto cell = std::make_shared<DryBattery>();
    add(cell, x, y);
    return cell;
  }
  std::shared_ptr<ElecLampAndHolder> lampAt(double x, double y, int option) {
    auto lamp = std::make_shared<ElecLampAndHolder>();
    add(lamp, x, y);
    // A rating is chosen by applying the data of its list entry. The resistance follows from volts
    // squared over watts: 2.5 * 2.5 / 0.75 = 8.33 ohms and 3 * 3 / 2.5 = 3.6 ohms.
    lamp->deassignData(lamp->numerical->items.at(option).data);
    return lamp;
  }
};

// ---- Number texts ----

TEST(MeterTextTest, FixedDecimalsKeepTheSignOfNegativesAndNeverShowANegativeZero) {
  // toFixed() keeps the minus of a negative value that rounds to nothing, so -0.00001 gives
  // -0.0000, while a zero of either sign gives 0.0000. fixed() returns a number instead and turns
  // such a value into a plain zero.
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{1.5, 4, "1.5000"},       {0.25 * 1000, 4, "250.0000"}, {-1.5, 4, "-1.5000"},
               {0.12345, 3, "0.123"},    {0.0, 4, "0.0000"},           {-0.0, 4, "0.0000"},
               {-0.00001, 4, "-0.0000"}, {0.0005, 3, "0.001"},         {2.0 / 3.0, 3, "0.667"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(MeterText::toFixed(c.value, c.decimals), QString::fromLatin1(c.text));
  }
  EXPECT_EQ(MeterText::fixed(-0.0001, 3), 0.0);
  // -0.0 compares equal to 0.0 in the check above, so the sign bit has to be looked at separately.
  EXPECT_FALSE(std::signbit(MeterText::fixed(-0.0001, 3)));
}

// ---- Needle ammeter ----

TEST_F(MetersTest, NeedleAmmeterMovesReadsOrBurnsByItsCurrentOnTheSmallRange) {
  // The two ends of the scale differ: 0.71 A holds the needle at 1.0, while -0.71 A takes it to
  // 0.71 / 0.6 = 1.18 times maxAngle on the left. The needle follows the reading rounded to three
  // decimals, so 0.12345 A stands at 0.123 / 0.6. Burn-out sets in between 0.71 and 0.73 A, and in
  // the burning rows the needle column holds degrees.
  struct Case {
    double amperes;
    double needle;  // in maxAngle
    const char* reading;
    bool burns;
  } cases[] = {
      {0.3, 0.5, "0.3 A", false},
      {0.7, 1.0, "0.7 A", false},
      {0.71, 1.0, "0.71 A", false},
      {-0.3, -0.5, "-0.3 A", false},
      {-0.71, -0.71 / 0.6, "-0.71 A", false},
      {0.12345, 0.123 / 0.6, "0.123 A", false},
      {0.0, 0.0, "0 A", false},
      {0.73, 80.0, "0 A", true},
      {-0.75, -80.0, "0 A", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amperes);
    auto meter = std::make_shared<ElecAmpereMeter>();
    add(meter, 300, 300);
    ASSERT_NEAR(meter->range(), 0.6, 0.0);
    meter->setWorkElec(c.amperes);
    EXPECT_EQ(meter->isDamage, c.burns);
    if (c.burns) {
      EXPECT_NEAR(meter->needleTarget(), qDegreesToRadians(c.needle), 1e-12);
      EXPECT_TRUE(meter->animation->visible());
    } else {
      EXPECT_NEAR(meter->needleTarget(), c.needle * meter->maxAngle, 1e-12);
    }
    // A burnt meter shows 0 A at once, before the circuit has been solved again.
    EXPECT_EQ(meter->title->text(), QString::fromUtf8(c.reading));
    // The tween carries the needle there in half a second; a burnt meter's re-solve 10 ms
    // later hands it 0 A and sends it back.
    wait(0.05);
    // Outlasts the tween back to zero that a burnt meter begins during the short wait before.
    wait(0.6);
    EXPECT_NEAR(meter->line->rotation(), meter->needleTarget(), 1e-9);
  }
}

// The angle is ready once the meter is built, so it needs no place on the bench. The pivot lies
// 190 - 85 = 105 below the top of the scale picture and 80 from either side, which gives about
// 37.3 degrees.
TEST_F(MetersTest, NeedleFullScaleIsHalfTheAngleTheScaleSubtendsAtThePivot) {
  auto meter = std::make_shared<ElecAmpereMeter>();
  // Pivot (120, 190), scale picture 160 wide with its top at 85: atan(80 / 105).
  EXPECT_NEAR(meter->maxAngle, std::atan2(80.0, 105.0), 1e-12);
  EXPECT_EQ(meter->line->x(), 120.0);
  EXPECT_EQ(meter->limit->width(), 160.0);
  EXPECT_EQ(meter->rangeLabel->text(), "0~0.6A");
}

TEST_F(MetersTest, ARangeOfZeroOrLessOrNoNumberIsRefusedSoTheNeedleStaysFinite) {
  auto meter = std::make_shared<ElecAmpereMeter>();
  add(meter, 300, 300);
  // A range other than the starting 0.6 A, so that keeping the old range can be told from falling
  // back to the first one.
  meter->deassignData({3});
  for (const double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(bad);
    meter->deassignData({bad});
    EXPECT_EQ(meter->range(), 3.0);
    EXPECT_EQ(meter->rangeLabel->text(), "0~3A");
    // Zero current on a range of zero would be 0 / 0, so this call would give a needle angle of
    // NaN if such a range got through.
    meter->setWorkElec(0.0);
    EXPECT_TRUE(std::isfinite(meter->needleTarget()));
    EXPECT_FALSE(meter->isDamage);
  }
}

TEST_F(MetersTest, ChangingTheRangeWithCurrentFlowingMovesTheNeedle) {
  // Two cells in series on a "2.5W,3V" lamp (3.6 ohms) with the meter: I = 3 / 3.6 = 0.833 A.
  auto a = cellAt(100, 100);
  auto b = cellAt(100, 400);
  auto lamp = lampAt(900, 300, 1);
  auto meter = std::make_shared<ElecAmpereMeter>();
  add(meter, 600, 700);
  // Set before solving, because 0.833 A would burn the meter on its starting 0.6 A range.
  meter->deassignData({3});
  wire(*a, "bposter1", *b, "bposter0");
  wire(*b, "bposter1", *meter, "bposter1");
  wire(*meter, "bposter0", *lamp, "bposter1");
  wire(*lamp, "bposter0", *a, "bposter0");
  solve(*a);
  // The current leaves cell a at its positive bposter0, runs through the lamp and enters the
  // meter at bposter0: it reads positive and swings right.
  EXPECT_EQ(meter->title->text(), "0.833 A");
  EXPECT_NEAR(meter->needleTarget(), 0.833 / 3 * meter->maxAngle, 1e-12);
  // No solve() follows: the change of range alone moves the needle from 0.833 / 3 = 0.278 to 0.833
  // / 15 = 0.056 of maxAngle.
  meter->deassignData({15});
  EXPECT_NEAR(meter->needleTarget(), 0.833 / 15 * meter->maxAngle, 1e-12);
  EXPECT_EQ(meter->numIndex(), 2u);
}

TEST_F(MetersTest, ABurntNeedleAmmeterOpensItsLoopShowsTheHintAndReadsAgainAfterRepair) {
  auto a = cellAt(100, 100);
  auto b = cellAt(100, 400);
  auto lamp = lampAt(900, 300, 1);  // 3.6 ohms, rated 3 V
  auto meter = std::make_shared<ElecAmpereMeter>();
  add(meter, 600, 700);
  wire(*a, "bposter1", *b, "bposter0");
  wire(*b, "bposter1", *meter, "bposter0");
  wire(*meter, "bposter1", *lamp, "bposter0");
  wire(*lamp, "bposter1", *a, "bposter0");
  // The count tells two solves apart: the one the test asks for and the one the burn-out starts
  // later. Between them the meter is already damaged while the lamp still holds the state of the
  // first solve.
  const long long before = circuit->fullPassCount();
  solve(*a);
  // The current enters the meter at bposter1: -0.833 A, 1.39 times the 0.6 A range, burns it
  // toward the left.
  EXPECT_TRUE(meter->isDamage);
  EXPECT_NEAR(meter->needleTarget(), qDegreesToRadians(-80.0), 1e-12);
  EXPECT_TRUE(lamp->valid) << "the re-solve waits 10 ms, outside the solve";
  EXPECT_EQ(circuit->fullPassCount(), before + 1);
  wait(0.02);
  EXPECT_EQ(circuit->fullPassCount(), before + 2);
  EXPECT_FALSE(lamp->valid);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
  EXPECT_EQ(meter->title->text(), "0 A");
  wait(0.6);
  EXPECT_NEAR(meter->line->rotation(), 0.0, 1e-9);
  EXPECT_NE(meter->tisi()->parent(), nullptr);

  // The panel puts the wider range first, then repairs.
  meter->deassignData({3});
  // The repair solves at once, without a wait. On the old range the 0.833 A would burn the meter
  // again; on 3 A it is read.
  meter->repairE();
  EXPECT_FALSE(meter->isDamage);
  EXPECT_EQ(meter->tisi()->parent(), nullptr);
  EXPECT_FALSE(meter->animation->visible());
  EXPECT_TRUE(lamp->valid);
  EXPECT_EQ(meter->title->text(), "-0.833 A");
}

TEST_F(MetersTest, ARestoredBurntNeedleAmmeterStaysBurntAndSilentWithItsRange) {
  auto meter = std::make_shared<ElecAmpereMeter>();
  add(meter, 300, 300);
  // Index 3 stands for the 100 A range. A restored burn-out brings up the hint straight away,
  // where a live one shows it only after its animation.
  meter->setData({{"uid", "m1"}, {"isDamage", true}, {"numIndex", 3}});
  EXPECT_EQ(meter->range(), 100.0);
  EXPECT_TRUE(meter->isDamage);
  EXPECT_NE(meter->tisi()->parent(), nullptr);
  EXPECT_FALSE(meter->animation->isPlaying());
  const auto record = meter->getData();
  EXPECT_EQ(record.value("numIndex").toUInt(), 3u);
  EXPECT_EQ(record.value("isDamage").toBool(), true);
}

// ---- School ammeter ----

TEST_F(MetersTest, SchoolAmmeterReadsCutToTwoDecimalsAndBurnsAtFullScaleOnEachRange) {
  // The bars carry the same current through 0.01 and 0.04 ohm, so 0.02345 V and 0.0938 V both mean
  // 2.345 A. With nothing on bar2_ the pointer stands at amperes / 0.46 less pi / 7.5, otherwise
  // the divisor is 2.38. The text is cut downwards, so 0.456 shows 0.45 and -0.199 shows -0.2,
  // while the pointer uses the uncut value. On the small range 0.61 and -0.21 A burn the meter, on
  // the large one 3.01 and -1.01 A.
  struct Case {
    double bar1Volts;
    double bar2Volts;
    const char* reading;
    double pointer;  // radians; NaN: burns
  } cases[] = {
      {0.00456, 0.0, "0.45 A", 0.456 / 0.46 - M_PI / 7.5},
      {0.00599, 0.0, "0.59 A", 0.599 / 0.46 - M_PI / 7.5},
      {-0.00199, 0.0, "-0.2 A", -0.199 / 0.46 - M_PI / 7.5},
      {0.0061, 0.0, "0 A", NAN},
      {-0.0021, 0.0, "0 A", NAN},
      {0.02345, 0.0938, "2.34 A", 2.345 / 2.38 - M_PI / 7.5},
      {0.02995, 0.1198, "2.99 A", 2.995 / 2.38 - M_PI / 7.5},
      {0.0301, 0.1204, "0 A", NAN},
      {-0.0101, -0.0404, "0 A", NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading);
    SCOPED_TRACE(c.bar1Volts);
    auto meter = std::make_shared<InlandAmpereMeter>();
    add(meter, 300, 300);
    // The voltages a solve would leave on the bars are written by hand; caculateBranchOver() then
    // turns them into a reading and pointer angle, or into a burn-out.
    meter->bar1_->tempPower = c.bar1Volts;
    meter->bar2_->tempPower = c.bar2Volts;
    const long long before = circuit->fullPassCount();
    meter->caculateBranchOver();
    EXPECT_EQ(meter->title->text(), QString::fromLatin1(c.reading));
    const bool burns = std::isnan(c.pointer);
    EXPECT_EQ(meter->isDamage, burns);
    // The current of either range passes through bar1_, so breaking this one bar opens the meter.
    EXPECT_EQ(meter->bar1_->isBreak, burns);
    if (!burns) {
      EXPECT_NEAR(meter->pointerTarget(), c.pointer, 1e-12);
    }
    // A burn-out never re-enters the engine from inside the call; it re-solves 10 ms later.
    EXPECT_EQ(circuit->fullPassCount(), before);
    wait(0.02);
    EXPECT_EQ(circuit->fullPassCount(), before + (burns ? 1 : 0));
  }
}

TEST_F(MetersTest, SchoolAmmeterInACircuitMeasuresEachTerminalsCurrentAndItsResistance) {
  // A cell on a 5 ohm resistor through the common and one range terminal.
  struct Case {
    const char* terminal;
    double meterOhms;
  } cases[] = {{"bposter1", 0.01}, {"bposter2", 0.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    // Removes the previous row's circuit, so the new cell and meter are solved alone.
    bench->equipment->removeChildren();
    auto cell = cellAt(100, 100);
    auto resistor = std::make_shared<ElecResistance>();
    add(resistor, 900, 200);
    resistor->deassignData({5});
    auto meter = std::make_shared<InlandAmpereMeter>();
    add(meter, 500, 600);
    wire(*cell, "bposter0", *meter, "bposter0");
    wire(*meter, c.terminal, *resistor, "bposter0");
    wire(*resistor, "bposter1", *cell, "bposter1");
    solve(*cell);
    // Three wires and the cell make the 4 links; the bposter2 path takes both bars, 0.01 + 0.04
    // ohm, and one link more. That gives about 0.2994 A and 0.2970 A, so both rows are cut to
    // 0.29.
    const double amperes = 1.5 / (5.0 + c.meterOhms + 4 * kLink + (c.meterOhms > 0.01 ? kLink : 0));
    const double cut = std::floor(amperes * 100.0) / 100.0;
    EXPECT_EQ(meter->title->text(), QString::number(cut) + " A");
    EXPECT_EQ(meter->title->text(), "0.29 A");
    // The text has lost its further decimals, so the full current is taken from the voltage across
    // bar1_ and its 0.01 ohm.
    EXPECT_NEAR(meter->bar1_->tempPower / 0.01, amperes, 1e-9);
    EXPECT_FALSE(meter->isDamage);
  }
}

TEST_F(MetersTest, SchoolAmmeterBurntInACircuitOffersTheRepairPanelUntilRepaired) {
  // 1.5 V on a 0.6 ohm resistor: 2.45 A, far beyond the 0.6 A terminal.
  auto cell = cellAt(100, 100);
  auto resistor = std::make_shared<ElecResistance>();
  add(resistor, 900, 200);
  auto meter = std::make_shared<InlandAmpereMeter>();
  add(meter, 500, 600);
  EXPECT_EQ(meter->getPropertySetClassName(),
            "cn.com.kivrel.physics.view.property::MinPropertySet");
  wire(*cell, "bposter0", *meter, "bposter0");
  const auto lowRange = wire(*meter, "bposter1", *resistor, "bposter0");
  wire(*resistor, "bposter1", *cell, "bposter1");
  solve(*cell);
  EXPECT_TRUE(meter->isDamage);
  // The panel's name is worked out from the damage when asked for: the same meter named the plain
  // panel before the solve and names it again after the repair.
  EXPECT_EQ(meter->getPropertySetClassName(), "experimentalApparatus::InlandStaticElectrySet");
  wait(0.02);
  EXPECT_FALSE(resistor->valid);
  // Thrown over in 0.5 s, back to the zero mark in 0.2 s.
  wait(0.6);
  // The waits add up to 0.92 s and so outlast both movements, 0.7 s together.
  wait(0.3);
  EXPECT_NE(meter->tisi()->parent(), nullptr);
  EXPECT_NEAR(meter->zhen->rotation(), InlandAmpereMeter::ZERO_MARK, 1e-9);

  // Rewired to the 3 A terminal and repaired: it reads 1.5 / 0.65 = 2.30 A.
  lowRange->removeFromParent();
  wire(*meter, "bposter2", *resistor, "bposter0");
  meter->repairE();
  EXPECT_FALSE(meter->isDamage);
  EXPECT_FALSE(meter->bar1_->isBreak);
  EXPECT_EQ(meter->tisi()->parent(), nullptr);
  EXPECT_EQ(meter->title->text(), "2.3 A");
  EXPECT_EQ(meter->getPropertySetClassName(),
            "cn.com.kivrel.physics.view.property::MinPropertySet");
}

TEST_F(MetersTest, ARestoredBurntSchoolAmmeterIsOpenWithItsPointerThrownOver) {
  auto meter = std::make_shared<InlandAmpereMeter>();
  add(meter, 300, 300);
  // A restored burn-out leaves the pointer at 80 degrees, where a live one returns it to the zero
  // mark. The bar is open as soon as the record is read, but the pointer still has to travel,
  // hence the wait below.
  meter->setData({{"uid", "s1"}, {"isDamage", true}});
  EXPECT_TRUE(meter->isDamage);
  EXPECT_TRUE(meter->bar1_->isBreak);
  EXPECT_NE(meter->tisi()->parent(), nullptr);
  EXPECT_EQ(meter->animation->currentFrame(), 0);
  wait(0.7);
  EXPECT_NEAR(meter->zhen->rotation(), qDegreesToRadians(80.0), 1e-9);
}

// ---- Multimeter ----

TEST(MultimeterDialTest, ReleasedAnglesSnapToTheNearestPositionEarlierOnATie) {
  // Positions lie 18 degrees apart, and earlier on a tie means earlier in DIAL, not the smaller
  // angle: 243 is midway between 234 and 252 and lands on 252, while 261 is midway between 252 and
  // 270 and lands on 252 too. Near the full turn the change from 342 to 0 comes at 352. Negative
  // targets wrap round, so -100 counts as 260 and lands on 252.
  struct Case {
    double target;  // the dial angle less 90 degrees
    double lands;
  } cases[] = {{261.0, 252.0}, {260.9, 252.0}, {261.1, 270.0}, {351.9, 342.0}, {352.0, 0.0},
               {-8.0, 0.0},    {8.9, 0.0},     {9.0, 0.0},     {9.1, 18.0},    {243.0, 252.0},
               {242.9, 234.0}, {90.0, 90.0},   {170.0, 162.0}, {-100.0, 252.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // The dial's own angle lies in (-180, 180].
    double dial = std::remainder(c.target + 90.0, 360.0);
    if (dial <= -180.0) dial += 360.0;
    const int index = UniversalMetre::positionFor(dial);
    EXPECT_EQ(UniversalMetre::DIAL[static_cast<size_t>(index)].angle, c.lands);
  }
}

TEST(MultimeterDialTest, BubbleTextsAreTheFullScaleInTheShownUnit) {
  // The value stands above its unit on a second line and is scaled to that unit, so a full scale
  // of 0.2 V is written as 200 mV. The index is the place in DIAL, which runs from voltages
  // through currents to resistances.
  struct Case {
    int index;
    const char* text;
  } cases[] = {{0, "200\nmV"}, {2, "2\nV"},     {5, "1000\nV"},  {6, "750\nV"},
               {8, "200\nuA"}, {9, "2\nmA"},    {11, "200\nmA"}, {13, "10\nA"},
               {14, "20\nMΩ"}, {16, "200\nKΩ"}, {19, "200\nΩ"}};
  for (const Case& c : cases) {
    EXPECT_EQ(UniversalMetre::bubbleText(UniversalMetre::DIAL[static_cast<size_t>(c.index)]),
              QString::fromUtf8(c.text));
  }
}

// Keeps the cells and lamps of MetersTest and adds a way to set the dial without a touch.
class MultimeterTest : public MetersTest {
 protected:
  // Sets the dial as a release at the position would, and lets the colour follow.
  void dialTo(UniversalMetre& meter, int index) {
    // The stored angle is the position plus 90 degrees, folded into (-180, 180]: 288 gives 378 and
    // then 18. It has to be set before change_type(), which takes the mode from it.
    meter.angle = UniversalMetre::DIAL[static_cast<size_t>(index)].angle + 90.0;
    if (meter.angle > 180.0) meter.angle -= 360.0;
    meter.change_type();
    wait(0.02);
  }
};

TEST_F(MultimeterTest, ACellOnItsOwnReadsItsVoltageAtEveryVoltagePosition) {
  // The reading is in the unit of the position and is not limited to full scale: 1.5 V reads
  // 1500.0000 on the 200 mV position. The circuit is wired once for all rows, so turning the dial
  // must be enough to refresh the reading.
  struct Case {
    int index;
    const char* reading;
  } cases[] = {{0, "1500.0000"}, {2, "1.5000"}, {3, "1.5000"}, {6, "1.5000"}, {7, "1.5000"}};
  auto cell = cellAt(100, 100);
  auto meter = std::make_shared<UniversalMetre>();
  add(meter, 700, 300);
  wire(*cell, "bposter0", *meter, "bposter0");
  wire(*meter, "bposter1", *cell, "bposter1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    dialTo(*meter, c.index);
    EXPECT_EQ(meter->mode(), 0);
    EXPECT_EQ(meter->category(), "多用电表");
    EXPECT_EQ(meter->readingText(), QString::fromLatin1(c.reading));
    EXPECT_EQ(meter->readingColour(), UniversalMetre::VOLT_COLOUR);
  }
}

TEST_F(MultimeterTest, InSeriesWithALampItReadsTheCurrentInItsUnit) {
  // 1.5 V on the "0.75W,2.5V" lamp (25/3 ohms): 0.18 A.
  auto cell = cellAt(100, 100);
  auto lamp = lampAt(900, 300, 0);
  auto meter = std::make_shared<UniversalMetre>();
  add(meter, 500, 700);
  wire(*cell, "bposter0", *meter, "bposter0");
  wire(*meter, "bposter1", *lamp, "bposter0");
  wire(*lamp, "bposter1", *cell, "bposter1");
  struct Case {
    int index;
    double multiplier;
  } cases[] = {{11, 1000.0}, {12, 1.0}, {9, 1000.0}};
  // The 5 links are three wires, the cell and the meter itself. They lower the current from 0.18 A
  // to about 0.17999989 A, which shows in the fourth decimal once it is written in milliamperes.
  const double amperes = 1.5 / (25.0 / 3.0 + 5 * kLink);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    dialTo(*meter, c.index);
    EXPECT_EQ(meter->mode(), 1);
    EXPECT_EQ(meter->readingText(), QString::number(amperes * c.multiplier, 'f', 4));
    EXPECT_EQ(meter->readingColour(), UniversalMetre::AMPERE_COLOUR);
  }
  // Holds for the last row, the 2 mA position: about 179.99989 mA is far above its full scale and
  // is still shown, rounded to four decimals.
  EXPECT_EQ(meter->readingText(), "179.9999");  // 0.18 A less the meter's and wires' share
  EXPECT_TRUE(lamp->valid);
}

TEST_F(MultimeterTest, AtTwoKiloOhmsAcrossAThousandOhmResistorItReadsOne) {
  auto resistor = std::make_shared<ElecResistance>();
  add(resistor, 900, 200);
  resistor->deassignData({1000});
  auto meter = std::make_shared<UniversalMetre>();
  add(meter, 500, 600);
  wire(*meter, "bposter0", *resistor, "bposter0");
  wire(*resistor, "bposter1", *meter, "bposter1");
  // There is no cell in this loop: in resistance mode the meter's category becomes power. The 1000
  // ohms read 1.0000 in kilo-ohms here and 1000.0000 in ohms at the next position, even though
  // that one's full scale is 200.
  dialTo(*meter, 18);
  EXPECT_EQ(meter->mode(), 2);
  EXPECT_EQ(meter->category(), "power");
  EXPECT_EQ(meter->readingText(), "1.0000");
  EXPECT_EQ(meter->readingColour(), UniversalMetre::OHM_COLOUR);
  dialTo(*meter, 19);
  EXPECT_EQ(meter->readingText(), "1000.0000");
}

TEST_F(MultimeterTest, CurrentModeAcrossACellShortsIt) {
  auto cell = cellAt(100, 100);
  auto meter = std::make_shared<UniversalMetre>();
  add(meter, 700, 300);
  wire(*cell, "bposter0", *meter, "bposter0");
  wire(*meter, "bposter1", *cell, "bposter1");
  // This is the 10 A position. Only the two wires, the cell and the meter limit the current, and
  // the reading is shown in full however far it exceeds the scale.
  dialTo(*meter, 13);
  // Four parts of 0.000001 ohm each: 375000 A.
  EXPECT_EQ(meter->readingText(), QString::number(1.5 / (4 * kLink), 'f', 4));
  EXPECT_GT(meter->readingText().toDouble(), 370000.0);
}

TEST_F(MultimeterTest, OutOfAnyCircuitItReadsZeroAndPlacingItSetsVoltageMode) {
  auto meter = std::make_shared<UniversalMetre>();
  // The category differs until the meter is placed; adding it to the bench is what puts it in
  // voltage mode. With no circuit to measure the reading is a bare 0, without the four decimals.
  EXPECT_EQ(meter->category(), "voltage表");
  add(meter, 700, 300);
  EXPECT_EQ(meter->mode(), 0);
  EXPECT_EQ(meter->category(), "多用电表");
  EXPECT_EQ(meter->readingText(), "0");
  EXPECT_EQ(meter->mstext->text(), "100\nA");
}

TEST_F(MultimeterTest, TurningTheDialByTouchSnapsItAndShowsTheBubble) {
  auto meter = std::make_shared<UniversalMetre>();
  add(meter, 700, 300);
  // The dial starts at 252 degrees, rotated by 342; a touch turned by 36 degrees clockwise
  // about the dial centre ends near 288 degrees: the 2 V position.
  const QPointF centre = meter->rotationButton->localToGlobal(QPointF(0, 0));
  // A point 50 from the dial's centre. The y axis points down, so -90 degrees is the top and
  // growing angles run clockwise.
  const auto at = [&](double degrees) {
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(50 * std::cos(a), 50 * std::sin(a));
  };
  down(at(-90));
  // While the dial is held, the meter must not be dragged along with the finger; the release
  // allows dragging again.
  EXPECT_TRUE(meter->cannotSystemDrag());
  // Six moves of 6.5 degrees make 39 in all. From 252 that leads to 291, which is nearer to 288
  // than to 306, so the release snaps back by 3 degrees.
  for (int step = 1; step <= 6; ++step) move(at(-90 + 6.5 * step));
  up(at(-90 + 39));
  EXPECT_FALSE(meter->cannotSystemDrag());
  EXPECT_EQ(meter->position().angle, 288.0);
  EXPECT_NEAR(meter->rotationButton->rotation(), qDegreesToRadians(288.0 + 90.0 - 360.0), 1e-9);
  // The text is turned against the dial by the same amount, -18 degrees against 18, so the two
  // turns cancel out.
  EXPECT_NEAR(meter->mstext->rotation(), -meter->rotationButton->rotation(), 1e-9);
  EXPECT_EQ(meter->mstext->text(), "2\nV");
  wait(0.6);
  EXPECT_NEAR(meter->bubble->alpha(), 1.0, 1e-9);
  // The bubble stays for a while before it fades; this wait and the next together cover the stay
  // and the fade.
  wait(2.0);
  wait(0.6);
  EXPECT_NEAR(meter->bubble->alpha(), 0.0, 1e-9);
}

TEST_F(MultimeterTest, ARestoredDialSnapsToItsPositionAndMode) {
  auto meter = std::make_shared<UniversalMetre>();
  add(meter, 700, 300);
  // Both saved values hold 126 + 90 degrees folded to -144, rotation in radians and angle in
  // degrees. setData() settles position and mode by itself, with no call of change_type() from the
  // test, and getData() writes the same pair back.
  meter->setData({{"uid", "u1"},
                  {"rotation", qDegreesToRadians(126.0 + 90.0 - 360.0)},
                  {"angle", 126.0 + 90.0 - 360.0}});
  EXPECT_EQ(meter->position().angle, 126.0);
  EXPECT_EQ(meter->mode(), 1);
  const auto record = meter->getData();
  EXPECT_NEAR(record.value("angle").toDouble(), -144.0, 1e-9);
  EXPECT_NEAR(record.value("rotation").toDouble(), qDegreesToRadians(-144.0), 1e-9);
}

}  // namespace
