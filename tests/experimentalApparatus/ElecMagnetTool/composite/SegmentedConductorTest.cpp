// The stand with the segmented conductor: which segments a tap drives, where the conductor
// comes to rest for the voltage across them (held between x 200 and 300), the leads following it,
// a new swing replacing a running one, and its poles and record.

#include <QLineF>

#include "CompositeKit.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/ElecMagnetTool/SupportHaveMagnets.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"

namespace {

using experimentalApparatus::ElecMagnetTool::SupportHaveMagnets;
using experimentalApparatus::Electricity::DryBattery;

class SegmentedConductorTest : public compositekit::CompositeBench {
 protected:
  void SetUp() override {
    CompositeBench::SetUp();
    stand = std::make_shared<SupportHaveMagnets>();
    add(stand, 700, 200);
    cell = std::make_shared<DryBattery>();
    add(cell, 100, 900);
    frames(1);
  }
  // Lets a swing run to its end and the frame step hold the conductor.
  void settle() { frames(45); }

  std::shared_ptr<SupportHaveMagnets> stand;
  std::shared_ptr<DryBattery> cell;
};

TEST_F(SegmentedConductorTest, TheTapPicksTheSegmentsAndTheVoltageSetsWhereTheConductorRests) {
  struct Case {
    int tap;        // bposter1, 2 or 3 against bposter0
    double volts;   // the cell's EMF
    bool reversed;  // the cell's negative end on bposter0
    double x;
  } cases[] = {{3, 1.2, false, 300}, {3, 0.5, false, 290}, {1, 0.5, false, 290},
               {2, 0.3, false, 278}, {2, 1.0, false, 300}, {3, 0.5, true, 230},
               {3, 2.0, true, 200},  {1, 0.25, true, 245}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "tap " << c.tap << ", " << c.volts << " V" << (c.reversed ? " reversed" : ""));
    cell->Power = c.volts;
    const QString tap = QStringLiteral("bposter%1").arg(c.tap);
    const auto a = lead(*cell, c.reversed ? "bposter1" : "bposter0", *stand, "bposter0");
    const auto b = lead(*stand, tap, *cell, c.reversed ? "bposter0" : "bposter1");
    solve(*cell);
    const double signedVolts = c.reversed ? -c.volts : c.volts;
    const std::shared_ptr<experimentalApparatus::BaseElecResistance> bars[3] = {
        stand->bar1_, stand->bar2_, stand->bar3_};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(bars[i]->tempPower, i < c.tap ? signedVolts / c.tap : 0.0, 1e-4) << i;
    }
    EXPECT_NEAR(stand->swingTarget(), 260 + 60 * signedVolts, 1e-3);
    settle();
    EXPECT_NEAR(stand->conductor->x(), c.x, 1e-3);
    // The first lead runs from its post to its point of the conductor (the drawn bounds stand
    // out by the line's 3 units).
    const QRectF lead1 = stand->ropes[0]->localBounds().adjusted(3, 3, -3, -3);
    const QRectF expected = QRectF(QPointF(320, 50), QPointF(c.x + 60, 285 + 10)).normalized();
    EXPECT_NEAR(lead1.left(), expected.left(), 0.5);
    EXPECT_NEAR(lead1.right(), expected.right(), 0.5);
    EXPECT_NEAR(lead1.top(), expected.top(), 0.5);
    EXPECT_NEAR(lead1.bottom(), expected.bottom(), 0.5);
    remove(std::dynamic_pointer_cast<kit::DynamicSprite>(a->realer.lock()));
    remove(std::dynamic_pointer_cast<kit::DynamicSprite>(b->realer.lock()));
    settle();
    EXPECT_NEAR(stand->conductor->x(), 260, 1e-3) << "back at rest once unwired";
  }
}

TEST_F(SegmentedConductorTest, ANewSwingReplacesTheRunningOne) {
  stand->bar1_->setWorkPower(0.5);
  stand->caculateBranchOver();
  frames(10);
  const double midway = stand->conductor->x();
  EXPECT_GT(midway, 260);
  EXPECT_LT(midway, 290);
  stand->bar1_->setWorkPower(-0.5);
  stand->caculateBranchOver();
  settle();
  EXPECT_NEAR(stand->conductor->x(), 230, 1e-3);
}

TEST_F(SegmentedConductorTest, ItsTwoPolesStandInTheMagneticPassAndItSavesOnlyTheBaseRecord) {
  EXPECT_TRUE(stand->isZuHe);
  EXPECT_TRUE(stand->isZuHeMag);
  EXPECT_FALSE(stand->isYuan);
  ASSERT_EQ(stand->zuheCompArrMag.size(), 2u);
  EXPECT_EQ(stand->zuheCompArrMag[0], stand->magLR1);
  EXPECT_EQ(stand->magLR1->magNum(), 30);
  EXPECT_EQ(stand->magLR2->magNum(), -30);
  EXPECT_EQ(stand->zuheCompArr.size(), 5u);
  EXPECT_EQ(stand->category(), "SupportHaveMagnets");
  EXPECT_EQ(stand->delBtnPoint(), QPointF(158, 0));
  EXPECT_EQ(stand->dragDropPoint(), QPointF(-174, -317));
  const QVariantMap record = stand->getData();
  EXPECT_EQ(record.value("classType").toString(),
            "experimentalApparatus.ElecMagnetTool::SupportHaveMagnets");
  EXPECT_EQ(QStringList(record.keys()), (QStringList{"classType", "isDamage", "rotation", "uid"}));
}

}  // namespace
