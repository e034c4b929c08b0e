// The charged-body base: charge and induced number, what it shows, its passes and timer, the
// rotate handle and its record.

#include <cmath>

#include "FieldKit.h"
#include "platform/display/Stage.h"

namespace {

using experimentalApparatus::ElecMagnetTool::StaticElectriBC;
using fieldkit::FieldFixture;
using fieldkit::Plate;

TEST_F(FieldFixture, TheChargeIsHeldWithinPlusMinusOneHundred) {
  fieldkit::Plate p;
  for (const auto& [given, held] : std::vector<std::pair<double, double>>{
           {150, 100}, {-150, -100}, {99.94, 99.9}, {-0.25, -0.3}, {0.3, 0.3}, {1e300, 100}}) {
    p.setElecNum(given);
    EXPECT_DOUBLE_EQ(p.elecNum(), held) << given;
  }
  p.setElecNum(3);
  const QString label = p.labelText();
  const int dots = p.particleCount();
  p.setElecNumOnly(-150);
  EXPECT_DOUBLE_EQ(p.elecNum(), -100);
  // Stored only: nothing shown changes.
  EXPECT_EQ(p.labelText(), label);
  EXPECT_EQ(p.particleCount(), dots);
  EXPECT_DOUBLE_EQ(p.txtNum, 3);
}

struct ShowCase {
  double own;
  double induced;
  bool accepts;
  double shown;
  int particles;
  const char* label;
};

class ShowTest : public FieldFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTest, TheLargerOfChargeAndInducedNumberIsShown) {
  const ShowCase c = GetParam();
  fieldkit::Plate p;
  // Must come before the induced number is set, because a refusing body drops it.
  p.canCreateGanYingElec = c.accepts;
  p.setElecNumOnly(c.own);
  p.setGanNum(c.induced);
  // The two setters above are followed by an explicit refresh, since setElecNumOnly stores without
  // redrawing.
  p.freshDotFrom_elecNum();
  EXPECT_DOUBLE_EQ(p.txtNum, c.shown);
  EXPECT_EQ(p.particleCount(), c.particles);
  EXPECT_EQ(p.labelText(), QString::fromUtf8(c.label));
}

// The larger size wins and keeps its sign: -5 against 3 shows -5. With 2 against 3.46 the induced
// number is shown, cut to 3.4. The dots are the whole part of the size shown, at least one, so
// 57.9 gives 57 while 0.4 and even 0 give 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowTest,
    ::testing::Values(ShowCase{2, 3.46, true, 3.4, 3, "3.4"}, ShowCase{-5, 3, true, -5, 5, "-5"},
                      ShowCase{0.4, 0, false, 0.4, 1, "0.4"},
                      ShowCase{57.9, 0, false, 57.9, 57, "57.9"},
                      ShowCase{0, 250, true, 100, 100, "100"}, ShowCase{0, 0, false, 0, 1, "0"},
                      ShowCase{-0.25, 0, false, -0.3, 1, "-0.3"}, ShowCase{2, 0, false, 2, 2, "2"},
                      // A refusing body shows its own charge whatever it was given.
                      ShowCase{1, 9, false, 1, 1, "1"}));

// Rounding is downward, not toward zero: -0.04 is -0.4 tenths, which goes down to -1 tenth and
// reads -0.1, while 0.04 reads 0. A negative zero must lose its sign.
TEST(ChargedBodyTest, LabelsNeverShowMinusZero) {
  for (const auto& [value, text] : std::vector<std::pair<double, const char*>>{{-0.0, "0"},
                                                                               {-0.04, "-0.1"},
                                                                               {0.04, "0"},
                                                                               {-2.5, "-2.5"},
                                                                               {100, "100"},
                                                                               {-100, "-100"}}) {
    EXPECT_EQ(StaticElectriBC::numberText(value), QString::fromUtf8(text)) << value;
  }
}

TEST_F(FieldFixture, ARefusingBodyTakesNoInducedNumber) {
  fieldkit::Plate p(2);
  p.setGanNum(7);
  EXPECT_DOUBLE_EQ(p.ganNum(), 0);
  p.setGanYingElec(7);
  EXPECT_DOUBLE_EQ(p.ganNum(), 0);
  EXPECT_DOUBLE_EQ(p.txtNum, 2);
  p.canCreateGanYingElec = true;
  // 7.29 is cut to 7.2, which is larger than the plate's own 2 and so is shown. This setter
  // refreshes the display by itself.
  p.setGanYingElec(7.29);
  EXPECT_DOUBLE_EQ(p.ganNum(), 7.2);
  EXPECT_DOUBLE_EQ(p.txtNum, 7.2);
}

TEST_F(FieldFixture, APassFollows50MsAfterBuildingAndNeverAfterTheBodyIsGone) {
  const auto a = place(std::make_shared<Plate>(1), 100, 300, false);
  // Reaching the stage already asks for passes, so the timer's pass is counted from here.
  const int atArrival = field().passCount();
  EXPECT_GE(atArrival, 1);  // on reaching the stage
  // The two steps of 30 ms bracket the 50 ms delay: nothing yet at 30, one more pass by 60.
  advance(0.030);
  EXPECT_EQ(field().passCount(), atArrival);
  advance(0.030);
  EXPECT_EQ(field().passCount(), atArrival + 1);
  advance(1.0);
  EXPECT_EQ(field().passCount(), atArrival + 1);  // once only

  // A body made and dropped before its timer fires: the timer goes with it.
  std::weak_ptr<Plate> gone;
  {
    auto brief = std::make_shared<Plate>(3);
    gone = brief;
  }
  EXPECT_TRUE(gone.expired());
  advance(0.1);
  EXPECT_EQ(field().passCount(), atArrival + 1);
}

TEST_F(FieldFixture, ChargeAndRotationAfterARebuildFromTheRecord) {
  const auto a = place(std::make_shared<Plate>(0), 100, 300);
  a->setElecNum(12);
  a->compnent->setRotation(0.7);
  const QVariantMap record = a->getData();
  EXPECT_DOUBLE_EQ(record.value("rotation").toDouble(), 0.7);
  // The charge is left out of the record, so the rebuilt body has its starting charge of 0 and not
  // 12, while rotation and uid carry over.
  EXPECT_FALSE(record.contains("elecNum"));
  const auto rebuilt = std::make_shared<Plate>(0);
  rebuilt->setData(record);
  EXPECT_DOUBLE_EQ(rebuilt->compnent->rotation(), 0.7);
  EXPECT_DOUBLE_EQ(rebuilt->elecNum(), 0);
  EXPECT_EQ(rebuilt->uid, a->uid);
  // A record without a usable rotation leaves the body straight.
  const auto other = std::make_shared<Plate>(0);
  other->setData({{"rotation", "sideways"}});
  EXPECT_DOUBLE_EQ(other->compnent->rotation(), 0);
}

TEST_F(FieldFixture, TheStandardTouchAsksForPassesAndTheChargePointFollows) {
  const auto a = place(std::make_shared<Plate>(1), 100, 300);
  // Waits out the 50 ms timer so that only touches add to the count from here on.
  advance(0.1);
  const int before = field().passCount();
  stage->touchBegan(1, 120, 320);
  EXPECT_EQ(field().passCount(), before + 1);
  // The shell is moved by hand in place of the bench. The charge point is expected to follow on
  // the next touch move, keeping its offset of 20 each way: 200 + 20 and 300 + 20.
  a->realer.lock()->setPosition(200, 300);  // the bench moved the shell
  stage->touchMoved(1, 220, 320);
  EXPECT_EQ(field().passCount(), before + 2);
  EXPECT_EQ(a->elecPoint, QPointF(220, 320));
  stage->touchEnded(1, 220, 320);
  EXPECT_EQ(field().passCount(), before + 3);
  // A tool asks for nothing.
  a->isDragDownCheck = false;
  stage->touchBegan(1, 220, 320);
  stage->touchEnded(1, 220, 320);
  EXPECT_EQ(field().passCount(), before + 3);
}

// A body with a rotate handle at (100, 0) of its own coordinates.
class Turnable : public StaticElectriBC {
 public:
  Turnable() { init({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 0, true, QPointF(100, 0)); }
};

TEST_F(FieldFixture, TheRotateHandleTurnsByTheSweptAngleWithoutJumps) {
  const auto body = place(std::make_shared<Turnable>(), 500, 500);
  ASSERT_NE(body->rotateHandle(), nullptr);
  // Gives the stage point on a circle of radius 100 round the body at (500, 500), which is where
  // the handle travels. Since y grows downward, growing angles run clockwise.
  const auto at = [](double degrees) {
    const double r = degrees * M_PI / 180;
    return QPointF(500 + 100 * std::cos(r), 500 + 100 * std::sin(r));
  };
  stage->touchBegan(1, at(0).x(), at(0).y());
  // While the handle is held the body refuses the ordinary drag, so that turning does not also
  // move it; letting go lifts this again.
  EXPECT_TRUE(body->cannotSystemDrag());
  // Clockwise on the screen round to 179 degrees, then across the atan2 seam to -179.
  for (const double d : {60.0, 120.0, 179.0, 181.0}) stage->touchMoved(1, at(d).x(), at(d).y());
  // From 179 to 181 degrees atan2 jumps to -179, a raw difference of -358 that has to count as +2.
  // The rotation then reads 181 - 360 = -179.
  EXPECT_NEAR(body->compnent->rotation() * 180 / M_PI, -179, 1e-6);
  // Goes back over the seam: 11 degrees the other way from -179 is -190, which reads as 170.
  stage->touchMoved(1, at(170).x(), at(170).y());
  EXPECT_NEAR(body->compnent->rotation() * 180 / M_PI, 170, 1e-6);
  stage->touchEnded(1, at(170).x(), at(170).y());
  EXPECT_FALSE(body->cannotSystemDrag());
}

}  // namespace
