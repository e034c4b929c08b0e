// A pupil's electrostatics lesson on the whole application: a rubber rod rubbed with fur and a
// glass rod rubbed with silk, two pith balls hung on a stand and charged by the rods, the
// induction pair charged by a rod held near it and parted, then the bench rebuilt from its
// record as undo does. Every step is a touch on the stage.
//
// The stage is drawn after each step under the build folder (test-pictures/e2e_*.png).

#include <cmath>

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/Ball.h"
#include "experimentalApparatus/ElecMagnetTool/ConductorWithInsulatingPillarAndMetalFoil.h"
#include "experimentalApparatus/ElecMagnetTool/Fur.h"
#include "experimentalApparatus/ElecMagnetTool/GlassRob.h"
#include "experimentalApparatus/ElecMagnetTool/RubberRod.h"
#include "experimentalApparatus/ElecMagnetTool/SilkHandKerchief.h"
#include "experimentalApparatus/ElecMagnetTool/Stent.h"
#include "experimentalApparatus/StaticElectrySet.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;

class ElectrostaticsEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  // Rubs: holds the cloth at `grip` and moves it to and fro `moves` times.
  void rub(QPointF grip, int moves) {
    down(grip);
    for (int i = 0; i < moves; ++i) {
      clock_->advance(16);
      move(grip + QPointF(i % 2 ? 0 : 20, 0));
      frames(1);
    }
    clock_->advance(16);
    up(grip);
    wait(0.3);
  }
  // Drags a body held at `grip` (a point on it) so that its origin lands on `target`.
  void carry(const platform::display::DisplayObject& body, QPointF grip, QPointF target) {
    drag(grip, grip + (target - origin(body)));
    wait(0.3);
  }
  static double degrees(const StaticElectriBC& body) {
    return body.compnent->rotation() * 180 / M_PI;
  }
};

TEST_F(ElectrostaticsEndToEndTest, RubChargeHangInduceAndPart) {
  const int errorsBefore = platform::device::UncaughtErrors::reportedCount();
  // ---- Rub both rods (below the folded blackboard at the top left) ----
  const auto rubber = take<RubberRod>("RubberRod", {450, 670});
  const auto fur = take<Fur>("Fur", {503, 629});
  const auto glass = take<GlassRob>("GlassRob", {1050, 670});
  const auto silk = take<SilkHandKerchief>("SilkHandKerchief", {1096, 626});
  ASSERT_TRUE(rubber && fur && glass && silk);
  EXPECT_EQ(origin(*fur), QPointF(300, 550));
  EXPECT_EQ(origin(*silk), QPointF(950, 520));

  rub({340, 570}, 10);
  EXPECT_DOUBLE_EQ(rubber->elecNum(), -6);
  EXPECT_EQ(rubber->labelText(), "-3");
  EXPECT_GE(rubber->left()->particleCount(), 3);
  rub({1000, 540}, 10);
  EXPECT_DOUBLE_EQ(glass->elecNum(), 4);
  EXPECT_EQ(glass->labelText(), "2");
  picture("electrostatics_1_rubbed");
  // Rubbed on to the full charge.
  rub({340, 570}, 170);
  rub({1000, 540}, 250);
  EXPECT_DOUBLE_EQ(rubber->elecNum(), -100);
  EXPECT_DOUBLE_EQ(glass->elecNum(), 100);
  EXPECT_EQ(rubber->left()->particleCount(), 50);
  // The cloths are laid aside, off the rods.
  carry(*fur, {340, 570}, {60, 1200});
  carry(*silk, {1000, 540}, {1250, 150});
  EXPECT_EQ(origin(*fur), QPointF(60, 1200));
  EXPECT_DOUBLE_EQ(rubber->elecNum(), -100);

  // ---- Hang two pith balls on the stand ----
  const auto stand = take<Stent>("Stent", {560, 1050});
  ASSERT_TRUE(stand);
  EXPECT_EQ(origin(*stand), QPointF(408, 751));
  std::shared_ptr<Ball> balls[2];
  const std::shared_ptr<platform::display::Quad> hooks[2] = {stand->ball1, stand->ball3};
  for (int i = 0; i < 2; ++i) {
    balls[i] = take<Ball>("Ball", {1250, 900});
    ASSERT_TRUE(balls[i]);
    const QPointF hook = origin(*hooks[i]);
    carry(*balls[i], origin(*balls[i]) + QPointF(0, 247), hook + QPointF(10, 12));
    EXPECT_TRUE(balls[i]->isHanging()) << i;
    EXPECT_EQ(origin(*balls[i]), hook + QPointF(4, 0)) << i;
  }

  // ---- Charge the balls by touching them with the rods ----
  const QPointF bob0 = origin(*balls[0]) + QPointF(0, 247);
  const QPointF bob1 = origin(*balls[1]) + QPointF(0, 247);
  const QPointF rubberHome = origin(*rubber);
  const QPointF glassHome = origin(*glass);
  // The rubber rod's right end against the first ball, the glass rod's left end on the second.
  carry(*rubber, rubberHome + QPointF(60, 0), QPointF(bob0.x() - 197, bob0.y()));
  EXPECT_DOUBLE_EQ(balls[0]->elecNum(), -25);
  EXPECT_DOUBLE_EQ(rubber->elecNum(), -50);
  carry(*rubber, origin(*rubber) + QPointF(60, 0), rubberHome);
  carry(*glass, glassHome + QPointF(60, 0), QPointF(bob1.x() + 150 - 20, bob1.y()));
  EXPECT_DOUBLE_EQ(balls[1]->elecNum(), 25);
  EXPECT_DOUBLE_EQ(glass->elecNum(), 50);
  carry(*glass, origin(*glass) + QPointF(60, 0), glassHome);
  // Unlike charges: each ball leans towards the other (the first to the right, the second left).
  EXPECT_LT(degrees(*balls[0]), -5);
  EXPECT_GT(degrees(*balls[1]), 5);
  EXPECT_NEAR(degrees(*balls[0]), -degrees(*balls[1]), 1e-9);
  picture("electrostatics_2_balls_attract");

  // The charged rubber rod held left of the negative ball, its near charge 150 units from the
  // bob: the ball is pushed further right (F = 18.3 from the other ball + 25 from the rod).
  carry(*rubber, rubberHome + QPointF(60, 0), QPointF(bob0.x() - 150 - 190, bob0.y()));
  EXPECT_DOUBLE_EQ(balls[0]->elecNum(), -25);
  EXPECT_DOUBLE_EQ(balls[1]->elecNum(), 25);
  EXPECT_NEAR(degrees(*balls[0]), -43.3 / 50 * 20, 1e-9);
  picture("electrostatics_3_rod_repels_ball");
  carry(*rubber, origin(*rubber) + QPointF(60, 0), rubberHome);

  // Moving the stand by its foot carries both balls on their hooks.
  const QPointF foot = origin(*stand) + QPointF(300, 430);
  drag(foot, foot + QPointF(60, -40));
  wait(0.3);
  EXPECT_EQ(origin(*stand), QPointF(468, 711));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(balls[i]->isHanging()) << i;
    EXPECT_EQ(origin(*balls[i]), origin(*hooks[i]) + QPointF(4, 0)) << i;
  }

  // ---- The induction pair: charge held near, conductors parted, charge taken away ----
  const auto pair = take<ConductorWithInsulatingPillarAndMetalFoil>(
      "ConductorWithInsulatingPillarAndMetalFoil", {1242, 1159});
  ASSERT_TRUE(pair);
  EXPECT_EQ(origin(*pair), QPointF(1150, 1000));
  EXPECT_TRUE(pair->linked());
  const QPointF nearLeft = pair->left()->elecPoint;
  carry(*rubber, origin(*rubber) + QPointF(60, 0), QPointF(nearLeft.x() + 145, 986));
  EXPECT_DOUBLE_EQ(pair->left()->txtNum, 25);
  EXPECT_DOUBLE_EQ(pair->right()->txtNum, -25);
  EXPECT_NEAR(pair->left()->leafAngle(), 11.25, 1e-9);
  EXPECT_NEAR(pair->right()->leafAngle(), 11.25, 1e-9);
  picture("electrostatics_4_induced");
  // Slide the far conductor away by its body, then take the rod away.
  const QPointF far = pair->right()->slideStrip->localToGlobal(QPointF(120, 25));
  drag(far, far + QPointF(80, 0));
  wait(0.3);
  EXPECT_FALSE(pair->linked());
  EXPECT_EQ(origin(*pair), QPointF(1150, 1000));
  carry(*rubber, origin(*rubber) + QPointF(60, 0), rubberHome);
  EXPECT_EQ(pair->left()->labelText(), "25");
  EXPECT_EQ(pair->right()->labelText(), "-25");
  EXPECT_NEAR(pair->right()->leafAngle(), 11.25, 1e-9);
  picture("electrostatics_5_parted");
  // Slid back together with no charge near, both show nothing; the positive glass rod held
  // over the near conductor makes it negative and the far one positive.
  const QPointF back = pair->right()->slideStrip->localToGlobal(QPointF(120, 25));
  drag(back, back - QPointF(80, 0));
  wait(0.3);
  EXPECT_TRUE(pair->linked());
  EXPECT_EQ(pair->left()->labelText(), "0");
  EXPECT_EQ(pair->right()->labelText(), "0");
  EXPECT_DOUBLE_EQ(pair->right()->leafAngle(), 0);
  carry(*glass, origin(*glass) + QPointF(60, 0), QPointF(nearLeft.x() + 150, 986));
  EXPECT_DOUBLE_EQ(pair->left()->txtNum, -25);
  EXPECT_DOUBLE_EQ(pair->right()->txtNum, 25);
  carry(*glass, origin(*glass) + QPointF(60, 0), glassHome);

  // ---- A tap on the glass rod opens its charge panel; "电荷归零" empties it ----
  ASSERT_DOUBLE_EQ(glass->elecNum(), 50);
  tap(origin(*glass) + QPointF(60, 0));
  wait(0.3);
  const auto panel =
      std::dynamic_pointer_cast<experimentalApparatus::StaticElectrySet>(bench_->minSet);
  ASSERT_TRUE(panel);
  ASSERT_NE(panel->parent(), nullptr);
  EXPECT_EQ(panel->currentEquipmentShell()->apparatus(), glass);
  picture("electrostatics_6_charge_panel");
  tap(panel->clearButton->localToGlobal(QPointF(25, 30)));
  wait(0.3);
  EXPECT_DOUBLE_EQ(glass->elecNum(), 0);
  EXPECT_EQ(glass->labelText(), "0");
  EXPECT_EQ(panel->parent(), nullptr);

  // ---- Turn the glass rod by its handle, then rebuild the bench from its record ----
  const QPointF pivot = origin(*glass);
  const QPointF handle = glass->rotateHandle()->localToGlobal(QPointF(0, 0));
  down(handle);
  const double r = std::hypot(handle.x() - pivot.x(), handle.y() - pivot.y());
  const double a0 = std::atan2(handle.y() - pivot.y(), handle.x() - pivot.x());
  for (int i = 1; i <= 6; ++i) {
    clock_->advance(16);
    const double a = a0 + i * M_PI / 36;  // 5 degrees a step, clockwise
    move(pivot + QPointF(r * std::cos(a), r * std::sin(a)));
    frames(1);
  }
  up(pivot + QPointF(r * std::cos(a0 + M_PI / 6), r * std::sin(a0 + M_PI / 6)));
  wait(0.3);
  EXPECT_NEAR(degrees(*glass), 30, 1e-6);
  EXPECT_EQ(origin(*glass), pivot);

  const auto snapshot = bench_->getEquipmentShellDataArray();
  bench_->updateEquipmentContainer(snapshot);
  wait(0.5);
  int rods = 0;
  for (int i = 0; i < bench_->equipmentContainer()->numChildren(); ++i) {
    const auto shell = std::dynamic_pointer_cast<physics::view::EquipmentShell>(
        bench_->equipmentContainer()->getChildAt(i));
    ASSERT_TRUE(shell);
    const auto body = std::dynamic_pointer_cast<StaticElectriBC>(shell->apparatus());
    ASSERT_TRUE(body);
    EXPECT_DOUBLE_EQ(body->elecNum(), 0) << body->className().toStdString();
    if (const auto rebuilt = std::dynamic_pointer_cast<GlassRob>(body)) {
      ++rods;
      EXPECT_NEAR(degrees(*rebuilt), 30, 1e-6);
    }
    if (const auto p = std::dynamic_pointer_cast<ConductorWithInsulatingPillarAndMetalFoil>(body)) {
      EXPECT_TRUE(p->linked());
      EXPECT_EQ(p->right()->labelText(), "0");
    }
  }
  EXPECT_EQ(rods, 1);
  picture("electrostatics_7_rebuilt");
  EXPECT_EQ(platform::device::UncaughtErrors::reportedCount(), errorsBefore);
}

}  // namespace
