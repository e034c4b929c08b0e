// The school ammeter's repair panel on the bench: a whole meter offers the small panel, a burnt
// one the repair panel; a touch on the repair label repairs and closes it, the second time too.

#include <QFile>
#include <QImage>

#include "BenchKit.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/Electricity/InlandAmpereMeter.h"
#include "experimentalApparatus/InlandStaticElectrySet.h"
#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/view/property/MinPropertySet.h"
#include "platform/io/AppPaths.h"

namespace {

using namespace benchkit;
using experimentalApparatus::InlandStaticElectrySet;
using experimentalApparatus::Electricity::InlandAmpereMeter;
using physics::view::property::MinPropertySet;

// The tests need no circuit and no solver: burn() writes the power of the two bars straight into
// the meter and lets the meter judge it.
class RepairPanelTest : public BenchTest {
 protected:
  // The meter draws its real pictures, so a tap finds it.
  void SetUp() override {
    BenchTest::SetUp();
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    const auto manager = physics::manager::RManagerImpl::create();
    // The panels' pictures come from the first atlas.
    QFile description(QStringLiteral(LAB_APP_DIR "/assets/embedded/texture_atlas1.xml"));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    ASSERT_TRUE(
        manager->addTextureAtlas(physics::TextureStr::TEXTURE_ATLAS1,
                                 QImage(QStringLiteral(LAB_APP_DIR "/assets/texture_atlas1.png")),
                                 QString::fromUtf8(description.readAll())));
    physics::manager::RManager::setInstanceForTests(manager);
  }
  void TearDown() override {
    BenchTest::TearDown();
    // The application folder is set for the whole process, so it is put back here and does not
    // reach the tests that run afterwards.
    platform::io::AppPaths::resetOverrides();
  }
  // The bench clock and the juggler each keep their own time, so both are moved in every step. The
  // extra step makes up for the truncation: advance(0.5) runs 31 frames, a little over half a
  // second on the juggler.
  void advance(double seconds) {
    for (int i = 0; i < int(seconds * 60) + 1; ++i) {
      clock->advance(16);
      platform::anim::Juggler::main().advanceTime(1.0 / 60);
    }
  }
  // Burns the meter as a solve with 1 A through its 0.6 A terminal would.
  static void burn(InlandAmpereMeter& meter) {
    // Both bars are written each time, because the second round burns the same meter again and
    // must not start from values left by the first.
    meter.bar1_->tempPower = 0.01;
    meter.bar2_->tempPower = 0.0;
    meter.caculateBranchOver();
  }
  static QPointF centreOf(const physics::base::KvLabel& label) {
    return label.localToGlobal(QPointF(label.width() / 2, label.height() / 2));
  }
};

TEST_F(RepairPanelTest, EachRepairFromTheCachedPanelRepairsAndClosesIt) {
  auto meter = put(std::make_shared<InlandAmpereMeter>(), 600, 500);
  // The meter is put at 600, 500. This point, 740, 650, lies on its face and serves for each tap
  // that opens a panel.
  const QPointF face(600 + 140, 500 + 150);
  tap(face.x(), face.y());
  ASSERT_NE(bench->minSet, nullptr) << uncaught.join("\n").toStdString();
  EXPECT_EQ(std::dynamic_pointer_cast<InlandStaticElectrySet>(bench->minSet), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MinPropertySet>(bench->minSet), nullptr);
  tap(100, 1400);  // elsewhere: the panel goes

  std::shared_ptr<InlandStaticElectrySet> first;
  // The second round meets the panel that the first one closed, so anything the first repair left
  // behind in it would show here.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    burn(*meter);
    ASSERT_TRUE(meter->isDamage);
    advance(0.8);
    tap(face.x(), face.y());
    const auto panel = std::dynamic_pointer_cast<InlandStaticElectrySet>(bench->minSet);
    ASSERT_NE(panel, nullptr);
    if (round == 0) first = panel;
    EXPECT_EQ(panel, first) << "one panel, kept for the run";
    // This has to hold before going on: the label's stage position, used for the tap below, is
    // worked out through the panel's parents.
    ASSERT_EQ(panel->parentObject(), bench.get());
    EXPECT_TRUE(panel->armed());
    EXPECT_EQ(panel->repairLabel()->x(), InlandStaticElectrySet::REPAIR_X);
    EXPECT_EQ(panel->repairLabel()->y(), panel->isUpright() ? 50.0 : 70.0);
    EXPECT_EQ(panel->repairLabel()->text(), panel->getLocaleString("repair"));

    const QPointF repair = centreOf(*panel->repairLabel());
    tap(repair.x(), repair.y());
    EXPECT_FALSE(meter->isDamage);
    EXPECT_FALSE(meter->bar1_->isBreak);
    // The hint is tested by its parent: without one it is no longer on display.
    EXPECT_EQ(meter->tisi()->parent(), nullptr);
    EXPECT_EQ(panel->parentObject(), nullptr);
    EXPECT_FALSE(panel->armed());
    // Repairing deletes nothing.
    EXPECT_EQ(bench->getEquipmentShellArray().size(), 1u);
    advance(0.6);
  }
  EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join("\n").toStdString();
}

TEST_F(RepairPanelTest, TheDeleteLabelStandsFiftyLeftOfWhereTheSmallPanelCentresIt) {
  const MinPropertySet plain;
  const InlandStaticElectrySet repair;
  // Only the distance between the two labels is fixed here, so the small panel may move its own
  // label as long as the repair panel's follows.
  EXPECT_EQ(repair.deleteLabel()->x(), plain.deleteLabel()->x() - 50.0);
  InlandStaticElectrySet flipped;
  flipped.direction(false);
  EXPECT_EQ(flipped.repairLabel()->y(), 70.0);
  EXPECT_EQ(flipped.deleteLabel()->y(), 70.0);
}

}  // namespace
