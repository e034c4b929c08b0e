// A pupil's magnetism lesson on the whole application: a bar magnet and a horseshoe magnet laid
// on the bench, compasses around them turning to the field, paper clips picked up by a pole,
// carried along with the magnet and left lying when the magnet is deleted. Every step is a
// touch on the stage.
//
// The stage is drawn after each step under the build folder (test-pictures/e2e_*.png).

#include <cmath>

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetBar.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetHorseShoe.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/PaperClip.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "physics/SceneMain.h"
#include "physics/services/IHeadingSource.h"
#include "platform/device/UncaughtErrors.h"
#include "simulation/MagneticField_Update.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;

class MagnetismEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  template <class T>
  std::shared_ptr<T> take(const char* name, QPointF drop) {
    return takeMagnetic<T>(name, drop);
  }
  static double degrees(const MagnetNeedle& c) { return c.needleRotation() * 180 / M_PI; }
  // `v` turned clockwise on the screen by `radians`.
  static QPointF turned(QPointF v, double radians) {
    return {v.x() * std::cos(radians) - v.y() * std::sin(radians),
            v.x() * std::sin(radians) + v.y() * std::cos(radians)};
  }
  // Takes the magnet's rotate handle and carries it round the magnet's origin by `by` degrees
  // (clockwise on the screen) in small steps.
  void turnByHandle(const StaticMagBC& magnet, double by) {
    const QPointF o = origin(magnet);
    const QPointF start = magnet.rotateHandle()->localToGlobal(QPointF(0, 0));
    const int steps = 12;
    down(start);
    QPointF at = start;
    for (int i = 1; i <= steps; ++i) {
      clock_->advance(16);
      at = o + turned(start - o, by * M_PI / 180 * i / steps);
      move(at);
      frames(1);
    }
    up(at);
    wait(0.3);
  }
  // Where the needle lies in the field the engine works out at the compass.
  static double fieldDegrees(const MagnetNeedle& c) {
    const QPointF f =
        physics::SceneMain::current()->VDR_mag_field()->getMagV(origin(c).x(), origin(c).y());
    return (std::atan2(f.y(), f.x()) + M_PI / 2) * 180 / M_PI;
  }
  static double angleOff(double a, double b) { return std::fabs(std::remainder(a - b, 360)); }
};

TEST_F(MagnetismEndToEndTest, MagnetsTurnCompassesAndPickUpClips) {
  const int errorsBefore = platform::device::UncaughtErrors::reportedCount();
  const auto root = physics::SceneMain::current();
  ASSERT_TRUE(root && root->VDR_mag_field());
  auto heading = std::make_shared<physics::services::ScriptedHeadingSource>();
  root->setHeadingSource(heading);

  // A lone compass follows the device: five readings ignored, then the sixth turns it.
  const auto lone = take<MagnetNeedle>("MagnetNeedle", {250, 1200});
  ASSERT_TRUE(lone);
  EXPECT_NEAR(degrees(*lone), 90, 1e-9);
  heading->pushAll({30, 30, 30, 30, 30, 30});
  EXPECT_NEAR(degrees(*lone), -120, 1e-9);

  const auto bar = take<MagnetBar>("MagnetBar", {500, 800});
  const auto shoe = take<MagnetHorseShoe>("MagnetHorseShoe", {1100, 800});
  ASSERT_TRUE(bar && shoe);
  const auto above = take<MagnetNeedle>("MagnetNeedle", {500, 600});
  const auto beyond = take<MagnetNeedle>("MagnetNeedle", {830, 800});
  const auto between = take<MagnetNeedle>("MagnetNeedle", {1260, 800});
  ASSERT_TRUE(above && beyond && between);
  // Above the middle of the bar the field runs from north (right) to south (left): the needle's
  // north end points left; beyond the north end it points away from it, to the right; between
  // the horseshoe's arms it runs from the lower (north) arm to the upper one.
  EXPECT_NEAR(std::remainder(degrees(*above) - 270, 360), 0, 3);
  EXPECT_NEAR(std::remainder(degrees(*beyond) - 90, 360), 0, 10);
  EXPECT_NEAR(std::remainder(degrees(*between) - 0, 360), 0, 20);
  EXPECT_FALSE(above->canFreshMag());

  // Clips dropped near the bar's north pole jump onto it, six at most.
  const QPointF north = bar->right->magPoint;
  std::vector<std::shared_ptr<PaperClip>> clips;
  for (int i = 0; i < 8; ++i) {
    const double a = -1.2 + 0.34 * i;
    clips.push_back(take<PaperClip>("PaperClip", north + QPointF(90 * std::cos(a), 90 * std::sin(a))));
    ASSERT_TRUE(clips.back());
  }
  int held = 0;
  for (const auto& c : clips) held += c->holder() == bar->right ? 1 : 0;
  EXPECT_EQ(held, 6);
  EXPECT_EQ(bar->right->heldClips().size(), 6u);
  // A clip near the horseshoe's south arm.
  const auto shoeClip = take<PaperClip>("PaperClip", shoe->left->magPoint + QPointF(70, -40));
  EXPECT_EQ(shoeClip->holder(), shoe->left);
  picture("magnetism-1-laid-out");

  // Carry the bar down by its middle: its clips come along and stay on the pole.
  const QPointF grip = origin(*bar) + QPointF(-60, 0);
  drag(grip, grip + QPointF(0, 260));
  wait(0.3);
  const QPointF moved = bar->right->magPoint;
  EXPECT_NEAR(moved.y() - north.y(), 260, 1e-6);
  for (const auto& c : bar->right->heldClips()) {
    EXPECT_LT(std::hypot(c->magPoint.x() - moved.x(), c->magPoint.y() - moved.y()), 70);
  }
  picture("magnetism-2-carried");

  // Pull one clip off with a finger and put it far away: it stays free.
  const auto taken = std::dynamic_pointer_cast<PaperClip>(bar->right->heldClips().back());  // drawn on top
  ASSERT_TRUE(taken);
  const QPointF at = taken->magPoint;
  drag(at, {900, 1250});
  wait(0.3);
  EXPECT_EQ(taken->holder(), nullptr);
  EXPECT_EQ(bar->right->heldClips().size(), 5u);

  // Device readings never move a compass in a field.
  const double inField = degrees(*above);
  heading->pushAll({10, 10, 10, 10, 10, 80, 80});
  EXPECT_DOUBLE_EQ(degrees(*above), inField);
  picture("magnetism-3-clip-taken");

  const int errorsAfter = platform::device::UncaughtErrors::reportedCount();
  EXPECT_EQ(errorsAfter, errorsBefore);
}

TEST_F(MagnetismEndToEndTest, TurningAMagnetByItsHandleTurnsTheCompassesAndCarriesItsClips) {
  const int errorsBefore = platform::device::UncaughtErrors::reportedCount();
  const auto bar = take<MagnetBar>("MagnetBar", {700, 600});
  ASSERT_TRUE(bar);
  const QPointF o = origin(*bar);
  // One compass below the bar's middle, one beyond its north end.
  const auto below = take<MagnetNeedle>("MagnetNeedle", o + QPointF(0, 420));
  const auto beyond = take<MagnetNeedle>("MagnetNeedle", o + QPointF(400, 0));
  ASSERT_TRUE(below && beyond);
  // Below the middle the field runs from the north end (right) to the south end (left); beyond
  // the north end it points away from it.
  EXPECT_LT(angleOff(degrees(*below), 270), 10);
  EXPECT_LT(angleOff(degrees(*beyond), 90), 10);

  // Three clips on the north pole, and one lying free where the north pole will come to.
  const QPointF north = bar->right->magPoint;
  std::vector<std::shared_ptr<PaperClip>> held;
  for (const double a : {-0.6, 0.0, 0.6}) {
    held.push_back(
        take<PaperClip>("PaperClip", north + QPointF(90 * std::cos(a), 90 * std::sin(a))));
    ASSERT_TRUE(held.back());
    EXPECT_EQ(held.back()->holder(), bar->right);
  }
  const QPointF northTurned = o + turned(north - o, M_PI / 2);
  const auto lying = take<PaperClip>("PaperClip", northTurned + QPointF(0, 95));
  ASSERT_TRUE(lying);
  EXPECT_EQ(lying->holder(), nullptr);
  std::vector<double> clipTurn;
  for (const auto& c : held) clipTurn.push_back(c->rotation());
  picture("magnetism-4-before-turn");

  // A quarter turn clockwise by the handle: the magnet turns about its origin, not moving.
  turnByHandle(*bar, 90);
  EXPECT_NEAR(bar->compnent->rotation(), M_PI / 2, 1e-6);
  EXPECT_EQ(origin(*bar), o);
  const QPointF pole = bar->right->magPoint;
  EXPECT_LT(std::hypot(pole.x() - northTurned.x(), pole.y() - northTurned.y()), 1e-6);
  // The compasses lie along the turned field: the one below now faces the north pole's end and
  // points straight away from it, down.
  EXPECT_LT(angleOff(degrees(*below), fieldDegrees(*below)), 1e-6);
  EXPECT_LT(angleOff(degrees(*beyond), fieldDegrees(*beyond)), 1e-6);
  EXPECT_LT(angleOff(degrees(*below), 180), 10);
  EXPECT_GT(angleOff(degrees(*beyond), 90), 20);
  // Turning releases nothing: the strength did not change. The clips turned with the pole by the
  // same angle and sit on it where it now is; the clip the pole swept up to is picked up.
  for (size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(held[i]->holder(), bar->right) << i;
    EXPECT_NEAR(held[i]->rotation() - clipTurn[i], M_PI / 2, 1e-6) << i;
    EXPECT_LT(std::hypot(held[i]->magPoint.x() - pole.x(), held[i]->magPoint.y() - pole.y()), 70)
        << i;
  }
  EXPECT_EQ(lying->holder(), bar->right);
  EXPECT_EQ(bar->right->heldClips().size(), 4u);
  picture("magnetism-5-turned");

  // Turned back: the compasses follow again and the four clips stay on the pole.
  turnByHandle(*bar, -90);
  EXPECT_NEAR(bar->compnent->rotation(), 0, 1e-6);
  EXPECT_LT(angleOff(degrees(*below), 270), 10);
  EXPECT_LT(angleOff(degrees(*beyond), 90), 10);
  EXPECT_EQ(bar->right->heldClips().size(), 4u);
  for (const auto& c : bar->right->heldClips()) {
    EXPECT_LT(std::hypot(c->magPoint.x() - north.x(), c->magPoint.y() - north.y()), 70);
  }
  picture("magnetism-6-turned-back");

  EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore);
}

}  // namespace
