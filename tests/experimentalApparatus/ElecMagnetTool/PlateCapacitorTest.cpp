// The parallel-plate capacitor and its dielectric slab: the voltage for each plate position,
// dragging the plate, taking the slab in and out, and deleting a capacitor that holds one.

#include <cmath>

#include "FieldKit.h"
#include "experimentalApparatus/ElecMagnetTool/ParallelPlateCondenser.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;
using fieldkit::FieldFixture;

class CapacitorFixture : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    // Opaque pictures of the plates' and slab's sizes would do; one 300 x 300 serves all.
    QImage opaque(300, 300, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(Qt::white);
    resources->texture = platform::display::Texture::fromImage(opaque);
    condenser = place(std::make_shared<ParallelPlateCondenser>(), 300, 300);
    // The square test picture would cover the gap; the real one is clear there.
    condenser->rightPlate->setTouchable(false);
    slab = place(std::make_shared<Electrolyte>(), 1300, 300);
    advance(0.1);
  }
  // Drags from a stage point by (dx, dy) in one move.
  void drag(QPointF at, double dx, double dy) {
    stage->touchBegan(1, at.x(), at.y());
    stage->touchMoved(1, at.x() + dx, at.y() + dy);
    stage->touchEnded(1, at.x() + dx, at.y() + dy);
  }
  // Puts the slab's shell so that its point (30, 150) lands on the stage point `p`.
  void slabPointAt(QPointF p) {
    const auto shell = slab->realer.lock();
    const QPointF now = slab->localToGlobal(QPointF(30, 150));
    shell->setPosition(shell->x() + p.x() - now.x(), shell->y() + p.y() - now.y());
  }
  void release(const std::shared_ptr<Electrolyte>& which) {
    bench->equipment->addChild(which->realer.lock());
    const QPointF at = which->localToGlobal(QPointF(20, 100));
    stage->touchBegan(2, at.x(), at.y());
    stage->touchEnded(2, at.x(), at.y());
  }
  std::shared_ptr<ParallelPlateCondenser> condenser;
  std::shared_ptr<Electrolyte> slab;
};

struct EmfCase {
  QPointF plate;
  bool slab;
  double volts;
};

TEST(PlateCapacitorEmf, TheVoltageGrowsAsThePlatesPartOrSlideOffAndHalvesWithTheSlab) {
  const double least = 2.0 * 30 / 342;  // the smallest reading: full overlap, nearest plates
  for (const EmfCase& c : std::vector<EmfCase>{
           {{158, 0}, false, least},
           {{0, 0}, false, least * 342 / 184},
           {{158, 250}, false, least * 280 / 30},
           {{158, -250}, false, least * 280 / 30},
           {{0, 250}, false, 2.0 * 280 / 184},
           {{0, 250}, true, 280.0 / 184},
           {{158, 0}, true, least / 2},
           {{79, 140}, false, least * (342 - 79) / 184 * 2},
           // Out of the drag range: held at the ends, never a division by zero.
           {{158, 280}, false, least * 280 / 30},
           {{500, 0}, false, least},
           {{-100, 1e9}, false, 2.0 * 280 / 184}}) {
    EXPECT_NEAR(ParallelPlateCondenser::emfFor(c.plate, c.slab), c.volts, 1e-9)
        << c.plate.x() << "," << c.plate.y() << " slab " << c.slab;
  }
}

TEST_F(CapacitorFixture, ANewCapacitorHasNoSlabAndNoVoltage) {
  EXPECT_EQ(condenser->platePosition(), QPointF(0, 0));
  EXPECT_DOUBLE_EQ(condenser->Power, 0);
  EXPECT_DOUBLE_EQ(condenser->Resistance, 0.5);
  EXPECT_FALSE(condenser->slabShown());
  EXPECT_EQ(condenser->bposter0->x(), 0);
  EXPECT_EQ(condenser->bposter0->y(), 138);
}

TEST_F(CapacitorFixture, DraggingThePlateStopsAtEachLimitOnItsOwnAxis) {
  const QPointF grip = condenser->leftPlate->localToGlobal(QPointF(130, 100));
  drag(grip, 400, 60);
  EXPECT_EQ(condenser->platePosition(), QPointF(158, 60));
  EXPECT_EQ(condenser->bposter0->y(), 198);
  EXPECT_NEAR(condenser->Power, ParallelPlateCondenser::emfFor({158, 60}, false), 1e-12);
  EXPECT_GT(engine->count("update_power", condenser.get()), 0);
  // The bench did not move the whole capacitor.
  EXPECT_EQ(condenser->realer.lock()->x(), 300);
  EXPECT_FALSE(condenser->cannotSystemDrag());
  const QPointF again = condenser->leftPlate->localToGlobal(QPointF(130, 100));
  drag(again, -50, -900);
  EXPECT_EQ(condenser->platePosition(), QPointF(108, -250));
}

TEST_F(CapacitorFixture, TheSlabGoesInOnceAndASecondIsRefused) {
  const QPointF area = condenser->rightPlate->getBounds(nullptr).topLeft();
  // Outside the insertion area: nothing changes.
  slabPointAt(area + QPointF(-5, 100));
  release(slab);
  EXPECT_FALSE(condenser->slabShown());
  EXPECT_DOUBLE_EQ(condenser->Power, 0);
  // Inside: taken in, its shell hidden, the copy at rest, the voltage halved.
  slabPointAt(area + QPointF(100, 100));
  release(slab);
  ASSERT_EQ(condenser->heldSlab(), slab);
  EXPECT_TRUE(condenser->slabShown());
  EXPECT_FALSE(slab->realer.lock()->visible());
  EXPECT_EQ(QPointF(condenser->slabCopy->x(), condenser->slabCopy->y()),
            ParallelPlateCondenser::SLAB_REST);
  EXPECT_NEAR(condenser->Power, ParallelPlateCondenser::emfFor({0, 0}, true), 1e-12);
  // A second slab is not taken in, but the voltage is worked out again.
  const auto second = place(std::make_shared<Electrolyte>(), 1300, 800);
  advance(0.1);
  const auto shell = second->realer.lock();
  const QPointF now = second->localToGlobal(QPointF(30, 150));
  shell->setPosition(shell->x() + area.x() + 100 - now.x(), shell->y() + area.y() + 100 - now.y());
  const int solves = engine->count("update_power", condenser.get());
  release(second);
  EXPECT_EQ(condenser->heldSlab(), slab);
  EXPECT_TRUE(second->realer.lock()->visible());
  EXPECT_EQ(engine->count("update_power", condenser.get()), solves + 1);
}

TEST_F(CapacitorFixture, TheCopyDraggedOutShowsTheSlabWhereItWasLetGo) {
  slabPointAt(condenser->rightPlate->getBounds(nullptr).topLeft() + QPointF(100, 100));
  release(slab);
  ASSERT_TRUE(condenser->slabShown());
  // Moved a little and let go inside: back exactly at rest.
  drag(condenser->slabCopy->localToGlobal(QPointF(20, 100)), 10, 5);
  EXPECT_EQ(QPointF(condenser->slabCopy->x(), condenser->slabCopy->y()),
            ParallelPlateCondenser::SLAB_REST);
  EXPECT_TRUE(condenser->slabShown());
  // Dragged well away: out, the slab shown at the copy's corner.
  drag(condenser->slabCopy->localToGlobal(QPointF(20, 100)), 0, 600);
  EXPECT_FALSE(condenser->slabShown());
  EXPECT_EQ(condenser->heldSlab(), nullptr);
  const auto shell = slab->realer.lock();
  EXPECT_TRUE(shell->visible());
  const QPointF corner = condenser->slabCopy->getBounds(nullptr).topLeft();
  EXPECT_NEAR(shell->localToGlobal(QPointF(0, 0)).x(), corner.x(), 1e-9);
  EXPECT_NEAR(shell->localToGlobal(QPointF(0, 0)).y(), corner.y(), 1e-9);
  EXPECT_NEAR(condenser->Power, ParallelPlateCondenser::emfFor({0, 0}, false), 1e-12);
}

TEST_F(CapacitorFixture, DeletingACapacitorThatHoldsTheSlabShowsTheSlabAgain) {
  slabPointAt(condenser->rightPlate->getBounds(nullptr).topLeft() + QPointF(100, 100));
  release(slab);
  ASSERT_FALSE(slab->realer.lock()->visible());
  const QPointF corner = condenser->slabCopy->getBounds(nullptr).topLeft();
  drop(condenser);
  const auto shell = slab->realer.lock();
  ASSERT_TRUE(shell->stageObject() != nullptr);
  EXPECT_TRUE(shell->visible());
  EXPECT_NEAR(shell->localToGlobal(QPointF(0, 0)).x(), corner.x(), 1e-9);
  EXPECT_NEAR(shell->localToGlobal(QPointF(0, 0)).y(), corner.y(), 1e-9);
}

}  // namespace
