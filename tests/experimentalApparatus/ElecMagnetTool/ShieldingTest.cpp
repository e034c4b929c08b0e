// The fixed charges and the shielding cage: what they carry, the cage's edges, overlapping
// cages and what deleting a cage frees.

#include "FieldKit.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriScope.h"
#include "experimentalApparatus/ElecMagnetTool/FixedCharge.h"
#include "experimentalApparatus/ElecMagnetTool/MwetalGauze.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace {

using namespace experimentalApparatus::ElecMagnetTool;
using fieldkit::FieldFixture;
using fieldkit::Plate;

class CageFixture : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    // Every picture 100 x 100.
    resources->texture =
        platform::display::Texture::fromImage(QImage(100, 100, QImage::Format_ARGB32_Premultiplied));
  }
  // A 10 x 10 carrier whose charge point is the stage point `p`.
  std::shared_ptr<Plate> chargeAt(double q, QPointF p) {
    return place(std::make_shared<Plate>(q, 10, 10), p.x() - 5, p.y() - 5);
  }
};

TEST_F(CageFixture, TheFixedChargesCarryTheirChargeAndShareLikeAnyCarrier) {
  const auto plus = place(std::make_shared<PositiveObject>(), 300, 300);
  const auto minus = place(std::make_shared<NegativeObject>(), 1200, 300);
  const auto big = place(std::make_shared<PositiveCharge>(), 300, 800);
  EXPECT_DOUBLE_EQ(plus->elecNum(), 100);
  EXPECT_DOUBLE_EQ(minus->elecNum(), -100);
  EXPECT_DOUBLE_EQ(big->elecNum(), 100);
  EXPECT_FALSE(plus->canCreateGanYingElec);
  // Swapped frame names belong to the pictures.
  EXPECT_EQ(plus->picture->name(), "PositiveCharge");
  EXPECT_EQ(big->picture->name(), "PositiveObject");
  // Regions at (-w/2 + 58, -h/2 + 2) 64 x 65 and (-w/2, -h/2) w x 163 of a 100 x 100 picture.
  EXPECT_EQ(plus->hitRect, QRectF(8, -48, 64, 65));
  EXPECT_EQ(big->hitRect, QRectF(-50, -50, 100, 163));
  EXPECT_EQ(plus->elecPoint, QPointF(300, 250));
  // Brought together, +100 and -100 meet at 0.
  if (const auto shell = minus->realer.lock()) shell->setPosition(300, 300);
  minus->fresh_elecPoint();
  pass(minus);
  EXPECT_DOUBLE_EQ(plus->elecNum(), 0);
  EXPECT_DOUBLE_EQ(minus->elecNum(), 0);
  // Rebuilt from the record, a body starts again at its own charge.
  const auto again = std::make_shared<PositiveObject>();
  again->setData(plus->getData());
  EXPECT_DOUBLE_EQ(again->elecNum(), 100);
}

TEST_F(CageFixture, TheInnerAreaLocksItsLeftAndTopEdgeButNotItsRightAndBottom) {
  const auto cage = place(std::make_shared<MwetalGauze>(), 200, 200);
  // The 100 x 100 picture at (200, 200): inner area (220, 220) 60 x 30.
  EXPECT_EQ(cage->get_zhaoRect(), QRectF(220, 220, 60, 30));
  struct Case {
    QPointF p;
    bool locked;
  };
  for (const Case& c : std::vector<Case>{{{220, 230}, true},
                                         {{230, 220}, true},
                                         {{280, 230}, false},
                                         {{230, 250}, false},
                                         {{219.9, 230}, false},
                                         {{279.9, 249.9}, true}}) {
    EXPECT_EQ(MwetalGauze::shields(cage->get_zhaoRect(), c.p), c.locked) << c.p.x() << "," << c.p.y();
  }
  const auto inside = chargeAt(10, {230, 230});
  const auto outside = chargeAt(10, {600, 600});
  pass(outside);
  EXPECT_TRUE(inside->isLock);
  EXPECT_FALSE(outside->isLock);
}

TEST_F(CageFixture, AShieldedChargeInducesNothingAndTheLockFollowsTheCages) {
  const auto cage = place(std::make_shared<MwetalGauze>(), 200, 200);
  const auto other = place(std::make_shared<MwetalGauze>(), 240, 200);
  const auto scope = place(std::make_shared<ElectriScope>(), 600, 600);
  // Inside both cages' areas (x 220 ... 280 and 260 ... 320).
  const auto source = chargeAt(90, {270, 230});
  const auto near = chargeAt(90, {scope->elecPoint.x() - 60, scope->elecPoint.y()});
  pass(near);
  EXPECT_TRUE(source->isLock);
  const double induced = scope->ganNum();
  EXPECT_GT(induced, 0);
  // Deleting one of two overlapping cages leaves the body locked by the other.
  drop(cage);
  pass(near);
  EXPECT_TRUE(source->isLock);
  // Deleting the last cage frees it at the next pass.
  drop(other);
  pass(near);
  EXPECT_FALSE(source->isLock);
}

TEST_F(CageFixture, AnElectroscopeInACageKeepsItsPointerWhileChargesMoveAround) {
  const auto scope = place(std::make_shared<ElectriScope>(), 600, 600);
  const auto source = chargeAt(90, {scope->elecPoint.x() - 60, scope->elecPoint.y()});
  pass(source);
  const double shown = scope->pointerAngle();
  EXPECT_GT(shown, -50);
  // A cage around the electroscope's knob.
  const auto cage = place(std::make_shared<MwetalGauze>(), scope->elecPoint.x() - 30,
                          scope->elecPoint.y() - 30);
  pass(source);
  EXPECT_TRUE(scope->isLock);
  if (const auto shell = source->realer.lock()) shell->setPosition(2000, 2000);
  source->fresh_elecPoint();
  pass(source);
  EXPECT_DOUBLE_EQ(scope->pointerAngle(), shown);
  // The cage dragged away: the lock ends at the next pass something else starts.
  if (const auto shell = cage->realer.lock()) shell->setPosition(3000, 100);
  EXPECT_TRUE(scope->isLock);
  pass(source);
  EXPECT_FALSE(scope->isLock);
  EXPECT_NEAR(scope->pointerAngle(), -50, 1e-9);
}

}  // namespace
