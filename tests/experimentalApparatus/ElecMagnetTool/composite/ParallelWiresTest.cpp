// The parallel-wire clip: the bend worked out from the two wires' voltages, the wires bowing
// apart or together as a cell drives them the same or opposite ways, and the clip's line
// material, which lives exactly as long as the clip.

#include "CompositeKit.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/ElecMagnetTool/WireRetainingClip.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecPower.h"
#include "experimentalApparatus/utils/CustomStandardMaterial.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Canvas.h"

namespace {

using experimentalApparatus::ElecMagnetTool::WireRetainingClip;
using experimentalApparatus::Electricity::DryBattery;
using experimentalApparatus::Electricity::ElecPower;
using experimentalApparatus::utils::DynamicSprite;

class ParallelWiresTest : public compositekit::CompositeBench {
 protected:
  void SetUp() override {
    CompositeBench::SetUp();
    clip = std::make_shared<WireRetainingClip>();
    add(clip, 900, 300);
    frames(1);
  }
  // How far each wire's middle lies outwards of its straight line (positive: away from the other
  // wire), read from what was drawn.
  // The stroke's width falls out of the sums.
  double bowOf1() const {
    const QRectF b = clip->wire1->localBounds();
    return 2 * 20.0 - b.left() - b.right();
  }
  double bowOf2() const {
    const QRectF b = clip->wire2->localBounds();
    return b.left() + b.right() - 2 * 80.0;
  }

  std::shared_ptr<WireRetainingClip> clip;
};

TEST_F(ParallelWiresTest, TheBendFollowsBothVoltagesAndTheirSigns) {
  struct Case {
    double a, b, rote;
  } cases[] = {{0.1, 0.1, 2}, {-0.1, -0.1, 2}, {3, 3, 50}, {1, 2, 30}, {0.75, -0.75, -15},
               {-3, 3, -50},  {2, 0, 0},       {0, -2, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    clip->bar1_->setWorkPower(c.a);
    clip->bar2_->setWorkPower(c.b);
    clip->caculateBranchOver();
    EXPECT_NEAR(clip->rote, c.rote, 1e-9) << c.a << " " << c.b;
  }
}

TEST_F(ParallelWiresTest, WiresFedTheSameWayBowApartAndOppositeWaysBowTogether) {
  auto cell = std::make_shared<DryBattery>();
  add(cell, 200, 900);
  frames(1);
  EXPECT_NEAR(bowOf1(), 0.0, 0.5);
  EXPECT_NEAR(bowOf2(), 0.0, 0.5);

  // Down wire 1, across the foot, up wire 2: unlike voltages, 0.75 V each.
  lead(*cell, "bposter0", *clip, "bposter0");
  const auto foot = lead(*clip, "bposter1", *clip, "bposter3");
  const auto back = lead(*clip, "bposter2", *cell, "bposter1");
  solve(*cell);
  EXPECT_NEAR(clip->bar1_->tempPower, 0.75, 1e-4);
  EXPECT_NEAR(clip->bar2_->tempPower, -0.75, 1e-4);
  EXPECT_NEAR(clip->rote, -15.0, 1e-3);
  frames(1);
  EXPECT_NEAR(bowOf1(), -7.5, 0.5);
  EXPECT_NEAR(bowOf2(), -7.5, 0.5);

  // Both wires from top to bottom: like voltages of 1.5 V each.
  remove(std::dynamic_pointer_cast<DynamicSprite>(foot->realer.lock()));
  remove(std::dynamic_pointer_cast<DynamicSprite>(back->realer.lock()));
  lead(*cell, "bposter0", *clip, "bposter2");
  lead(*clip, "bposter1", *cell, "bposter1");
  lead(*clip, "bposter3", *cell, "bposter1");
  solve(*cell);
  EXPECT_NEAR(clip->rote, 30.0, 1e-3);
  frames(1);
  EXPECT_NEAR(bowOf1(), 15.0, 0.5);
  EXPECT_NEAR(bowOf2(), 15.0, 0.5);
}

TEST_F(ParallelWiresTest,
       ThreeVoltsOnEachWireHoldsTheBendAtFiftyAndOneWireAloneLeavesThemStraight) {
  auto supply = std::make_shared<ElecPower>();
  add(supply, 200, 900);
  lead(*supply, "bposter0", *clip, "bposter0");
  lead(*supply, "bposter0", *clip, "bposter2");
  lead(*clip, "bposter1", *supply, "bposter1");
  const auto second = lead(*clip, "bposter3", *supply, "bposter1");
  solve(*supply);
  EXPECT_EQ(clip->rote, 50.0);
  frames(1);
  EXPECT_NEAR(bowOf1(), 25.0, 0.5);

  remove(std::dynamic_pointer_cast<DynamicSprite>(second->realer.lock()));
  EXPECT_NEAR(clip->bar1_->tempPower, 3.0, 1e-4);
  EXPECT_EQ(clip->bar2_->tempPower, 0.0);
  EXPECT_EQ(clip->rote, 0.0);
  frames(1);
  EXPECT_NEAR(bowOf1(), 0.0, 0.5);
}

TEST_F(ParallelWiresTest, TheLineMaterialIsMadeOnceAndFreedWithTheClip) {
  std::weak_ptr<experimentalApparatus::utils::CustomStandardMaterial> material =
      clip->wireMaterial();
  ASSERT_FALSE(material.expired());
  EXPECT_EQ(clip->wireMaterial(), material.lock());
  EXPECT_EQ(clip->wireMaterial()->color(), QColor(0xFF0000));
  EXPECT_NE(clip->wireMaterial()->texture(), nullptr);
  remove(std::dynamic_pointer_cast<DynamicSprite>(clip->realer.lock()));
  clip.reset();
  EXPECT_TRUE(material.expired());
}

TEST_F(ParallelWiresTest, RecordsKeepOnlyTheBaseFields) {
  const QVariantMap record = clip->getData();
  EXPECT_EQ(record.value("classType").toString(),
            "experimentalApparatus.ElecMagnetTool::WireRetainingClip");
  EXPECT_EQ(QStringList(record.keys()), (QStringList{"classType", "isDamage", "uid"}));
  EXPECT_EQ(clip->category(), "WireRetainingClip");
  EXPECT_EQ(clip->zuheCompArr.size(), 2u);
  EXPECT_EQ(clip->delBtnPoint(), QPointF(50, -10));
  EXPECT_FALSE(clip->dragDropPoint().has_value());
}

}  // namespace
