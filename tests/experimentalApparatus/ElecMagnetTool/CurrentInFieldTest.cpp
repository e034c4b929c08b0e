// The motor model, the rectangular coil, the swinging conductor, the rolling conductor on rails
// and the hanging conductor: what each does with the voltage across it, the motor's balance
// pictures and the rolling speed at any frame rate, the motor's hand turning, on a bench with the
// real atlases and a recording circuit engine.

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "experimentalApparatus/ElecMagnetTool/ElectriMotorElectri.h"
#include "experimentalApparatus/ElecMagnetTool/ElectromagneticMode.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetHSBoardElectri.h"
#include "experimentalApparatus/ElecMagnetTool/RectCoidElectri.h"
#include "experimentalApparatus/ElecMagnetTool/SupportHaveMagnet.h"
#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using experimentalApparatus::ElecMagnetTool::ElectriMotorElectri;
using experimentalApparatus::ElecMagnetTool::ElectromagneticMode;
using experimentalApparatus::ElecMagnetTool::MagnetHSBoardElectri;
using experimentalApparatus::ElecMagnetTool::RectCoidElectri;
using experimentalApparatus::ElecMagnetTool::SupportHaveMagnet;

// Bench shared by the tests below. A test puts a component on the bench, hands it a voltage with
// setWorkPower as the circuit would, runs frames and reads where the moving part stands. No
// circuit has to be wired for this.
class CurrentInFieldTest : public electest::ElecBench {
 protected:
  // Creates a component and adds it to the bench before returning it, because its frame work runs
  // while it is on the bench. Tests with two components pass a second position to keep them apart.
  template <class T>
  std::shared_ptr<T> put(double x = 400, double y = 300) {
    auto a = std::make_shared<T>();
    add(a, x, y);
    return a;
  }
  // Draws the stage, as a frame of the window does.
  void paint() {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // Declared after the image, so it is destroyed first and has finished painting before the
    // image goes.
    QPainter painter(&image);
    stage->paint(painter, QTransform::fromScale(0.03, 0.03));
  }
  // Runs n frames of the given length. The clock takes whole milliseconds, so a sixtieth of a
  // second is cut from 16.67 to 16, while the stage gets the exact length. Positions worked out
  // from n times seconds therefore hold for work driven by the stage's frames, not by the clock.
  void frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) {
      clock->advance(qint64(seconds * 1000));
      stage->advanceFrame(seconds);
    }
  }
};

TEST_F(CurrentInFieldTest, TheMotorHasPicturesPastBothBalancePicturesAndStartsStopped) {
  auto motor = put<ElectriMotorElectri>();
  // Both balance pictures must exist in the atlas; otherwise a driven coil would have no picture
  // to stop on.
  EXPECT_GT(motor->pictureCount(), ElectriMotorElectri::NEGATIVE_REST);
  EXPECT_EQ(motor->shownPicture(), 0);
  EXPECT_EQ(motor->index, 0);
  EXPECT_FALSE(motor->coilPlaying());
  EXPECT_EQ(motor->Resistance, 0.000001);
  EXPECT_EQ(motor->Power, 0.0);
  frames(30);
  EXPECT_EQ(motor->shownPicture(), 0);
}

// One run of the motor: the picture it starts from, the voltage, and the picture it must stop on,
// which is 7 for a positive voltage and 21 for a negative one. The coil turns forwards for either
// sign, so the sign chooses the resting picture and not the direction.
struct MotorCase {
  int from;
  double volts;
  int rest;
  bool wraps;  // passes the last picture on the way
};

class MotorRestTest : public CurrentInFieldTest,
                      public ::testing::WithParamInterface<std::tuple<MotorCase, double>> {};

// The start picture is set before the voltage, so the run begins from a known place. index then
// reads 1 for a positive and 2 for a negative voltage whatever its size, even when the coil
// already stands on its balance picture.
TEST_P(MotorRestTest, ADrivenCoilTurnsForwardsAndComesToRestOnItsBalancePictureAtAnyFrameRate) {
  const auto [c, frameSeconds] = GetParam();
  auto motor = put<ElectriMotorElectri>();
  motor->center->setCurrentFrame(c.from);
  motor->setWorkPower(c.volts);
  EXPECT_EQ(motor->index, c.volts > 0 ? 1 : 2);
  bool wrapped = false;
  int last = motor->shownPicture();
  // The limit of 200 frames turns a coil that never stops into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 200 && motor->coilPlaying(); ++i) {
    frames(1, frameSeconds);
    // Turning forwards, the number can drop only by passing the last picture. In each wrapping
    // case the rest lies below the start (20 to 7, 21 to 7, 22 to 21), so the drop shows even if
    // one long frame covers the whole way.
    if (motor->shownPicture() < last) wrapped = true;
    last = motor->shownPicture();
  }
  EXPECT_FALSE(motor->coilPlaying());
  EXPECT_EQ(motor->shownPicture(), c.rest);
  EXPECT_EQ(wrapped, c.wraps);
  frames(20, frameSeconds);
  EXPECT_EQ(motor->shownPicture(), c.rest);
}

// Seven runs at four frame lengths give 28 tests. The run from 7 at 1.5 V must not go round once
// more, the one from 21 at 3 V must leave the other sign's balance picture, and 1e-9 V shows that
// there is no threshold below which a voltage counts as none.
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
  // At 60 frames a second the coil advances one picture a frame, so three frames bring it from 0
  // to 3, short of its balance at 7.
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
  // The new sign moves the balance from 7 to 21. That is 14 pictures, so 14 frames are just
  // enough, and the coil must have stopped in the frame that reaches it.
  motor->setWorkPower(-2);
  frames(14);
  EXPECT_EQ(motor->shownPicture(), 21);
  EXPECT_FALSE(motor->coilPlaying());
}

// While the hand is on the coil, cannotSystemDrag is true and stat is false; both flip back on
// release. Each move compares the touch's x with the kept one and turns the coil by one picture,
// whatever the distance.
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
    // The remainder covers the wrap: after as many moves as there are pictures, i % count is 0 and
    // the first picture shows again.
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
  // From 8 forwards round to 7 is one picture less than a full turn, at one picture a frame. The
  // coil does not step back to the nearer side.
  EXPECT_EQ(seen, motor->pictureCount() - 1);
}

// One coil goes through the voltages in turn, so each case starts from the state the last one
// left. The arrow shows picture 0 for positive, 1 for negative and 2 for no voltage. Unlike the
// motor, which pauses where it is, this coil returns to picture 0 when the voltage goes.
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
  // The arrow is set to a picture and held there; if it played, it would run through the
  // directions by itself.
  EXPECT_FALSE(coil->jiantou->isPlaying());
}

// The rest angle is 0.2 x volts, held within pi / 12, about 0.262: 2 V would give 0.4 and stops at
// the bound, -1 V gives -0.2, and 0 V brings the swing back upright. The same swing runs through
// the table, so the step from 5000 V to -20 V crosses the whole range.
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
      // Checked in every frame and not just at rest, so a large voltage may not overshoot the
      // bound on the way. The 1e-12 allows for rounding.
      ASSERT_LE(std::fabs(swing->yaobaii->rotation()), bound + 1e-12);
    }
    EXPECT_NEAR(swing->yaobaii->rotation(), c.rest, 1e-9);
  }
}

// The record is taken at picture 4, in the middle of a run towards 7, so a copy that restored the
// movement would show it. The copy must stand at picture 0 and not play.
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
  // Taken off the bench in mid-run, with its voltage still on. The test's own pointer keeps the
  // motor alive, so the five frames that follow would carry it on to 7 if the frame work still
  // ran.
  motor->realer.lock()->removeFromParent();
  EXPECT_FALSE(motor->frameStepRunning());
  frames(5);
  EXPECT_EQ(motor->shownPicture(), at);
}

// A voltage and a frame length. The sign decides the end of the rails: 150 for positive, 400 for
// negative.
struct RollCase {
  double volts;
  double frameSeconds;
};

class RollingTest : public CurrentInFieldTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollingTest, TheConductorRollsAFifthOfAUnitPerVoltEverySixtiethOfASecondToTheEndOfTheRails) {
  const auto [volts, frameSeconds] = GetParam();
  auto rails = put<MagnetHSBoardElectri>();
  rails->setWorkPower(volts);
  EXPECT_EQ(rails->power, volts);
  // 6 units a second per volt (0.1 unit a frame at 60 frames a second), towards smaller x for a
  // positive voltage; checked on the way, before it reaches an end.
  const double speed = 6.0 * volts;
  // About half a second, in whole frames. At a third of a second this rounds 1.5 up to 2 frames,
  // so the expected place uses steps x frameSeconds and not 0.5: at 3 V that is 350 - 18 x 0.667 =
  // 338, against 341 at the other frame lengths. At 5000 V the clamp already gives the end, 150.
  const int steps = int(std::round(0.5 / frameSeconds));
  frames(steps, frameSeconds);
  EXPECT_NEAR(rails->conductor->x(), std::clamp(350.0 - speed * steps * frameSeconds, 150.0, 400.0),
              1e-6);
  // On to the end of the rails on its side, never past it.
  const double end = volts > 0 ? 150.0 : 400.0;
  // The limit is 200 seconds of running. The slowest case, 0.5 V, covers the 200 units to its end
  // at 3 units a second in about 67. The exact comparison requires the conductor to be set onto
  // the end itself, not merely near it.
  for (int i = 0; i < int(200 / frameSeconds) && rails->conductor->x() != end; ++i) {
    frames(1, frameSeconds);
    ASSERT_GE(rails->conductor->x(), 150.0);
    ASSERT_LE(rails->conductor->x(), 400.0);
  }
  EXPECT_EQ(rails->conductor->x(), end);
  frames(10, frameSeconds);
  EXPECT_EQ(rails->conductor->x(), end);
  // No voltage: it stays where it rests.
  rails->setWorkPower(0);
  frames(10, frameSeconds);
  EXPECT_EQ(rails->conductor->x(), end);
}

// The 5000 V cases would pass the end by far within a single frame, so they test the hold at both
// ends, at a short and at a long frame.
INSTANTIATE_TEST_SUITE_P(Table, RollingTest,
                         ::testing::Values(RollCase{3, 1.0 / 60.0}, RollCase{3, 1.0 / 30.0},
                                           RollCase{3, 1.0 / 24.0}, RollCase{3, 1.0 / 3.0},
                                           RollCase{-1.5, 1.0 / 60.0}, RollCase{-1.5, 1.0 / 24.0},
                                           RollCase{0.5, 1.0 / 30.0}, RollCase{5000, 1.0 / 60.0},
                                           RollCase{-5000, 1.0 / 3.0}));

TEST_F(CurrentInFieldTest, TheRollingConductorStartsAtRestAndKeepsItsPlaceWithoutVoltage) {
  auto rails = put<MagnetHSBoardElectri>();
  EXPECT_EQ(rails->conductor->x(), 350.0);
  EXPECT_EQ(rails->conductor->y(), 140.0);
  EXPECT_EQ(rails->Resistance, 1.0);
  EXPECT_EQ(rails->Power, 0.0);
  EXPECT_EQ(rails->category(), "worker");
  EXPECT_EQ(rails->terminalOf("bposter0")->name, "lightPoster0");
  EXPECT_EQ(rails->terminalOf("bposter1")->name, "lightPoster1");
  EXPECT_EQ(QPointF(rails->bposter1->x(), rails->bposter1->y()), QPointF(480, 260));
  EXPECT_EQ(rails->zuheCompArrMag.size(), 2u);
  frames(30);
  EXPECT_EQ(rails->conductor->x(), 350.0);
  // Half a second at 3 V, then the circuit opens: it stays where it got to.
  rails->setWorkPower(3);
  frames(30);
  // Half a second at 18 units a second is 9 units, 350 to 341. The later second at -3 V adds 18
  // and ends at 359, past the starting place.
  EXPECT_NEAR(rails->conductor->x(), 341.0, 1e-9);
  rails->setWorkPower(0);
  frames(30);
  EXPECT_NEAR(rails->conductor->x(), 341.0, 1e-9);
  // The other way round it rolls back.
  rails->setWorkPower(-3);
  frames(60);
  EXPECT_NEAR(rails->conductor->x(), 359.0, 1e-9);
}

// The rest is 268 + 100 x volts, held within 200 and 300. The limits are uneven about 268: 0.32 V
// just reaches the right one and -0.68 V the left one, while 0.5 V would give 318 and stops at
// 300. A positive voltage moves this conductor towards larger x, the opposite way to the one on
// rails.
TEST_F(CurrentInFieldTest, TheHangingConductorSwingsAHundredUnitsPerVoltBetweenItsLimits) {
  auto stand = put<SupportHaveMagnet>();
  EXPECT_EQ(stand->conductor->x(), 268.0);
  EXPECT_EQ(stand->conductor->y(), 335.0);
  EXPECT_EQ(stand->conductor->pivotX(), stand->conductor->width() / 2.0);
  EXPECT_EQ(stand->Resistance, 1.0);
  EXPECT_EQ(stand->category(), "SupportHaveMagnet");
  EXPECT_EQ(stand->terminalOf("bposter0")->name, "lightPoster0");
  EXPECT_EQ(stand->terminalOf("bposter1")->name, "lightPoster1");
  struct Case {
    double volts, rest;
  } cases[] = {{0.5, 300},  {-0.5, 218}, {-1, 200}, {0.2, 288}, {0, 268},
               {5000, 300}, {-20, 200},  {0.32, 300}, {-0.68, 200}, {-0.1, 258}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volts);
    stand->setWorkPower(c.volts);
    for (int i = 0; i < 40; ++i) {
      frames(1);
      const double x = stand->conductor->x();
      ASSERT_GE(x, 200.0);
      ASSERT_LE(x, 300.0);
      // Both leads run from their posts to the conductor wherever it is.
      ASSERT_EQ(stand->rope1->penPosition(), QPointF(x - 30, 335 + 80));
      ASSERT_EQ(stand->rope2->penPosition(), QPointF(x + 28, 335 + 10));
    }
    EXPECT_NEAR(stand->conductor->x(), c.rest, 1e-9);
  }
}

TEST_F(CurrentInFieldTest, TheLeadsAreDrawnAtCreationAndAStillConductorDrawsNothing) {
  auto stand = put<SupportHaveMagnet>();
  // Read before any frame has run, so the leads must already be drawn by the time the stand is on
  // the bench.
  EXPECT_EQ(stand->rope1->penPosition(), QPointF(238, 415));
  EXPECT_EQ(stand->rope2->penPosition(), QPointF(296, 345));
  auto rails = put<MagnetHSBoardElectri>(900, 300);
  frames(2);
  // Painting clears the repaint asked for by placing the parts. A request seen after the next
  // frames could then come only from the frames themselves.
  paint();
  frames(5);
  EXPECT_FALSE(stage->needsRepaint());
  // Each resting against its end.
  stand->setWorkPower(3);
  // Both voltages stay on while the conductors are held at their ends, so the frame work still
  // runs but changes nothing. It must not ask for a repaint in that state.
  rails->setWorkPower(300);
  frames(60);
  EXPECT_EQ(stand->conductor->x(), 300.0);
  EXPECT_EQ(rails->conductor->x(), 150.0);
  paint();
  frames(5);
  EXPECT_FALSE(stage->needsRepaint());
}

TEST_F(CurrentInFieldTest, TheRailsAndTheStandStartAtRestAfterARestoreAndStopTheirFrameWorkOffTheBench) {
  auto rails = put<MagnetHSBoardElectri>();
  auto stand = put<SupportHaveMagnet>(900, 300);
  rails->setWorkPower(2);
  stand->setWorkPower(-1);
  frames(20);
  auto railsCopy = put<MagnetHSBoardElectri>(400, 800);
  // By now the rails' conductor has moved 4 units, to 346, and the stand's has left 268. Neither
  // the place nor the voltage may reach the copies, and the five frames show that they do not
  // start moving either.
  railsCopy->setData(rails->getData());
  auto standCopy = put<SupportHaveMagnet>(900, 800);
  standCopy->setData(stand->getData());
  frames(5);
  EXPECT_EQ(railsCopy->conductor->x(), 350.0);
  EXPECT_EQ(railsCopy->power, 0.0);
  EXPECT_EQ(standCopy->conductor->x(), 268.0);

  ASSERT_TRUE(rails->frameStepRunning());
  ASSERT_TRUE(stand->frameStepRunning());
  const double at = rails->conductor->x();
  // The rails still have 2 V, which would move the conductor 2 units in the ten frames below if
  // its frame work went on.
  rails->realer.lock()->removeFromParent();
  stand->realer.lock()->removeFromParent();
  EXPECT_FALSE(rails->frameStepRunning());
  EXPECT_FALSE(stand->frameStepRunning());
  frames(10);
  EXPECT_EQ(rails->conductor->x(), at);
}

}  // namespace
