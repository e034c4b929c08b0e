// A pupil's hands on the whole application: a tile pulled out of the toolbox at an angle, two
// fingers on the bench at once, and a lamp pushed up under the header and taken back.
//
// The bench with the lamp under the header and as it ends is drawn to pictures/handling-header.png
// and pictures/handling.png in the build folder.

#include <QDir>
#include <QImage>
#include <cmath>
#include <numbers>

#include "LabEndToEnd.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecSlideRheostat.h"
#include "physics/AppStr.h"
#include "platform/display/Image.h"

namespace {

using namespace experimentalApparatus::Electricity;
using physics::view::EquipmentShell;

class HandlingEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void finger(int id, void (platform::display::Stage::*what)(int, double, double), QPointF p) {
    clock_->advance(16);
    ((*stage_).*what)(id, p.x(), p.y());
    frames(1);
  }
  static std::shared_ptr<EquipmentShell> shellOf(const experimentalApparatus::BASEElectricity& a) {
    return std::dynamic_pointer_cast<EquipmentShell>(a.realer.lock());
  }
  static QPointF at(const platform::display::DisplayObject& o) { return {o.x(), o.y()}; }
  // The middle of a part of an apparatus, on the stage.
  static QPointF middleOf(const platform::display::DisplayObject& part) {
    return part.parentObject()->localToGlobal(part.bounds().center());
  }
};

TEST_F(HandlingEndToEndTest, AnAngledPullTwoFingersAndTheHeader) {
  using platform::display::Stage;
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {500, 900});
  const auto lamp = dragOut<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {1100, 900});
  ASSERT_TRUE(cell && lamp);

  // The rheostat's tile pulled up and left at 40 degrees: the copy lifts, the list stays put.
  const auto tile = revealTile(e2e::kPackage + "ElecSlideRheostat");
  ASSERT_NE(tile, nullptr);
  const auto grid = bench_->equipmentToolView->equipmentToolNavigationSenior;
  const double scrolled = grid->verticalScrollPosition();
  const QPointF start = tile->localToGlobal(QPointF(103, 103));
  const double a = 40 * std::numbers::pi / 180;
  const QPointF drop(900, 450);
  finger(1, &Stage::touchBegan, start);
  finger(1, &Stage::touchMoved, start + QPointF(-20 * std::cos(a), -20 * std::sin(a)));
  EXPECT_TRUE(grid->isCopyLifted());
  finger(1, &Stage::touchMoved, start + QPointF(-200, -300));
  finger(1, &Stage::touchMoved, drop);
  EXPECT_DOUBLE_EQ(grid->verticalScrollPosition(), scrolled);
  finger(1, &Stage::touchEnded, drop);
  wait(1.0);
  EXPECT_DOUBLE_EQ(grid->verticalScrollPosition(), scrolled);
  const auto shells = bench_->getEquipmentShellArray();
  ASSERT_EQ(shells.size(), 3u);
  EXPECT_NE(std::dynamic_pointer_cast<ElecSlideRheostat>(shells.back()->apparatus()), nullptr);

  // Finger 1 drags the cell; finger 2 comes down on the lamp and moves: only the cell moves.
  const QPointF cellAt = at(*shellOf(*cell));
  const QPointF lampAt = at(*shellOf(*lamp));
  const QPointF grip = middleOf(*cell->power);
  finger(1, &Stage::touchBegan, grip);
  finger(1, &Stage::touchMoved, grip + QPointF(40, 0));
  const QPointF bulb = middleOf(*lamp->lampholder0);
  finger(2, &Stage::touchBegan, bulb);
  finger(2, &Stage::touchMoved, bulb + QPointF(100, 150));
  finger(1, &Stage::touchMoved, grip + QPointF(80, -60));
  finger(2, &Stage::touchMoved, bulb + QPointF(200, 250));
  finger(1, &Stage::touchEnded, grip + QPointF(80, -60));
  finger(2, &Stage::touchEnded, bulb + QPointF(200, 250));
  EXPECT_EQ(at(*shellOf(*cell)), cellAt + QPointF(80, -60));
  EXPECT_EQ(at(*shellOf(*lamp)), lampAt);

  // The lamp pushed far up stops below the header, and a finger there takes it down again.
  const double header = physics::AppStr::HEADER_VIEW_HEIGHT;
  ASSERT_GT(header, 50.0);
  drag(middleOf(*lamp->lampholder0), {1100, -400});
  wait(0.3);
  EXPECT_DOUBLE_EQ(shellOf(*lamp)->y(), header);
  const QDir pictures(QStringLiteral(LAB_APP_DIR "/pictures"));
  ASSERT_TRUE(pictures.mkpath(QStringLiteral(".")));
  EXPECT_TRUE(
      stage_->drawToImage(0.5).save(pictures.filePath(QStringLiteral("handling-header.png"))));
  const QPointF holder = middleOf(*lamp->lampholder0);
  ASSERT_GT(holder.y(), header);
  drag(holder, holder + QPointF(0, 500));
  wait(0.3);
  EXPECT_DOUBLE_EQ(shellOf(*lamp)->y(), header + 500);

  EXPECT_TRUE(stage_->drawToImage(0.5).save(pictures.filePath(QStringLiteral("handling.png"))));
}

}  // namespace
