// The motor model, the rectangular coil and the swinging conductor: what each does with the
// voltage across it, the motor's balance pictures at any frame rate and its hand turning, on a
// bench with the real atlases and a recording circuit engine.

#include <cmath>

#include "experimentalApparatus/ElecMagnetTool/ElectriMotorElectri.h"
#include "experimentalApparatus/ElecMagnetTool/ElectromagneticMode.h"
#include "experimentalApparatus/ElecMagnetTool/RectCoidElectri.h"
#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using experimentalApparatus::ElecMagnetTool::ElectriMotorElectri;
using experimentalApparatus::ElecMagnetTool::ElectromagneticMode;
using experimentalApparatus::ElecMagnetTool::RectCoidElectri;

class CurrentInFieldTest : public electest::ElecBench {
 protected:
  template <class T>
  std::shared_ptr<T> put(double x = 400, double y = 300) {
    auto a = std::make_shared<T>();
    add(a, x, y);
    return a;
  }
  void frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) {
      clock->advance(qint64(seconds * 1000));
      stage->advanceFrame(seconds);
    }
  }
};

TEST_F(CurrentInFieldTest, TheMotorHasPicturesPastBothBalancePicturesAndStartsStopped) {
  auto motor = put<ElectriMotorElectri>();
  EXPECT_GT(motor->pictureCount(), ElectriMotorElectri::NEGATIVE_REST);
  EXPECT_EQ(motor->shownPicture(), 0);
  EXPECT_EQ(motor->index, 0);
  EXPECT_FALSE(motor->coilPlaying());
  EXPECT_EQ(motor->Resistance, 0.000001);
  EXPECT_EQ(motor->Power, 0.0);
  frames(30);
  EXPECT_EQ(motor->shownPicture(), 0);
}

struct MotorCase {
  int from;
  double volts;
  int rest;
  bool wraps;  // passes the last picture on the way
};

class MotorRestTest : public CurrentInFieldTest,
                      public ::testing::WithParamInterface<std::tuple<MotorCase, double>> {};

TEST_P(MotorRestTest, ADrivenCoilTurnsForwardsAndComesToRestOnItsBalancePictureAtAnyFrameRate) {
  const auto [c, frameSeconds] = GetParam();
  auto motor = put<ElectriMotorElectri>();
  motor->center->setCurrentFrame(c.from);
  motor->setWorkPower(c.volts);
  EXPECT_EQ(motor->index, c.volts > 0 ? 1 : 2);
  bool wrapped = false;
  int last = motor->shownPicture();
  for (int i = 0; i < 200 && motor->coilPlaying(); ++i) {
    frames(1, frameSeconds);
    if (motor->shownPicture() < last) wrapped = true;
    last = motor->shownPicture();
  }
  EXPECT_FALSE(motor->coilPlaying());
  EXPECT_EQ(motor->shownPicture(), c.rest);
  EXPECT_EQ(wrapped, c.wraps);
  frames(20, frameSeconds);
  EXPECT_EQ(motor->shownPicture(), c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MotorRestTest,
    ::testing::Combine(::testing::Values(MotorCase{0, 1.5, 7, false}, MotorCase{20, 1.5, 7, true},
                                         MotorCase{21, 3, 7, true}, MotorCase{7, 1.5, 7, false},
                                         MotorCase{7, -1.5, 21, false},
                                         MotorCase{22, -0.2, 21, true},
                                         MotorCase{3, 1e-9, 7, false}),
                       // 60, 30 and 24 frames a second, and a frame of a third of a second.
                       ::testing::Values(1.0 / 60.0, 1.0 / 30.0, 1.0 / 24.0, 1.0 / 3.0)));

TEST_F(CurrentInFieldTest, TheMotorPausesWhereItIsWithoutVoltageAndTurnsOnWhenTheSignChanges) {
  auto motor = put<ElectriMotorElectri>();
  motor->setWorkPower(2);
  frames(3);
  const int at = motor->shownPicture();
  EXPECT_EQ(at, 3);
  motor->setWorkPower(0);
  EXPECT_EQ(motor->index, 0);
  frames(10);
  EXPECT_EQ(motor->shownPicture(), at);
  motor->setWorkPower(2);
  frames(10);
  EXPECT_EQ(motor->shownPicture(), 7);
  // A repeated positive voltage leaves it resting.
  motor->setWorkPower(2);
  frames(10);
  EXPECT_EQ(motor->shownPicture(), 7);
  motor->setWorkPower(-2);
  frames(14);
  EXPECT_EQ(motor->shownPicture(), 21);
  EXPECT_FALSE(motor->coilPlaying());
}

TEST_F(CurrentInFieldTest, HandTurningStepsOnePicturePerMoveAndWrapsBothWays) {
  auto motor = put<ElectriMotorElectri>();
  const int count = motor->pictureCount();
  const QPointF inside = motor->btn->localToGlobal({100, 75});
  // A whole-number x: the motor keeps the touch's x cut to a whole number.
  const QPointF start(std::round(inside.x()), inside.y());
  down(start);
  EXPECT_TRUE(motor->cannotSystemDrag());
  EXPECT_FALSE(motor->stat);
  // Leftwards: forwards through every picture, the last included, round to the first.
  double x = start.x();
  for (int i = 1; i <= count; ++i) {
    x -= 1;
    move({x, start.y()});
    ASSERT_EQ(motor->shownPicture(), i % count) << i;
  }
  // No horizontal movement: nothing.
  move({x, start.y() + 5});
  EXPECT_EQ(motor->shownPicture(), 0);
  // Rightwards: backwards, from the first to the last.
  x = std::floor(x) + 1.5;
  move({x, start.y()});
  EXPECT_EQ(motor->shownPicture(), count - 1);
  up({x, start.y()});
  EXPECT_TRUE(motor->stat);
  EXPECT_FALSE(motor->cannotSystemDrag());
  // Released with no voltage it stays on the picture it shows.
  frames(10);
  EXPECT_EQ(motor->shownPicture(), count - 1);
}

TEST_F(CurrentInFieldTest, ADrivenCoilTurnedByHandPassesItsBalanceAndRestsThereOnRelease) {
  auto motor = put<ElectriMotorElectri>();
  motor->setWorkPower(1);
  frames(20);
  ASSERT_EQ(motor->shownPicture(), 7);
  const QPointF start = motor->btn->localToGlobal({100, 75});
  down(start);
  // Turning on by hand: the coil plays on past its balance picture while the hand is on it.
  move({start.x() - 2, start.y()});
  EXPECT_EQ(motor->shownPicture(), 8);
  frames(5);
  EXPECT_EQ(motor->shownPicture(), 8);  // it was resting: hand turning does not start it
  up({start.x() - 2, start.y()});
  EXPECT_TRUE(motor->coilPlaying());
  int seen = 0;
  for (int i = 0; i < 100 && motor->coilPlaying(); ++i) {
    frames(1);
    ++seen;
  }
  EXPECT_EQ(motor->shownPicture(), 7);
  EXPECT_EQ(seen, motor->pictureCount() - 1);
}

TEST_F(CurrentInFieldTest, TheRectangularCoilTurnsWhileCurrentFlowsAndItsArrowShowsTheDirection) {
  auto coil = put<RectCoidElectri>();
  EXPECT_EQ(coil->jiantou->numFrames(), 3);
  EXPECT_EQ(coil->jiantou->currentFrame(), RectCoidElectri::ARROW_NONE);
  EXPECT_FALSE(coil->cen->isPlaying());
  EXPECT_EQ(coil->Resistance, 1.0);
  EXPECT_EQ(coil->category(), "RectCoidElectri");
  // Everything lies in the inner container.
  EXPECT_EQ(coil->bposter0->parent().get(), coil->compnent.get());
  EXPECT_EQ(coil->cen->parent().get(), coil->compnent.get());
  struct Case {
    double volts;
    bool turns;
    int arrow;
  } cases[] = {{1.5, true, 0}, {-0.001, true, 1}, {0, false, 2}, {3, true, 0}, {-3, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volts);
    coil->setWorkPower(c.volts);
    frames(5);
    EXPECT_EQ(coil->cen->isPlaying(), c.turns);
    EXPECT_EQ(coil->jiantou->currentFrame(), c.arrow);
    if (!c.turns) {
      EXPECT_EQ(coil->cen->currentFrame(), 0);
    } else {
      EXPECT_NE(coil->cen->currentFrame(), 0);
    }
  }
  EXPECT_FALSE(coil->jiantou->isPlaying());
}

TEST_F(CurrentInFieldTest, TheSwingGoesOutByAFifthOfARadianPerVoltUpToFifteenDegrees) {
  const double bound = M_PI / 12;
  struct Case {
    double volts, rest;
  } cases[] = {{2, bound}, {-1, -0.2},     {20, bound}, {5000, bound},
               {-20, -bound}, {0.5, 0.1}, {0, 0.0}};
  auto swing = put<ElectromagneticMode>();
  EXPECT_EQ(swing->terminalOf("bposter0")->name, "lightPoster0");
  EXPECT_EQ(swing->terminalOf("bposter1")->name, "lightPoster1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volts);
    swing->setWorkPower(c.volts);
    for (int i = 0; i < 40; ++i) {
      frames(1);
      ASSERT_LE(std::fabs(swing->yaobaii->rotation()), bound + 1e-12);
    }
    EXPECT_NEAR(swing->yaobaii->rotation(), c.rest, 1e-9);
  }
}

TEST_F(CurrentInFieldTest, NothingOfTheMovingPartsIsSavedAndTheFrameWorkEndsOffTheBench) {
  auto motor = put<ElectriMotorElectri>();
  motor->setWorkPower(1);
  frames(4);
  const QVariantMap record = motor->getData();
  EXPECT_FALSE(record.contains("index"));
  auto copy = put<ElectriMotorElectri>(800, 300);
  copy->setData(record);
  EXPECT_EQ(copy->shownPicture(), 0);
  EXPECT_FALSE(copy->coilPlaying());

  ASSERT_TRUE(motor->frameStepRunning());
  const int at = motor->shownPicture();
  motor->realer.lock()->removeFromParent();
  EXPECT_FALSE(motor->frameStepRunning());
  frames(5);
  EXPECT_EQ(motor->shownPicture(), at);
}

}  // namespace
