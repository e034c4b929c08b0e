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

namespace {

using namespace experimentalApparatus::ElecMagnetTool;

class MagnetismEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  template <class T>
  std::shared_ptr<T> take(const char* name, QPointF drop) {
    return takeMagnetic<T>(name, drop);
  }
  static double degrees(const MagnetNeedle& c) { return c.needleRotation() * 180 / M_PI; }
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

}  // namespace
