// The equipotential board on the whole application: a teacher places it from the toolbox, it
// sets up its needles, source, meter and wires, and the needles are moved by finger to trace an
// equipotential line around an electrode, each point marked with a double tap. Pictures of the
// set-up board and of the traced line are written under the build tree.

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/BlackNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/DengBan.h"
#include "experimentalApparatus/ElecMagnetTool/RedNeedle.h"
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"
#include "physics/AppStr.h"
#include "physics/base/KvLabel.h"
#include "physics/view/equipment_tool/EquipmentIcon.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"
#include "support/PicturePath.h"

namespace {

using experimentalApparatus::ElecMagnetTool::BaseNeedle;
using experimentalApparatus::ElecMagnetTool::DengBan;
using experimentalApparatus::Electricity::ElecAmpereMeter;

class EquipotentialEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void savePicture(const QString& name) {
    const QString file = testsupport::picturePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(stage_->drawToImage(0.5).save(file)) << file.toStdString();
  }
  // A point on the needle's picture that a finger reaches (nothing else lies over it).
  std::optional<QPointF> grip(const BaseNeedle& needle) const {
    for (double y : {150.0, 120.0, 90.0, 60.0, 200.0, 230.0, 260.0}) {
      const QPointF p = needle.localToGlobal(QPointF(13.5, y));
      for (auto hit = stage_->hitTest(p, true); hit; hit = hit->parent()) {
        if (hit.get() == &needle) return p;
      }
    }
    return std::nullopt;
  }
  // Drags the needle by finger so that its tip comes to a point of the board.
  void moveTip(const DengBan& board, const BaseNeedle& needle, QPointF boardPoint) {
    const auto from = grip(needle);
    ASSERT_TRUE(from) << "the needle cannot be reached";
    const QPointF delta = board.localToGlobal(boardPoint) - needle.tipGlobalPoint().value();
    drag(*from, *from + delta);
    wait(0.6);
    EXPECT_LT(QLineF(board.globalToLocal(needle.tipGlobalPoint().value()), boardPoint).length(),
              1.0);
  }
  void doubleTap(const BaseNeedle& needle) {
    const auto p = grip(needle);
    ASSERT_TRUE(p);
    tap(*p);
    clock_->advance(100);
    tap(*p);
    wait(0.4);
  }
};

TEST_F(EquipotentialEndToEndTest, TheBoardSetsItselfUpAndItsNeedlesTraceALineAroundAnElectrode) {
  const QString name = DengBan::staticQualifiedClassName();
  const auto tile = revealTile(name);
  ASSERT_NE(tile, nullptr);
  dragTileTo(*tile, {760, 860});
  wait(0.1);

  const auto boards = all<DengBan>();
  ASSERT_EQ(boards.size(), 1u);
  const auto board = boards.front();
  ASSERT_TRUE(board->initialised());
  EXPECT_EQ(bench_->getEquipmentShellArray().size(), 9u);
  const auto meters = all<ElecAmpereMeter>();
  ASSERT_EQ(meters.size(), 1u);
  const auto meter = meters.front();
  const auto red = board->redNeedle();
  const auto black = board->blackNeedle();
  ASSERT_TRUE(red && black);
  savePicture(QStringLiteral("equipotential-board-set-up"));

  // The red needle 100 right of the midpoint, the black one on the bisector: the worked value.
  moveTip(*board, *black, {321.5, 250});
  moveTip(*board, *red, {421.5, 133});
  EXPECT_EQ(meter->title->text(), "0.049 A");
  // The black needle stays near the first electrode; the red one seeks the points where the
  // meter reads nothing, and each is marked: a line around the electrode.
  const QPointF fixed(200, 133);
  moveTip(*board, *black, fixed);
  const double v0 = DengBan::potentialAt(fixed);
  int marked = 0;
  for (double y : {60.0, 100.0, 166.0, 206.0}) {
    SCOPED_TRACE(y);
    // Where on this row the potential is that of the black tip (it grows to the right).
    double lo = 110, hi = 321.5;
    for (int i = 0; i < 60; ++i) {
      const double mid = (lo + hi) / 2;
      (DengBan::potentialAt({mid, y}) < v0 ? lo : hi) = mid;
    }
    moveTip(*board, *red, {lo, y});
    EXPECT_EQ(meter->title->text(), "0 A");
    doubleTap(*red);
    EXPECT_EQ(board->markCount(), ++marked);
  }
  // Off the line the meter reads again, and a tip off the paper marks nothing.
  moveTip(*board, *red, {321.5, 133});
  EXPECT_NE(meter->title->text(), "0 A");
  moveTip(*board, *red, {321.5, 290});
  doubleTap(*red);
  EXPECT_EQ(board->markCount(), marked);
  for (int i = 0; i < board->markCount(); ++i) {
    const auto dot = board->biaoJiLayer->getChildAt(i);
    EXPECT_NEAR(DengBan::potentialAt({dot->x(), dot->y()}), v0, 1e-6);
  }
  EXPECT_FALSE(meter->isDamage);
  // The red needle aside, the panel closed: the marks show.
  moveTip(*board, *red, {560, 40});
  tap({300, 1300});
  wait(0.5);
  savePicture(QStringLiteral("equipotential-board-marked-line"));
}

TEST_F(EquipotentialEndToEndTest, DeletingTheBoardAndUndoingBringsItBackWithItsOwnNeedles) {
  using physics::AppStr;
  auto& facade = physics::PhysicsFacade::getInstance();
  const auto tile = revealTile(DengBan::staticQualifiedClassName());
  ASSERT_NE(tile, nullptr);
  dragTileTo(*tile, {760, 860});
  wait(0.1);
  const auto placed = all<DengBan>();
  ASSERT_EQ(placed.size(), 1u);
  const auto board = placed.front();
  ASSERT_TRUE(board->initialised());
  const QString redUid = board->redNeedle()->uid;
  moveTip(*board, *board->redNeedle(), {421.5, 133});
  moveTip(*board, *board->blackNeedle(), {321.5, 133});
  const auto meter = all<ElecAmpereMeter>().front();
  ASSERT_EQ(meter->title->text(), "0.049 A");
  doubleTap(*board->redNeedle());
  ASSERT_EQ(board->markCount(), 1);

  // Deleted as its panel deletes it: the needles and their wires go at once, and the undo
  // snapshot pushed right after is the bench that shows.
  facade.sendNotification(platform::mvc::Notification::withObject(
      AppStr::DEL_ONE_EQUIPMENT,
      std::dynamic_pointer_cast<physics::view::EquipmentShell>(board->realer.lock())));
  facade.sendNotification(platform::mvc::Notification::withObject(
      AppStr::EQUIPMENT_PROPERTY_CHANGE, bench_->getEquipmentShellArray().front()));
  wait(0.5);
  EXPECT_TRUE(all<DengBan>().empty());
  EXPECT_EQ(bench_->getEquipmentShellArray().size(), 4u);

  facade.sendNotification(AppStr::UNDO_RESTORE_COMMAND, QVariant(), AppStr::UNDO);
  wait(0.5);
  EXPECT_EQ(bench_->getEquipmentShellArray().size(), 9u);
  const auto restored = all<DengBan>();
  ASSERT_EQ(restored.size(), 1u);
  const auto again = restored.front();
  ASSERT_TRUE(again->initialised());
  ASSERT_TRUE(again->redNeedle() && again->blackNeedle());
  EXPECT_EQ(again->redNeedle()->uid, redUid);
  EXPECT_EQ(again->redNeedle()->dengBan(), again);
  // Marks are not kept; the needles read where they stood.
  EXPECT_EQ(again->markCount(), 0);
  EXPECT_EQ(all<ElecAmpereMeter>().front()->title->text(), "0.049 A");

  facade.sendNotification(AppStr::UNDO_RESTORE_COMMAND, QVariant(), AppStr::RESTORE);
  wait(0.5);
  EXPECT_TRUE(all<DengBan>().empty());
  EXPECT_EQ(bench_->getEquipmentShellArray().size(), 4u);
}

}  // namespace
