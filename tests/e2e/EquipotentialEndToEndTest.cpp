// The equipotential board on the whole application: a teacher places it from the toolbox, it
// sets up its needles, source, meter and wires, and the needles are moved by finger to trace the
// bisector of the electrodes, each point marked with a double tap. Pictures of the set-up board
// and of the traced line are written under the build tree.

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/BlackNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/DengBan.h"
#include "experimentalApparatus/ElecMagnetTool/RedNeedle.h"
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"
#include "physics/base/KvLabel.h"
#include "physics/view/equipment_tool/EquipmentIcon.h"
#include "platform/display/Sprite.h"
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
  template <class T>
  std::vector<std::shared_ptr<T>> all() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& shell : bench_->getEquipmentShellArray()) {
      if (auto a = std::dynamic_pointer_cast<T>(shell->apparatus())) out.push_back(a);
    }
    return out;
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

TEST_F(EquipotentialEndToEndTest, TheBoardSetsItselfUpAndItsNeedlesTraceTheBisector) {
  const QString name = DengBan::staticQualifiedClassName();
  const auto tile = revealTile(name);
  ASSERT_NE(tile, nullptr);
  const QPointF start = tile->localToGlobal(QPointF(103, 103));
  const QPointF drop(760, 860);
  down(start);
  clock_->advance(16);
  move(start - QPointF(20, 0));
  frames(1);
  move((start + drop) / 2);
  frames(1);
  move(drop);
  up(drop);
  wait(0.6);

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

  // The black needle on the bisector; the red one 100 right of the midpoint reads the worked
  // value.
  moveTip(*board, *black, {321.5, 250});
  moveTip(*board, *red, {421.5, 133});
  EXPECT_EQ(meter->title->text(), "0.049 A");
  doubleTap(*red);
  EXPECT_EQ(board->markCount(), 1);

  // Along the bisector the meter reads nothing; each point is marked.
  for (double y : {30.0, 80.0, 130.0, 180.0}) {
    SCOPED_TRACE(y);
    moveTip(*board, *red, {321.5, y});
    EXPECT_EQ(meter->title->text(), "0 A");
    doubleTap(*red);
  }
  EXPECT_EQ(board->markCount(), 5);
  for (int i = 1; i < board->markCount(); ++i) {
    EXPECT_NEAR(board->biaoJiLayer->getChildAt(i)->x(), 321.5, 1.0);
  }
  EXPECT_FALSE(meter->isDamage);
  savePicture(QStringLiteral("equipotential-board-marked-line"));
}

}  // namespace
